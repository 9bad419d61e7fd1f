/*
 * Checks proposedBillingPeriod: a "Month" charge basis, even with a trailing blank, proposes the
 * following month's name and year (December 2009 gives January 2010), while any other basis, empty
 * included, proposes today's date day first.
 */
#include <gtest/gtest.h>

#include "billing/BillingPeriod.h"

using namespace kestrane;

TEST(BillingPeriod, ByTheMonthProposesNextMonthAndItsYearOtherwiseToday) {
    struct Case {
        const char* chargedBy;
        Date today;
        const char* period;
    };
    const Case cases[] = {
        {"Month", {2009, 2, 5}, "March  2009"},
        {"Month", {2009, 12, 31}, "January  2010"},
        {"Month", {2010, 1, 31}, "February  2010"},
        {"Month ", {2010, 11, 1}, "December  2010"},
        {"Week", {2009, 3, 5}, "5-Mar-2009"},
        {"Day", {2009, 12, 25}, "25-Dec-2009"},
        {"", {2010, 10, 1}, "1-Oct-2010"},
    };
    for (const auto& c : cases) EXPECT_EQ(proposedBillingPeriod(c.chargedBy, c.today), c.period) << c.today.iso();
}
