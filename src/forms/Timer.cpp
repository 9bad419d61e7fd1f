/*
 * Keeps a timer's interval and raises Timer from fire() only while enabled with an interval above
 * 0.
 */
#include "forms/Timer.h"

namespace kestrane::forms {

void Timer::setInterval(int interval) {
    if (interval == s_.interval) return;
    s_.interval = interval;
    changed(Property::Interval);
}

bool Timer::fire() {
    if (!enabled() || s_.interval <= 0) return false;
    raise(onTimer);
    return true;
}

}  // namespace kestrane::forms
