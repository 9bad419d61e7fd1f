/*
 * Checks the expense report's totals against its text lines and CSV rows, starting from the shared
 * expense fixture's sources. Most tests loop over the Forms table, the four layouts of grouping by
 * property or by description with or without totals only, and expect every one of them to reach
 * the same total. Each test first edits sources, then calls write, then reads both the
 * ExpenseTotals filled through a pointer and the ReportText's lines or rows. The combined report
 * test writes the expenses section and then the income and expenses summary into one ReportText,
 * in that order, and reads the summary as the lines after the section.
 */
#include <gtest/gtest.h>

#include "ExpenseReportFixture.h"
#include "reports/ReportNumbers.h"

#include <map>

namespace kestrane::reports {
namespace {

using test::b;

// Mixes the shared expense fixture into a gtest fixture, so each test starts from the same sources
// and may change them before writing.
class ExpenseReportTotals : public ::testing::Test, protected test::ExpenseReportFixture {};

// One layout of the expense report, with the exact text its total line must have.
struct FormCase {
    ReportGrouping by;
    bool totalsOnly;
    const char* totalLine;  // the "Total Expenses" line of the form
};

// By property the total label sits 24 blanks in, by description 34; the totals-only variant of
// each layout ends with the same line.
const FormCase Forms[] = {
    {ReportGrouping::Property, false, "                        Total Expenses    $ 215.78"},
    {ReportGrouping::Property, true, "                        Total Expenses    $ 215.78"},
    {ReportGrouping::Description, false, "                                  Total Expenses      $ 215.78"},
    {ReportGrouping::Description, true, "                                  Total Expenses      $ 215.78"},
};

// Three fees of half a cent each show a cent each, and the expense of the deleted property counts,
// in every form alike.
TEST_F(ExpenseReportTotals, EveryFormAddsTheSameCents) {
    // Three fees of 0.005 on P2 are added to the fixture's expenses, whose total alone is 215.75.
    for (int i = 0; i < 3; ++i)
        sources.expenses.push_back(test::expense("P2", "20/01/2010", "Bank fee", 0.005f, "Bank"));
    for (const auto& form : Forms) {
        // Names the layout in any failure message, since all four run in one test.
        SCOPED_TRACE(testing::Message() << "by description " << (form.by == ReportGrouping::Description)
                                        << ", totals only " << form.totalsOnly);
        ExpenseTotals totals;
        const ReportText text = write(choice(form.by, form.totalsOnly), &totals);
        // Each fee counts as a cent, so 215.75 + 3 × 0.01 = 215.78 rather than 215.75 + 0.015.
        EXPECT_DOUBLE_EQ(totals.total, 215.78);
        // end()[-2] is the line before the last, where the total stands.
        EXPECT_EQ(text.lines.end()[-2], form.totalLine);
    }
}

// A property id that Property.dat holds twice is reported once, so its expenses count once.
TEST_F(ExpenseReportTotals, APropertyIdListedTwiceCountsItsExpensesOnce) {
    // Appends a copy of the first property record, so one id appears twice in the properties.
    sources.properties.push_back(sources.properties.front());
    for (const auto& form : Forms) {
        SCOPED_TRACE(testing::Message() << "by description " << (form.by == ReportGrouping::Description)
                                        << ", totals only " << form.totalsOnly);
        ExpenseTotals totals;
        const ReportText text = write(choice(form.by, form.totalsOnly), &totals);
        // Still 215.75, as with a single record: the duplicate adds nothing.
        EXPECT_DOUBLE_EQ(totals.total, 215.75);
    }
}

TEST_F(ExpenseReportTotals, FeesOfHalfACentAddUpInCents) {
    // Clearing first leaves the three half-cent fees as the only expenses.
    sources.expenses.clear();
    for (int i = 0; i < 3; ++i)
        sources.expenses.push_back(test::expense("P2", "20/01/2010", "Bank fee", 0.005f, "Bank"));
    ExpenseTotals totals;
    const ReportText byDescription = write(choice(ReportGrouping::Description, false), &totals);
    // Three fees of half a cent each show .03, not the .015 their raw sum would round from.
    EXPECT_EQ(byDescription.lines[2], b(15) + "P2" + b(19) + "$ .03");
    const ReportText byProperty = write(choice(ReportGrouping::Property, true), &totals);
    EXPECT_EQ(byProperty.lines[4], b(15) + "Empty Lot" + b(11) + "Bank fee" + b(14) + "$ .03");
    // One entry per fee, holding the raw 0.005 and the id padded to ten characters.
    EXPECT_EQ(totals.descTotals, std::vector<std::string>(3, "\"Bank fee\",\"P2        \",0.005"));
}

// A property id longer than its column is shown whole, and the amount moves right.
TEST_F(ExpenseReportTotals, ALongPropertyIdIsShownWhole) {
    // The id gets a property record so it has a name; the expense description carries trailing
    // blanks.
    sources.properties.push_back(test::property("FLAT-0012A", "Flat 12A"));
    sources.expenses = {test::expense("FLAT-0012A", "10/01/2010", "Repairs  ", 12.00f, "Fixit")};
    const ReportText text = write(choice(ReportGrouping::Description, false));
    // The description heading shows the description without its trailing blanks.
    EXPECT_EQ(text.lines[1], b(6) + "Repairs");
    EXPECT_EQ(text.lines[2], b(15) + "FLAT-0012A" + b(11) + "$ 12.00");
}

TEST_F(ExpenseReportTotals, NothingInTheRangeWritesNoTotal) {
    for (const auto& form : Forms) {
        ReportChoice chosen = choice(form.by, form.totalsOnly);
        // From and to are one single day, 1 January 2011, on which the fixture's data has nothing.
        chosen.from = chosen.to = Date{2011, 1, 1};
        ExpenseTotals totals;
        const ReportText text = write(chosen, &totals);
        // An exact compare: with no lines the total stays at zero.
        EXPECT_EQ(totals.total, 0);
        EXPECT_EQ(
            std::count_if(text.lines.begin(), text.lines.end(),
                          [](const std::string& line) { return line.find("Total Expenses") != std::string::npos; }),
            0);
    }
}

// In the combined report the expenses are always by property, without their grand total, and the
// summary closes the report with its amounts under each other.
TEST_F(ExpenseReportTotals, TheCombinedReportEndsWithTheSummary) {
    ReportText text;
    ReportWriter out(text, false);
    const ExpenseTotals totals = writeExpensesReport(
        out, choice(ReportGrouping::Description, false, ReportType::IncomeExpenses), sources, false);
    EXPECT_EQ(totals.total, 215.75);
    // The expenses section alone takes 13 lines and opens with the Harbour View heading.
    ASSERT_EQ(text.lines.size(), 13u);
    EXPECT_EQ(text.lines[0], b(6) + "Harbour View");
    const std::size_t expensesEnd = text.lines.size();
    // Receipts of 100 against expenses of 215.75 give 100 − 215.75 = −115.75.
    writeIncomeExpensesSummary(out, sources, 100, totals.total);
    const std::vector<std::string> summary(text.lines.begin() + static_cast<std::ptrdiff_t>(expensesEnd),
                                           text.lines.end());
    const std::vector<std::string> expected = {
        "",
        "",
        "     Summary  (Receipts include Tax where applicable)",
        "",
        "          Tot. Receipts           $      100.00",
        "          Tot. Expenses           $      215.75",
        b(37) + "------------",
        "     Income over Expenditure      $     -115.75",
    };
    EXPECT_EQ(summary, expected);
    // The net's $ and decimal point line up with those of the receipts and expenses lines above
    // it.
    EXPECT_EQ(summary[7].find('$'), summary[4].find('$'));
    EXPECT_EQ(summary[7].rfind('.'), summary[4].rfind('.'));
    EXPECT_EQ(summary[7].rfind('.'), summary[5].rfind('.'));

    // The column list chooses which cells csvText writes and in what order; each row ends in \r\n.
    text.csvColumns = {CsvColumn::Section,     CsvColumn::Line,     CsvColumn::Group,
                       CsvColumn::Description, CsvColumn::Receipts, CsvColumn::Expenses};
    const std::string csv = csvText(text);
    EXPECT_NE(csv.find("Expenses,detail,Harbour View,Plumbing,,120.50\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Expenses,total,Harbour View,,,135.75\r\n"), std::string::npos) << csv;
    // Summary rows put the receipts and the net under Receipts and the expenses under Expenses, so
    // the negative net lands in the Receipts column.
    EXPECT_NE(csv.find("Summary,summary,,Tot. Receipts,100.00,\r\n"
                       "Summary,summary,,Tot. Expenses,,215.75\r\n"
                       "Summary,summary,,Income over Expenditure,-115.75,\r\n"),
              std::string::npos)
        << csv;
}

TEST_F(ExpenseReportTotals, TheDataLinesOfTheDetailByProperty) {
    // Keeps the first two expenses, Plumbing on P1 and Painting on OLD; OLD has no property
    // record, so its group takes the not-on-file name.
    sources.expenses.resize(2);
    ReportText text = write(choice(ReportGrouping::Property, false));
    text.csvColumns = {CsvColumn::Line,        CsvColumn::Group, CsvColumn::Date,    CsvColumn::Property,
                       CsvColumn::Description, CsvColumn::PayTo, CsvColumn::Expenses};
    // Each group gives a detail row and then a total row carrying the property id; the summary's
    // 200.50 is 120.50 + 80.00, and dates are written year-month-day.
    EXPECT_EQ(csvText(text),
              "Line,Group,Date,Property,Description,Pay To,Expenses\r\n"
              "detail,Harbour View,2010-01-05,P1,Plumbing,Joe Pipes,120.50\r\n"
              "total,Harbour View,,P1,,,120.50\r\n"
              "detail,Property name not on file,2010-01-06,OLD,Painting,Brush "
              "Co,80.00\r\n"
              "total,Property name not on file,,OLD,,,80.00\r\n"
              "summary,,,,Total Expenses,,200.50\r\n");
}

}  // namespace
}  // namespace kestrane::reports

namespace kestrane::reports {
namespace {

// In every form a spreadsheet that adds the section totals of the data lines, or their detail
// lines or sums (form D shows none), gets "Total Expenses": a sum line is never marked as a total.
TEST_F(ExpenseReportTotals, TheDataLinesOfEachKindAddUpToTheTotal) {
    for (const auto& form : Forms) {
        SCOPED_TRACE(testing::Message() << "by description " << (form.by == ReportGrouping::Description)
                                        << ", totals only " << form.totalsOnly);
        ExpenseTotals totals;
        const ReportText text = write(choice(form.by, form.totalsOnly), &totals);
        // Expense amounts summed by the row's Line kind: detail, sum, total or summary.
        std::map<std::string, double> byLine;
        for (const auto& row : text.rows) {
            std::string line;
            double amount = 0;
            for (const auto& [column, value] : row) {
                if (column == CsvColumn::Line) line = value;
                if (column == CsvColumn::Expenses) amount = std::stod(value);
            }
            // A row with no Line cell adds under the empty key, and one with no Expenses cell adds
            // zero.
            byLine[line] += amount;
        }
        // Allows half a cent of difference, since the cells are rounded to cents.
        EXPECT_NEAR(byLine["total"], totals.total, 0.005);
        // The fourth layout, by description with totals only, has no detail or sum lines to add.
        const bool linesShown = !(form.by == ReportGrouping::Description && form.totalsOnly);
        if (linesShown) {
            EXPECT_NEAR(byLine["detail"] + byLine["sum"], totals.total, 0.005);
        }
    }
}

}  // namespace
}  // namespace kestrane::reports
