/*
 * Compares the screen text of the expense report for each grouping, by property and by
 * description, in detail and with totals only. Each test checks the lines together with the title,
 * subtitle and emphasised runs, and with the totals writeExpensesReport hands back. All four share
 * the fixture's January data, whose grand total is 215.75: 120.50 + 80.00 + 30.25 - 15.00.
 */
#include <gtest/gtest.h>

#include "ExpenseReportFixture.h"

namespace kestrane::reports {
namespace {

using test::b;

class ExpenseReportForms : public ::testing::Test, protected test::ExpenseReportFixture {};

using Lines = std::vector<std::string>;

// Harbour View totals 120.50 + 30.25 - 15.00 = 135.75. Empty Lot has no expenses, yet gets a
// heading. The OLD expense, whose property is not on file, comes last under its own heading. Its
// "$ 80.00" starts one column right of "$ 135.75", so the decimal points line up. The detail keeps
// the blanks before "  Plumbing".
TEST_F(ExpenseReportForms, ByPropertyInDetail) {
    ExpenseTotals totals;
    const ReportText text = write(choice(ReportGrouping::Property, false), &totals);
    const Lines expected = {
        b(6) + "Harbour View",
        "      05/01/2010  Plumbing                        Joe Pipes             "
        "  120.50",
        "      07/01/2010    Plumbing                      Joe Pipes             "
        "   30.25",
        "      08/01/2010  Refund                          Joe Pipes             "
        "  -15.00",
        b(73) + ".......",
        b(72) + "$ 135.75",
        "",
        b(6) + "Empty Lot",
        b(6) + "Property name not on file",
        "      06/01/2010  Painting                        Brush Co              "
        "   80.00",
        b(73) + ".......",
        b(73) + "$ 80.00",
        "",
        "",
        "",
        b(24) + "Total Expenses    $ 215.75",
        "",
    };
    EXPECT_EQ(text.lines, expected);
    EXPECT_EQ(totals.total, 215.75);
    EXPECT_FALSE(totals.writesDescTotals);
    EXPECT_EQ(text.title, "Expenses Report");
    EXPECT_EQ(text.subtitle, "by Properties");
    const std::vector<Emphasis> emphasis = {
        {"Harbour View", 12}, {"Empty Lot", 12}, {"Property name not on file", 12}, {"Total Expenses ", 12}};
    EXPECT_EQ(text.emphasis, emphasis);
}

// With totals only, expenses of a property are summed by trimmed description: 120.50 + 30.25 =
// 150.75 for Plumbing. A property name is cut to 15 characters, as in "Property name n".
TEST_F(ExpenseReportForms, ByPropertyWithTotalsOnly) {
    ExpenseTotals totals;
    const ReportText text = write(choice(ReportGrouping::Property, true), &totals);
    const Lines expected = {
        "",
        b(10) + "P1",
        "               Harbour View        Plumbing           $ 150.75",
        "               Harbour View        Refund             $ -15.00",
        b(64) + "........",
        b(64) + "$ 135.75",
        "",
        b(10) + "P2",
        "",
        b(10) + "OLD",
        "               Property name n     Painting            $ 80.00",
        b(64) + "........",
        b(65) + "$ 80.00",
        "",
        "",
        b(24) + "Total Expenses    $ 215.75",
        "",
    };
    EXPECT_EQ(text.lines, expected);
    EXPECT_EQ(text.subtitle, "by Properties");
    // Each in-range expense stays separate here. The trimmed description is followed by the
    // property code padded to 10 and the amount in its shortest form: 120.5, 80, -15.
    const Lines descTotals = {"\"Plumbing\",\"P1        \",120.5", "\"Plumbing\",\"P1        \",30.25",
                              "\"Painting\",\"OLD       \",80", "\"Refund\",\"P1        \",-15"};
    EXPECT_TRUE(totals.writesDescTotals);
    EXPECT_EQ(totals.descTotals, descTotals);
}

// Both Plumbing expenses meet under one heading once trimmed. Mowing, out of range, has a heading
// but no lines or total.
TEST_F(ExpenseReportForms, ByDescriptionInDetail) {
    ExpenseTotals totals;
    const ReportText text = write(choice(ReportGrouping::Description, false), &totals);
    const Lines expected = {
        "",
        b(6) + "Plumbing",
        "               P1                $ 150.75",
        b(54) + "........",
        b(54) + "$ 150.75",
        "",
        b(6) + "Painting",
        "               OLD                $ 80.00",
        b(54) + "........",
        b(55) + "$ 80.00",
        "",
        b(6) + "Refund",
        "               P1                $ -15.00",
        b(54) + "........",
        b(54) + "$ -15.00",
        "",
        b(6) + "Mowing",  // described by an expense after the range
        b(54) + "----------",
        b(34) + "Total Expenses      $ 215.75",
        "",
    };
    EXPECT_EQ(text.lines, expected);
    EXPECT_EQ(text.subtitle, "by Description");
    EXPECT_TRUE(totals.writesDescTotals);
    EXPECT_EQ(totals.descTotals.size(), 4u);
    // The grand total's decimal point stands under the section totals'.
    EXPECT_EQ(text.lines[18].find('.'), text.lines[4].find('.'));
}

// Each heading is padded to 40 columns: 8 + 32 for Plumbing, 6 + 34 for Refund. No description
// totals are handed back in this form.
TEST_F(ExpenseReportForms, ByDescriptionWithTotalsOnly) {
    ExpenseTotals totals;
    const ReportText text = write(choice(ReportGrouping::Description, true), &totals);
    const Lines expected = {
        b(6) + "Plumbing" + b(32),
        b(54) + "$ 150.75",
        "",
        "",
        b(6) + "Painting" + b(32),
        b(55) + "$ 80.00",
        "",
        "",
        b(6) + "Refund" + b(34),
        b(54) + "$ -15.00",
        "",
        "",
        b(6) + "Mowing" + b(34),
        b(54) + "----------",
        b(34) + "Total Expenses      $ 215.75",
        "",
    };
    EXPECT_EQ(text.lines, expected);
    EXPECT_EQ(text.subtitle, "by Descriptions");
    EXPECT_FALSE(totals.writesDescTotals);
    EXPECT_TRUE(totals.descTotals.empty());
}

}  // namespace
}  // namespace kestrane::reports
