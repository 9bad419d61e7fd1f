/*
 * Tests ShortDateForm, which takes a day, month and year order and a separator from a
 * strftime-style locale pattern or from the process locale. It writes dates with a two-digit day
 * and month and a four-digit year, and reads text back in the same order, with fallbacks for ISO
 * text and month names. The last test checks Date serial numbers, which count days from
 * 1899-12-30, and also month arithmetic and weekdays.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/platform/ShortDateForm.h"

using namespace kestrane;

// Composite codes count as their parts: %F gives year-month-day with '-', %D gives month-day-year
// with '/', and %e counts as a day. A pattern with no day, month or year codes, such as the empty
// one, gives month-day-year with '/'.
TEST(ShortDateForm, OrderAndSeparatorComeFromTheLocalePattern) {
    struct Case {
        const char* pattern;
        DateOrder order;
        char separator;
    } cases[] = {
        {"%m/%d/%y", DateOrder::MonthDayYear, '/'}, {"%d/%m/%y", DateOrder::DayMonthYear, '/'},
        {"%d.%m.%Y", DateOrder::DayMonthYear, '.'}, {"%Y-%m-%d", DateOrder::YearMonthDay, '-'},
        {"%F", DateOrder::YearMonthDay, '-'},       {"%D", DateOrder::MonthDayYear, '/'},
        {"%e/%m/%Y", DateOrder::DayMonthYear, '/'}, {"", DateOrder::MonthDayYear, '/'},
    };
    for (const auto& c : cases) {
        auto form = ShortDateForm::fromPattern(c.pattern);
        EXPECT_EQ(form.order(), c.order) << c.pattern;
        EXPECT_EQ(form.separator(), c.separator) << c.pattern;
    }
}

TEST(ShortDateForm, TextHasTwoDigitDayAndMonthAndFourDigitYear) {
    const Date d{2009, 3, 5};
    EXPECT_EQ(ShortDateForm(DateOrder::DayMonthYear, '/').format(d), "05/03/2009");
    EXPECT_EQ(ShortDateForm(DateOrder::MonthDayYear, '/').format(d), "03/05/2009");
    EXPECT_EQ(ShortDateForm(DateOrder::YearMonthDay, '-').format(d), "2009-03-05");
    EXPECT_EQ(ShortDateForm(DateOrder::DayMonthYear, '.').format(d), "05.03.2009");
}

// The form's order decides only which text reading is tried first. "25/12/2009" read month first
// still gives December 25, because 25 cannot be a month. ISO text and texts with month names parse
// whatever the order. An impossible day such as 31/02 gives nullopt, while 29/02 in the leap year
// 2008 is accepted.
TEST(ShortDateForm, ReadingATextBackFollowsTheSameOrder) {
    const ShortDateForm dayFirst(DateOrder::DayMonthYear, '/');
    const ShortDateForm monthFirst(DateOrder::MonthDayYear, '/');
    struct Case {
        const ShortDateForm* form;
        const char* text;
        std::optional<Date> date;
    } cases[] = {
        {&dayFirst, "05/03/2009", Date{2009, 3, 5}},
        {&monthFirst, "05/03/2009", Date{2009, 5, 3}},
        {&monthFirst, "25/12/2009", Date{2009, 12, 25}},  // only fits day first
        {&dayFirst, "12/25/2009", Date{2009, 12, 25}},
        {&dayFirst, " 5/3/09", Date{2009, 3, 5}},
        {&dayFirst, "5/3/75", Date{1975, 3, 5}},
        // Two-digit years of earlier ledgers: 00 to 29 are this century, 30 to 99 the last.
        {&dayFirst, "31/12/29", Date{2029, 12, 31}},
        {&monthFirst, "01/01/30", Date{1930, 1, 1}},
        {&monthFirst, "12/25/00", Date{2000, 12, 25}},
        {&dayFirst, "2009-03-05", Date{2009, 3, 5}},
        {&dayFirst, "5-Mar-2009", Date{2009, 3, 5}},
        {&monthFirst, "05-March-2009", Date{2009, 3, 5}},
        {&dayFirst, "31/02/2009", std::nullopt},
        {&dayFirst, "", std::nullopt},
        {&dayFirst, "Receipt", std::nullopt},
        {&dayFirst, "1/2", std::nullopt},
        {&dayFirst, "29/02/2008", Date{2008, 2, 29}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.form->parse(c.text), c.date) << c.text;
}

// Both forms are built before LC_ALL is restored, or unset if it was absent. The later checks then
// run on stored values and leave the variable as it was before the test. The "C" locale yields
// month first.
TEST(ShortDateForm, TheEnvironmentsLocaleGivesTheOrder) {
    const char* saved = std::getenv("LC_ALL");
    std::string keep = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(ShortDateForm::fromEnvironment().order(), DateOrder::MonthDayYear);
    setenv("LC_ALL", "en_AU.UTF-8", 1);
    const auto au = ShortDateForm::fromEnvironment();
    setenv("LC_ALL", "en_US.UTF-8", 1);
    const auto us = ShortDateForm::fromEnvironment();
    if (saved) setenv("LC_ALL", keep.c_str(), 1);
    else unsetenv("LC_ALL");
    EXPECT_EQ(au.order(), DateOrder::DayMonthYear);
    EXPECT_EQ(au.format(Date{2009, 12, 25}), "25/12/2009");
    EXPECT_EQ(us.format(Date{2009, 12, 25}), "12/25/2009");
}

// Serial 0 is 1899-12-30, so 2000-01-01 is 36526. Adding one month to January 31 clamps to
// February 28 in 2010, a common year. Weekday 0 is Sunday, and 2026-12-13 is a Sunday.
TEST(Date, SerialDaysCountFromTheEndOf1899) {
    EXPECT_EQ((Date{1899, 12, 30}).serial(), 0);
    EXPECT_EQ((Date{2000, 1, 1}).serial(), 36526);
    EXPECT_EQ(Date::fromSerial(40179), (Date{2010, 1, 1}));
    EXPECT_EQ((Date{2010, 1, 31}).addMonths(1), (Date{2010, 2, 28}));
    EXPECT_EQ((Date{2026, 12, 13}).weekday(), 0);
}
