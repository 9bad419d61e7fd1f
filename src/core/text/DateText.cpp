/*
 * Turns dates into text through a mask, names months and days, and converts between dates and
 * Date's serial day numbers. formatDate walks the mask once, copying literal text and expanding
 * runs of d, m and y. The month and day names are fixed English words. A month outside 1 to 12
 * gives an empty name rather than an error.
 */
#include "core/text/DateText.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/text/LetterCase.h"

namespace kestrane {
namespace {

const std::array<std::string, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
const std::array<std::string, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// Returned by reference for a month out of range, so callers can hold a reference whatever the
// month.
const std::string kNoName;

std::string number(int value, int width) {
    char buf[16];
    // Zero-padded to width, so number(7, 2) is "07".
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

}  // namespace

const std::string& monthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : kNoName;
}

const std::string& monthAbbreviation(int month) {
    return month >= 1 && month <= 12 ? kMonthAbbreviations[static_cast<std::size_t>(month - 1)]
                                     : kNoName;
}

int monthFromName(std::string_view name) {
    for (int m = 1; m <= 12; ++m) {
        // Letter case is ignored, and both "sep" and "SEPTEMBER" give 9; a name that matches no
        // month gives 0.
        if (sameIgnoringCase(name, monthName(m)) || sameIgnoringCase(name, monthAbbreviation(m))) return m;
    }
    return 0;
}

// A run of one letter is taken as its longest codes first ("yyyyyy" is yyyy then yy); letters
// in either case; "ddd"/"dddd" give the day's name; a character after '\' and text in double
// quotes are written as they are.
std::string formatDate(const Date& date, std::string_view mask) {
    std::string out;
    std::size_t pos = 0;
    while (pos < mask.size()) {
        const char c = lowerAscii(mask[pos]);
        // A backslash at the very end of the mask falls through and is written as itself.
        if (c == '\\' && pos + 1 < mask.size()) {
            out += mask[pos + 1];
            pos += 2;
            continue;
        }
        if (c == '"') {
            const auto close = mask.find('"', pos + 1);
            // A quote that is never closed takes the rest of the mask as literal text.
            const auto end = close == std::string_view::npos ? mask.size() : close;
            out += mask.substr(pos + 1, end - pos - 1);
            pos = end + 1;
            continue;
        }
        if (c != 'd' && c != 'm' && c != 'y') {
            out += mask[pos++];
            continue;
        }
        std::size_t run = 0;
        while (pos + run < mask.size() && lowerAscii(mask[pos + run]) == c && run < 4) ++run;
        // "yyy" becomes yy followed by a single y, the day of the year: for 1 February 2024 it
        // gives "24" then "32".
        if (c == 'y' && run == 3) run = 2;
        pos += run;
        switch (c) {
            case 'd':
                if (run == 1) out += std::to_string(date.day);
                else if (run == 2) out += number(date.day, 2);
                else {
                    const std::string& name = kDayNames[static_cast<std::size_t>(date.weekday())];
                    // A run of three gives the first three letters of the day's name, and four
                    // gives the whole name.
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'm':
                if (run == 1) out += std::to_string(date.month);
                else if (run == 2) out += number(date.month, 2);
                else out += run == 3 ? monthAbbreviation(date.month) : monthName(date.month);
                break;
            default:
                if (run == 4) out += number(date.year, 4);
                else if (run == 2) out += number(date.year % 100, 2);
                else out += std::to_string(date.serial() - Date{date.year, 1, 1}.serial() + 1);
                break;
        }
    }
    return out;
}

// day/100 is below 1, so the key orders dates: 15 March 2024 is 24288 + 3 + 0.15 = 24291.15, above
// December 2023's 24288 plus its day.
double dateKey(const Date& date) { return date.year * 12 + date.month + date.day / 100.0; }

double oleDate(const Date& date) { return static_cast<double>(date.serial()); }

Date fromOleDate(double value) {
    static const double kFirst = oleDate(Date{100, 1, 1});
    static const double kLast = oleDate(Date{9999, 12, 31});
    // NaN or infinity gives the default Date.
    if (!std::isfinite(value)) return Date{};
    // floor drops the time of day, so 45000.75 gives day 45000.
    const double day = std::floor(value);
    // Days outside the years 100 to 9999 give the default Date. The two limits are computed once,
    // on the first call.
    if (day < kFirst || day > kLast) return Date{};
    return Date::fromSerial(static_cast<std::int64_t>(day));
}

}  // namespace kestrane
