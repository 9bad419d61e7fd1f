/*
 * Keeps the value within min .. max: setRange clamps the current value, and setValue rejects
 * values outside the range.
 */
#include "forms/ProgressBar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kestrane::forms {

void ProgressBar::setRange(int min, int max) {
    if (min >= max)
        throw std::invalid_argument(name() + ": range " + std::to_string(min) + " .. " + std::to_string(max));
    s_.min = min;
    s_.max = max;
    // A value of 80 with a new range 0 .. 50 becomes 50, and views hear of it only as a Range
    // change.
    s_.value = std::clamp(s_.value, min, max);
    changed(Property::Range);
}

void ProgressBar::setValue(int value) {
    if (value < s_.min || value > s_.max)
        throw std::out_of_range(name() + ": progress value " + std::to_string(value));
    if (value == s_.value) return;
    s_.value = value;
    changed(Property::Value);
}

}  // namespace kestrane::forms
