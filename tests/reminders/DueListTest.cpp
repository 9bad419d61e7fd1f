/*
 * Checks how one reminder record turns into a due line on a given day. dueLineText gives the line
 * or nothing, and dueDate gives the day the reminder next falls on. isPastOneOff and
 * suppressionEnded decide whether a reminder is dropped or shown again, and dueList filters a
 * whole list. Each reminder comes from test::reminder with a date, a repeat kind and a count of
 * days ahead. The cases walk through months of different lengths, leap years and suppressed
 * reminders.
 */
#include <gtest/gtest.h>

#include "core/text/DateText.h"
#include "reminders/DueList.h"
#include "support/Records.h"

using namespace kestrane;

namespace {
using test::reminder;
// The expected lines of reminders made without a message of their own end in this text, blanks and
// all, so a due line carries the message at its full stored width.
const std::string kMsg = "Renew the insurance policy.   ";  // padded to 30
}  // namespace

// With 5 days ahead of 10 March, the 4th shows nothing. The 5th shows "5 Days" and the 9th shows
// "1 Day", singular. The 10th shows "Today is", and after it nothing. The weekday in brackets is
// that of the due day, not of today. The 2011 case shows that the stored year 2001 plays no part:
// 7 March 2011 is 3 days before Thursday the 10th.
TEST(DueList, YearlyReminderShowsOnTheDaysBeforeAndOnItsDayEveryYear) {
    const auto r = reminder(Date{2001, 3, 10}, ReminderRecord::EveryYear, 5);
    struct Case {
        Date today;
        std::optional<std::string> line;
    } cases[] = {
        {{2010, 3, 4}, std::nullopt},
        {{2010, 3, 5}, "P12  -  5 Days (Wed) to " + kMsg},
        {{2010, 3, 9}, "P12  -  1 Day (Wed) to " + kMsg},
        {{2010, 3, 10}, "P12  -  Today is " + kMsg},
        {{2010, 3, 11}, std::nullopt},
        {{2011, 3, 7}, "P12  -  3 Days (Thu) to " + kMsg},
    };
    // The ISO date names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(dueLineText(r, c.today), c.line) << c.today.iso();
}

TEST(DueList, MonthlyReminderKeepsItsDayOfMonth) {
    // With an empty property the line starts straight at "  -  ". "Rent review" is 11 characters,
    // padded with 19 blanks to 30.
    const auto r = reminder(Date{2010, 1, 15}, ReminderRecord::EveryMonth, 3, "Rent review", "");
    EXPECT_EQ(dueLineText(r, Date{2010, 6, 11}), std::nullopt);
    EXPECT_EQ(dueLineText(r, Date{2010, 6, 12}), "  -  3 Days (Tue) to Rent review" + std::string(19, ' '));
    EXPECT_EQ(dueLineText(r, Date{2010, 6, 14}), "  -  1 Day (Tue) to Rent review" + std::string(19, ' '));
    EXPECT_EQ(dueLineText(r, Date{2010, 6, 15}), "  -  Today is Rent review" + std::string(19, ' '));
    EXPECT_EQ(dueLineText(r, Date{2010, 6, 16}), std::nullopt);

    // Day 31 in a month of 30 days runs on into the next month.
    const auto endOfMonth = reminder(Date{2010, 1, 31}, ReminderRecord::EveryMonth, 0);
    // Asked on 15 April, the next due day is 31 April, which April lacks, so it runs on to 1 May.
    EXPECT_EQ(dueDate(endOfMonth, Date{2010, 4, 15}), (Date{2010, 5, 1}));
    // 29 February becomes 28 February in a year without it.
    EXPECT_EQ(dueDate(reminder(Date{2008, 2, 29}, ReminderRecord::EveryYear, 0), Date{2010, 1, 1}), (Date{2010, 2, 28}));
}

// yesterday is past although its 5 days ahead once covered today. sameDayOnly, due 2 March with no
// days ahead, is neither past nor shown on 1 March.
TEST(DueList, OneOffRemindersShowUntilTheirDayAndArePastAfterIt) {
    const auto today = Date{2010, 3, 1};
    const auto yesterday = reminder(Date{2010, 2, 28}, ReminderRecord::RemoveWhenPast, 5);
    const auto onTheDay = reminder(Date{2010, 3, 1}, ReminderRecord::RemoveWhenPast, 0);
    const auto sameDayOnly = reminder(Date{2010, 3, 2}, ReminderRecord::RemoveWhenPast, 0);
    EXPECT_TRUE(isPastOneOff(yesterday, today));
    EXPECT_FALSE(isPastOneOff(onTheDay, today));
    // A repeating reminder whose stored date is long gone is not a past one-off.
    EXPECT_FALSE(isPastOneOff(reminder(Date{2009, 1, 1}, ReminderRecord::EveryYear, 0), today));
    // record numbers the reminder from 1 in the list given, so onTheDay, second in it, is record
    // 2.
    const auto lines = dueList({yesterday, onTheDay, sameDayOnly}, today);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].record, 2);
    EXPECT_EQ(lines[0].text, "P12  -  Today is " + kMsg);
}

// A reminder on the 31st, 2 days ahead. On 28 February 2010 it is due 3 March, since 31 February
// runs 3 days past the month's 28. From 4 March it is due 31 March again. On 30 April it is due 1
// May, and from 2 May it is due 31 May.
TEST(DueList, AMonthlyReminderLateInTheMonthComesBackToItsDay) {
    const auto r = reminder(Date{2010, 1, 31}, ReminderRecord::EveryMonth, 2);
    struct Case {
        Date today;
        Date due;
    } cases[] = {
        {{2010, 1, 31}, {2010, 1, 31}}, {{2010, 2, 28}, {2010, 3, 3}}, {{2010, 3, 4}, {2010, 3, 31}},
        {{2010, 3, 31}, {2010, 3, 31}}, {{2010, 4, 30}, {2010, 5, 1}}, {{2010, 5, 2}, {2010, 5, 31}},
        {{2010, 5, 31}, {2010, 5, 31}},
    };
    for (const auto& c : cases) EXPECT_EQ(dueDate(r, c.today), c.due) << c.today.iso();
    // In a month that has day 31, the line on that day is the usual "Today is" line.
    EXPECT_EQ(dueLineText(r, Date{2010, 3, 31}), "P12  -  Today is " + kMsg);
}

// In 2009 the day falls on 28 February. In 2012 it falls on the 29th, so with no days ahead the
// 28th shows nothing.
TEST(DueList, TwentyNinthOfFebruaryFallsOnItsDayInLeapYears) {
    const auto r = reminder(Date{2008, 2, 29}, ReminderRecord::EveryYear, 0);
    EXPECT_EQ(dueDate(r, Date{2009, 1, 1}), (Date{2009, 2, 28}));
    EXPECT_EQ(dueDate(r, Date{2012, 1, 1}), (Date{2012, 2, 29}));
    EXPECT_EQ(dueLineText(r, Date{2012, 2, 29}), "P12  -  Today is " + kMsg);
    EXPECT_EQ(dueLineText(r, Date{2012, 2, 28}), std::nullopt);
}

TEST(DueList, ASuppressedReminderWaitsForItsNextPeriod) {
    auto r = reminder(Date{2010, 1, 15}, ReminderRecord::EveryMonth, 3);
    // -1 marks the reminder suppressed. Due 15 March with 3 days ahead, it would show from the
    // 12th, yet on the 13th it gives no line.
    r.Suppressed = -1;
    EXPECT_EQ(dueLineText(r, Date{2010, 3, 13}), std::nullopt);
    EXPECT_FALSE(suppressionEnded(r, Date{2010, 3, 13}));  // still within this period's days
    EXPECT_FALSE(suppressionEnded(r, Date{2010, 3, 15}));
    EXPECT_TRUE(suppressionEnded(r, Date{2010, 3, 16}));  // the period is over: it shows next month
    // A suppressed one-off still before its day stays suppressed.
    auto once = reminder(Date{2010, 3, 20}, ReminderRecord::RemoveWhenPast, 3);
    once.Suppressed = -1;
    EXPECT_FALSE(suppressionEnded(once, Date{2010, 3, 1}));
}

TEST(DueList, AMessageStoredWithLineBreaksStaysOnItsLine) {
    // CR and LF each become a blank, in the message and in the property: "A\n1" shows as "A 1". 9
    // + 2 + 16 characters plus 3 blanks keep the message at 30.
    const auto r = reminder(Date{2010, 3, 10}, ReminderRecord::EveryYear, 5, "Gas check\r\nand smoke alarms", "A\n1");
    EXPECT_EQ(dueLineText(r, Date{2010, 3, 10}), "A 1  -  Today is Gas check  and smoke alarms   ");
}
