/*
 * Checks the print steps that the report writer records when paper is on. steps() flattens each
 * step into its font, x position, text items and whether the line stays open, so a whole printed
 * report compares as a list of strings. Most tests cut the expenses to the first one, Plumbing
 * 120.50 for P1, to keep the lists short. The last test checks that the income and expenses
 * summary prints the same text as the screen.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ExpenseReportFixture.h"

namespace kestrane::reports {
namespace {

using test::b;

class ExpenseReportPaper : public ::testing::Test, protected test::ExpenseReportFixture {
protected:
    // Each paper step as "font size[B] @x: items|..." with "~" when the line is left open.
    std::vector<std::string> steps(const ReportChoice& chosen) {
        std::vector<std::string> described;
        // A step with no font, position or items that ends its line becomes "", a line feed.
        for (const auto& step : write(chosen, nullptr, true).paper) {
            std::ostringstream text;
            if (step.font) text << step.font->name << ' ' << step.font->size << (step.font->bold ? "B" : "") << ' ';
            if (step.x) text << '@' << *step.x << ' ';
            // std::get throws std::bad_variant_access on an item that is not text, so every item
            // here must be a string.
            for (const auto& item : step.items) text << std::get<std::string>(item) << '|';
            if (step.end == print::LineEnd::Stay) text << '~';
            described.push_back(text.str());
        }
        return described;
    }
};

TEST_F(ExpenseReportPaper, ByPropertyInDetail) {
    // Keeps only the first expense, Plumbing 120.50 for P1.
    sources.expenses.resize(1);
    const std::vector<std::string> expected = {
        "Courier New 10B @1000 Harbour View|",
        "Courier New 8 @0 " + b(15) +
            "05/01/2010  Plumbing                        Joe Pipes               "
            "120.50|",
        "Courier New 8 @0 " + b(82) + ".......|",
        "Courier New 8 @0 " + b(81) + "$ 120.50|",
        "",
        "",
        "Courier New 10B @1000 Empty Lot|",
        "",
        "",
        "Courier New 8 @3000 Total Expenses = |  $ 120.50|",
        "",
    };
    // Headings are bold 10-point at 1000, and lines are 8-point at 0. The grand total is one step
    // with two items, the label and the amount, at 3000.
    EXPECT_EQ(steps(choice(ReportGrouping::Property, false)), expected);
}

TEST_F(ExpenseReportPaper, ByPropertyWithTotalsOnly) {
    sources.expenses.resize(1);
    const std::vector<std::string> expected = {
        "",
        "Courier New 10B @1000 P1|",
        "Courier New 8 @1500 Harbour View        Plumbing" + b(15) + "      $ 120.50|",
        "Courier New 8 @0 " + b(65) + "........|",
        "Courier New 8 @0 " + b(65) + "$ 120.50|",
        "",
        "",
        "Courier New 10B @1000 P2|",
        "",
        "Courier New 8 @1000 " + b(14) + "Total Expenses    $ 120.50|",
        "",
    };
    EXPECT_EQ(steps(choice(ReportGrouping::Property, true)), expected);
}

// The grand total's decimal point stands under the section totals' on paper as well.
TEST_F(ExpenseReportPaper, ByDescriptionInDetail) {
    sources.expenses.resize(1);
    const std::vector<std::string> expected = {
        "",
        "Courier New 10B @1000 Plumbing|",
        "Courier New 10 @0 " + b(15) + "P1                $ 120.50|",
        "Courier New 8 @0 " + b(59) + "........|",
        "Courier New 8 @0 " + b(59) + "$ 120.50|",
        "",
        "Courier New 8 @0 " + b(57) + "----------|",
        "Courier New 8 @0 " + b(39) + "Total Expenses      $ 120.50|",
        "",
    };
    EXPECT_EQ(steps(choice(ReportGrouping::Description, false)), expected);
}

// The total follows the description on its printed line; a description without expenses in the
// range ends its line, so that the next one starts its own.
TEST_F(ExpenseReportPaper, ByDescriptionWithTotalsOnly) {
    // Mowing comes first but is outside the range, so its open heading is closed by the next step.
    // Plumbing's open heading gets its total on the same printed line.
    sources.expenses = {test::expense("P2", "05/03/2010", "Mowing", 40.00f, "Green Co"),
                        test::expense("P1", "05/01/2010", "Plumbing", 120.50f, "Joe Pipes")};
    const std::vector<std::string> expected = {
        "Courier New 10B @1000 Mowing" + b(34) + b(15) + "|~",
        "",
        "Courier New 10B @1000 Plumbing" + b(32) + b(15) + "|~",
        b(14) + "$ 120.50|",
        "",
        "",
        "",
        "Courier New 8 @0 " + b(57) + "----------|",
        "Courier New 8 @0 " + b(39) + "Total Expenses      $ 120.50|",
        "",
    };
    EXPECT_EQ(steps(choice(ReportGrouping::Description, true)), expected);
}

TEST_F(ExpenseReportPaper, TheSummaryIsPrintedAsItStands) {
    ReportText text;
    ReportWriter out(text, true);
    writeIncomeExpensesSummary(out, sources, 250, 100.5);
    // Seven steps; the first prints 15 blanks.
    ASSERT_EQ(text.paper.size(), 7u);
    EXPECT_EQ(std::get<std::string>(text.paper[0].items[0]), b(15));
    for (std::size_t i = 3; i < 7; ++i) {
        EXPECT_EQ(std::get<std::string>(text.paper[i].items[0]), text.lines[i + 1]);
        EXPECT_EQ(text.paper[i].font, courier(10, true));
    }
    // 250 - 100.5 = 149.50 over expenditure.
    EXPECT_EQ(text.lines.back(), "     Income over Expenditure      $      149.50");
}

}  // namespace
}  // namespace kestrane::reports
