/*
 * Tests the date text helpers. formatDate takes masks with day, month and year tokens in either
 * case; a backslash or double quotes mark literal text, and a lone y gives the day of the year.
 * The month lookups take full names or three-letter abbreviations in any case. dateKey gives
 * numbers that sort by date. OLE serials count days from 1899-12-30, and fromOleDate floors
 * fractions and gives day 0 for values it cannot place.
 */
#include "core/text/DateText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kestrane {
namespace {

TEST(DateTextTest, FormatDateMasks) {
    struct Case {
        Date date;
        const char* mask;
        const char* expected;
    };
    const Case cases[] = {
        {{2009, 1, 5}, "d-mmm-yyyy", "5-Jan-2009"},
        {{2009, 1, 5}, "dd-mmmm-yyyy", "05-January-2009"},
        {{2009, 1, 5}, "dd/mm/yyyy", "05/01/2009"},
        {{2009, 12, 25}, "mm/dd/yyyy", "12/25/2009"},
        {{2009, 1, 5}, "m/d/yy", "1/5/09"},
        {{2005, 9, 30}, "DD-MMM-YYYY", "30-Sep-2005"},
        {{2009, 1, 5}, "dddd d mmmm", "Monday 5 January"},
        {{2009, 3, 1}, "mmmm  yyyy", "March  2009"},
        {{2009, 2, 1}, "y", "32"},  // day of the year
        {{2009, 1, 5}, "\\d\"mm\"d", "dmm5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatDate(c.date, c.mask), c.expected) << c.date.iso() << ' ' << c.mask;
    }
}

TEST(DateTextTest, MonthNames) {
    EXPECT_EQ(monthName(1), "January");
    EXPECT_EQ(monthAbbreviation(12), "Dec");
    EXPECT_EQ(monthName(13), "");
    EXPECT_EQ(monthAbbreviation(0), "");

    struct Case {
        const char* name;
        int month;
    };
    // A miss gives 0. "Sept" and "Marc" are neither a full name nor three letters, and a leading
    // blank is not trimmed.
    const Case cases[] = {{"March", 3}, {"mar", 3},  {"MARCH", 3}, {"september", 9}, {"Sep", 9},
                          {"Sept", 0},  {"Marc", 0}, {"", 0},      {" May", 0}};
    for (const auto& c : cases) EXPECT_EQ(monthFromName(c.name), c.month) << c.name;
}

TEST(DateTextTest, DateKeyOrdersPeriods) {
    // The key is year*12 + month + day/100. 2009*12 + 3 = 24111, and the 15th adds .15. December
    // 31, 2009 gives 24120.31, which is below 24121.01.
    EXPECT_DOUBLE_EQ(dateKey({2009, 3, 15}), 24111.15);
    EXPECT_LT(dateKey({2009, 12, 31}), dateKey({2010, 1, 1}));
    EXPECT_LT(dateKey({2009, 3, 31}), dateKey({2009, 4, 1}));
}

TEST(DateTextTest, OleDates) {
    struct Case {
        Date date;
        double value;
    };
    // 1900 is not a leap year here: 61 days after 1899-12-30 is 1900-03-01. The range runs from
    // 100-01-01 to 9999-12-31.
    const Case cases[] = {
        {{1899, 12, 30}, 0},     {{1899, 12, 31}, 1},        {{1899, 12, 29}, -1},
        {{1900, 3, 1}, 61},      {{2000, 1, 1}, 36526},      {{2009, 12, 25}, 40172},
        {{100, 1, 1}, -657434},  {{9999, 12, 31}, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(oleDate(c.date), c.value) << c.date.iso();
        EXPECT_EQ(fromOleDate(c.value), c.date) << c.value;
    }
}

TEST(DateTextTest, FromOleDateTakesTheWholeDayBelow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        Date expected;
    };
    // Fractions round down, so -0.5 floors to -1, which is 1899-12-29. 2958466 lies past
    // 9999-12-31 and -657435 before 100-01-01. Those, NaN and the infinities all give serial 0.
    const Case cases[] = {
        {36526.75, {2000, 1, 1}},  {-0.5, {1899, 12, 29}},   {-1.25, {1899, 12, 28}},
        {2958465.9, {9999, 12, 31}}, {2958466, {1899, 12, 30}}, {-657435, {1899, 12, 30}},
        {nan, {1899, 12, 30}},     {inf, {1899, 12, 30}},    {-inf, {1899, 12, 30}},
    };
    for (const auto& c : cases) EXPECT_EQ(fromOleDate(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace kestrane
