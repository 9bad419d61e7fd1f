#include "forms/DatePicker.h"

#include <stdexcept>

namespace kestrane::forms {

void DatePicker::setValue(const Date& value) {
    if (!value.valid()) throw std::invalid_argument(name() + ": no such date " + value.iso());
    if (value == s_.value) return;
    s_.value = value;
    changed(Property::Value);
    raise(onChange);
}

void DatePicker::userSetValue(const Date& value) {
    if (reachable())
        setValue(value);
    else
        changed(Property::Value);  // the view goes back to the date as it is
}

}  // namespace kestrane::forms
