/*
 * Keeps an option group exclusive: setting a button scans the form's controls for other
 * OptionButtons with the same container and clears any that are set.
 */
#include "forms/OptionButton.h"

#include "forms/Form.h"

namespace kestrane::forms {

void OptionButton::setValue(bool value) {
    if (value == s_.value) return;
    if (value) {
        select();
        raise(onClick);
    } else {
        s_.value = false;
        changed(Property::Value);
    }
}

void OptionButton::performClick() {
    if (!s_.value) select();
    raise(onClick);
}

void OptionButton::select() {
    for (Control* c : form().controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other != nullptr && other != this && other->container() == container() && other->s_.value) {
            other->s_.value = false;
            other->changed(Property::Value);
        }
    }
    s_.value = true;
    changed(Property::Value);
}

}  // namespace kestrane::forms
