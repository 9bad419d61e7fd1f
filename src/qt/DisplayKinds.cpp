// Labels, pictures, progress bars, frames and report boxes: controls that show and take only
// clicks.
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/ProgressBar.h"
#include "forms/RichTextBox.h"
#include "qt/Binding.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

using forms::Property;

// Binds no signals: these kinds pass no changes from the widget back to the model.
template <class C, class W>
void listenNothing(Binding&, C&, W&) {}

void showLabel(Binding&, forms::Label& label, QLabel& widget, Property p) {
    if (showsDesigned(label.caption(), p, Property::Caption)) {
        // Plain text keeps a caption that looks like markup from being rendered as rich text.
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
    // On a full show the range is set before the value, so the value is taken against the model's
    // range rather than the old one.
    if (shows(p, Property::Range)) widget.setRange(bar.min(), bar.max());
    if (shows(p, Property::Value)) widget.setValue(bar.value());
}

void showGroupBox(Binding&, forms::Frame& frame, QGroupBox& widget, Property p) {
    if (showsDesigned(frame.caption(), p, Property::Caption)) widget.setTitle(toQt(frame.caption()));
}

// The text in the box's own fixed-pitch font, then each emphasised text set in its size and
// weight where it stands.
void showRichText(Binding&, forms::RichTextBox& box, QTextEdit& edit, Property p) {
    // setPlainText drops all earlier formatting, so every text change sets the emphasis again from
    // the start; CRLF pairs become single line breaks first.
    if (!shows(p, Property::Text)) return;
    edit.setReadOnly(true);
    edit.setLineWrapMode(QTextEdit::NoWrap);
    QString text = toQt(box.text());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit.setPlainText(text);
    QTextDocument& document = *edit.document();
    for (const auto& emphasis : box.emphasis()) {
        QTextCharFormat format;
        format.setFontPointSize(emphasis.size);
        format.setFontWeight(emphasis.bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(emphasis.underline);
        // Matches are case-sensitive, and each search starts where the last match ended; firstOnly
        // stops after the first match of that text.
        QTextCursor found = document.find(toQt(emphasis.text), 0, QTextDocument::FindCaseSensitively);
        while (!found.isNull()) {
            found.mergeCharFormat(format);
            if (emphasis.firstOnly) break;
            found = document.find(toQt(emphasis.text), found, QTextDocument::FindCaseSensitively);
        }
    }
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
    kinds.push_back(Pairing<forms::RichTextBox, QTextEdit>::kind<showRichText, listenNothing>());
    kinds.push_back(Pairing<forms::Frame, QGroupBox>::kind<showGroupBox, listenNothing>(clicked));
    kinds.push_back(Pairing<forms::Frame, QWidget>::kind<showContainer, listenNothing>(clicked));
    kinds.push_back(Pairing<forms::PictureBox, QWidget>::kind<showContainer, listenNothing>(clicked));
}

}  // namespace kestrane::qt
