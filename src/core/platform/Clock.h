#pragma once
// "Today" and "now" come from a clock that tests and the command line can pin.
#include "core/platform/Date.h"

namespace kestrane {

struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    Date today() const { return now().date; }
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime at) : at_(at) {}
    explicit FixedClock(Date day) : at_{day, 9, 0, 0} {}
    DateTime now() const override { return at_; }
    void set(DateTime at) { at_ = at; }

private:
    DateTime at_;
};

}  // namespace kestrane
