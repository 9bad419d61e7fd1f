#pragma once
// A calendar date without time of day, and the serial-day arithmetic the data files use.
#include <compare>
#include <cstdint>
#include <string>

namespace kestrane {

struct Date {
    int year = 1899;
    int month = 12;
    int day = 30;

    friend constexpr auto operator<=>(const Date&, const Date&) = default;

    // Days since 30 December 1899, the epoch of the stored date values (OLE dates).
    std::int64_t serial() const;
    static Date fromSerial(std::int64_t serial);

    bool valid() const;
    Date addDays(std::int64_t days) const { return fromSerial(serial() + days); }
    // Same day in another month; the day is clamped to that month's last day.
    Date addMonths(int months) const;
    int weekday() const;  // 0 = Sunday

    // ISO form YYYY-MM-DD, for logs, command lines and tests.
    std::string iso() const;
    static bool parseIso(const std::string& text, Date& out);
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

}  // namespace kestrane
