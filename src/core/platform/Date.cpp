/*
 * Maps dates to and from a count of days since 30 December 1899 through std::chrono calendar
 * types, and derives month lengths, month steps, weekdays and ISO text from the same conversions.
 */
#include "core/platform/Date.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace kestrane {
namespace {
namespace chr = std::chrono;

// Day 0 of the stored date values.
constexpr chr::sys_days kEpoch = chr::year{1899} / chr::December / 30;

chr::year_month yearMonth(int year, int month) {
    return chr::year{year} / chr::month{static_cast<unsigned>(month)};
}

// A day past the month's end runs on into the next month, as the serial-day arithmetic of
// the stored dates does.
chr::sys_days days(const Date& date) {
    // For example, 31 April 2024 becomes 1 April plus 30 days, which is 1 May.
    return chr::sys_days{yearMonth(date.year, date.month) / 1} + chr::days{date.day - 1};
}
}  // namespace

bool isLeapYear(int year) { return chr::year{year}.is_leap(); }

int daysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    // The last day of the month: February 2024 gives 29.
    return static_cast<int>(static_cast<unsigned>((yearMonth(year, month) / chr::last).day()));
}

// 30 December 1899 gives 0 and 1 January 1900 gives 2; earlier dates give negative serials.
std::int64_t Date::serial() const { return (days(*this) - kEpoch).count(); }

Date Date::fromSerial(std::int64_t serial) {
    const chr::year_month_day d{kEpoch + chr::days{serial}};
    return Date{static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                static_cast<int>(static_cast<unsigned>(d.day()))};
}

bool Date::valid() const {
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

Date Date::addMonths(int months) const {
    const chr::year_month moved = yearMonth(year, month) + chr::months{months};
    const int y = static_cast<int>(moved.year()), m = static_cast<int>(static_cast<unsigned>(moved.month()));
    // The months are added to the year and month alone and the day is clamped afterwards, so 31
    // January 2024 plus one month gives 29 February 2024.
    return Date{y, m, std::min(day, daysInMonth(y, m))};
}

int Date::weekday() const { return static_cast<int>(chr::weekday{days(*this)}.c_encoding()); }

std::string Date::iso() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

bool Date::parseIso(const std::string& text, Date& out) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // Exactly three fields must be filled: any character after the day fills the fourth, so
    // 2024-01-05x is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    Date r{y, m, d};
    if (!r.valid()) return false;
    out = r;
    return true;
}

}  // namespace kestrane
