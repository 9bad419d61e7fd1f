// Command buttons on push and tool buttons, check boxes, option buttons on radio buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/OptionButton.h"
#include "qt/Binding.h"
#include "qt/QtText.h"

namespace kestrane::qt {
namespace {

using forms::Property;

void showCaption(const forms::Control& c, QAbstractButton& button, Property p) {
    if (showsDesigned(c.caption(), p, Property::Caption)) button.setText(toQt(c.caption()));
}

void showCommandButton(Binding&, forms::CommandButton& c, QAbstractButton& button, Property p) {
    showCaption(c, button, p);
    auto* push = qobject_cast<QPushButton*>(&button);
    if (push != nullptr && shows(p, Property::Appearance)) {
        // Enter and Escape are the window's to route to the model's default and cancel buttons.
        push->setAutoDefault(false);
        push->setDefault(c.isDefault());
    }
}

void listenCommandButton(Binding& b, forms::CommandButton& c, QAbstractButton& button) {
    QObject::connect(&button, &QAbstractButton::clicked, &b, [&b, &c] { b.person([&] { c.click(); }); });
}

Qt::CheckState checkStateOf(int value) {
    switch (value) {
    case forms::CheckBox::Checked: return Qt::Checked;
    case forms::CheckBox::Grayed: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
    }
}

void showCheckBox(Binding&, forms::CheckBox& c, QCheckBox& box, Property p) {
    showCaption(c, box, p);
    if (shows(p, Property::Value)) box.setCheckState(checkStateOf(c.value()));
}

// The model decides what a click does; the widget is then set back to the model's value.
template <class C, class W>
void listenClickWithValue(Binding& b, C& c, W& button) {
    QObject::connect(&button, &QAbstractButton::clicked, &b, [&b, &c] { b.person([&] { c.click(); }, Property::Value); });
}

void showOptionButton(Binding&, forms::OptionButton& c, QRadioButton& radio, Property p) {
    showCaption(c, radio, p);
    // The model groups the options by their container and clears the others itself.
    if (p == Property::All) radio.setAutoExclusive(false);
    if (shows(p, Property::Value)) radio.setChecked(c.value());
}

}  // namespace

void addButtonKinds(std::vector<WidgetKind>& kinds) {
    WidgetKind clickedByEnter;
    clickedByEnter.clickByEnter = true;
    kinds.push_back(Pairing<forms::CommandButton, QAbstractButton>::kind<showCommandButton, listenCommandButton>(clickedByEnter));
    kinds.push_back(Pairing<forms::CheckBox, QCheckBox>::kind<showCheckBox, listenClickWithValue>());
    kinds.push_back(Pairing<forms::OptionButton, QRadioButton>::kind<showOptionButton, listenClickWithValue>());
}

}  // namespace kestrane::qt
