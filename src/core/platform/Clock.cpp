/*
 * Builds now from the local wall clock.
 */
#include "core/platform/Clock.h"

#include <ctime>

namespace kestrane {

DateTime SystemClock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The tm fields count years from 1900 and months from 0.
    return DateTime{Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min,
                    local.tm_sec};
}

}  // namespace kestrane
