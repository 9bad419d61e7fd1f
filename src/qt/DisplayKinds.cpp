// Labels, pictures, progress bars and frames: controls that show and take only clicks.
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/ProgressBar.h"
#include "qt/Binding.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

using forms::Property;

template <class C, class W>
void listenNothing(Binding&, C&, W&) {}

void showLabel(Binding&, forms::Label& label, QLabel& widget, Property p) {
    if (showsDesigned(label.caption(), p, Property::Caption)) {
        widget.setTextFormat(Qt::PlainText);
        widget.setText(toQt(label.caption()));
    }
}

void showPicture(Binding&, forms::PictureBox& picture, QLabel& widget, Property p) {
    if (showsDesigned(picture.picture(), p, Property::Picture))
        widget.setPixmap(picture.picture().empty() ? QPixmap() : QPixmap(toQt(picture.picture())));
    if (shows(p, Property::Appearance)) widget.setScaledContents(picture.stretch());
}

void showProgress(Binding&, forms::ProgressBar& bar, QProgressBar& widget, Property p) {
    if (shows(p, Property::Range)) widget.setRange(bar.min(), bar.max());
    if (shows(p, Property::Value)) widget.setValue(bar.value());
}

void showGroupBox(Binding&, forms::Frame& frame, QGroupBox& widget, Property p) {
    if (showsDesigned(frame.caption(), p, Property::Caption)) widget.setTitle(toQt(frame.caption()));
}

// A frame without a caption, or a picture box holding other controls: only its state.
template <class C>
void showContainer(Binding&, C&, QWidget&, Property) {}

}  // namespace

void addDisplayKinds(std::vector<WidgetKind>& kinds) {
    WidgetKind clicked;
    clicked.clickByMouse = true;
    kinds.push_back(Pairing<forms::Label, QLabel>::kind<showLabel, listenNothing>(clicked));
    kinds.push_back(Pairing<forms::PictureBox, QLabel>::kind<showPicture, listenNothing>(clicked));
    kinds.push_back(Pairing<forms::ProgressBar, QProgressBar>::kind<showProgress, listenNothing>());
    kinds.push_back(Pairing<forms::Frame, QGroupBox>::kind<showGroupBox, listenNothing>(clicked));
    kinds.push_back(Pairing<forms::Frame, QWidget>::kind<showContainer, listenNothing>(clicked));
    kinds.push_back(Pairing<forms::PictureBox, QWidget>::kind<showContainer, listenNothing>(clicked));
}

}  // namespace kestrane::qt
