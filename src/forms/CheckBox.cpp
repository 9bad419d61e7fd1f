/*
 * Sets a check box's value: it rejects anything outside 0 to 2, ignores an unchanged value, and
 * otherwise notifies the views and raises Click.
 */
#include "forms/CheckBox.h"

#include <stdexcept>
#include <string>

namespace kestrane::forms {

void CheckBox::setValue(int value) {
    if (value < Unchecked || value > Grayed)
        throw std::out_of_range(name() + ": check box value " + std::to_string(value));
    if (value == s_.value) return;
    s_.value = value;
    changed(Property::Value);
    raise(onClick);
}

}  // namespace kestrane::forms
