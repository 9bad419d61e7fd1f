/*
 * Tests buildStatusReport on sources built in memory, with no window or files. The first flag
 * limits the screen lines to unpaid balances and the last one asks for the paper steps. One build
 * gives at once the screen lines with their property numbers, the same lines as text, the paper
 * steps with page heading, and the data rows for CSV. The four properties cover a debt, a credit,
 * a property with no ledger lines, and a tenant with two properties, so each listing rule has a
 * case.
 */
#include <gtest/gtest.h>

#include "reports/StatusReport.h"
#include "support/LedgerLines.h"
#include "support/Records.h"

namespace kestrane::reports {
namespace {

using test::ledgerLine;

// Four properties: one owing, one in credit, one without ledger lines, and a second property
// of the same tenant.
ReportSources sources() {
    ReportSources s;
    s.form = ShortDateForm(DateOrder::DayMonthYear, '/');
    s.landlord.HeadingName = "MyBus Lettings";
    s.properties = {test::property("A1", "Flat A1", "T1"), test::property("B2", "Flat B2", "T2"),
                    test::property("C3", "Shop C3"), test::property("D4", "House D4", "T1")};
    s.tenants = {test::tenant("T1", "Ann Smith"), test::tenant("T2", "Bob Jones")};
    // A1 owes 100 + 10 - 60 = 50 and B2 owes 50 - 75 = -25. D4's two rent lines add up to
    // 123466.78, which checks that a six-figure balance still prints to the cent.
    s.ledger = {ledgerLine("A1", "T1", "01/03/2010", "Rent", 100, 10), ledgerLine("B2", "T2", "01/03/2010", "Rent", 50),
                ledgerLine("A1", "T1", "05/03/2010", "Receipt", 0, 0, 60),
                ledgerLine("B2", "T2", "06/03/2010", "Receipt", 0, 0, 75),
                ledgerLine("D4", "T1", "01/03/2010", "Rent", 123466.78f - 100000.0f),
                ledgerLine("D4", "T1", "01/03/2010", "Rent", 100000)};
    return s;
}

std::vector<std::string> texts(const StatusReport& report) {
    std::vector<std::string> lines;
    for (const auto& line : report.lines) lines.push_back(line.text);
    return lines;
}

TEST(StatusReport, ListsEveryPropertyWithItsBalanceAndTheTotalUnderTheBalances) {
    const StatusReport report = buildStatusReport(sources(), false, "05-March-2010", false);
    // C3 has no ledger lines, so it shows a bare "0" with no tenant. The dots and the total come
    // last: 50 - 25 + 0 + 123466.78 = 123491.78.
    const std::vector<std::string> expected = {
        "T1           Ann Smith                          A1                  50.00",
        "T2           Bob Jones                          B2                 -25.00",
        "                                                                0",
        "T1           Ann Smith                          D4              123466.78",
        "                                                                ........",
        "                                                                123491.78",
    };
    EXPECT_EQ(texts(report), expected);
    // Each line carries the number of its property, counted from 1, so D4 is 4. The dots and total
    // lines carry 0.
    EXPECT_EQ(report.lines[3].property, 4);
    EXPECT_EQ(report.lines[4].property, 0);
    EXPECT_EQ(report.text.lines, expected);
}

TEST(StatusReport, UnpaidOnScreenMeansOwingAndOnPaperAnyBalance) {
    // With unpaid on, the screen keeps only A1 and D4, which owe. Their total is 50 + 123466.78 =
    // 123516.78.
    const StatusReport report = buildStatusReport(sources(), true, "05-March-2010", true);
    ASSERT_EQ(report.lines.size(), 4u);  // A1 and D4, the dots and the total of those two
    EXPECT_EQ(report.lines[0].property, 1);
    EXPECT_EQ(report.lines[1].property, 4);
    EXPECT_EQ(report.total, "123516.78");
    // On paper the credit of B2 is printed too, and the property without lines is left out.
    std::vector<std::string> printedIds;
    // Property rows on paper are the eight-item Courier New steps, and item 5 holds the property
    // id.
    for (const auto& step : report.text.paper)
        if (step.items.size() == 8 && step.font && step.font->name == "Courier New") printedIds.push_back(std::get<std::string>(step.items[5]));
    EXPECT_EQ(printedIds, (std::vector<std::string>{"A1", "B2", "D4"}));
    EXPECT_EQ(report.text.rows.size(), 2u) << "the data lines are the lines the screen lists";
}

TEST(StatusReport, PaperHeadsItsColumnsOnEveryPageAndTotalsWhatItPrinted) {
    // The paper total is printed with a leading space. Step 2 of the paper heading carries the
    // landlord's name and the date passed in.
    const StatusReport report = buildStatusReport(sources(), false, "05-March-2010", true);
    ASSERT_FALSE(report.text.pageHeading.empty());
    const auto& last = report.text.paper.back();
    EXPECT_EQ(std::get<std::string>(last.items.back()), " 123491.78");
    const auto& top = report.text.paper[2];
    EXPECT_EQ(std::get<std::string>(top.items[1]), "MyBus Lettings");
    EXPECT_EQ(std::get<std::string>(top.items[3]), "05-March-2010");
}

TEST(StatusReport, DataLinesAreOnePerListedProperty) {
    const StatusReport report = buildStatusReport(sources(), false, "05-March-2010", false);
    // There is one CSV row per listed property. C3's row has empty tenant and name fields and
    // 0.00, and neither the dots nor the total become rows.
    EXPECT_EQ(csvText(report.text),
              "Tenant,Name,Property,Balance\r\nT1,Ann Smith,A1,50.00\r\nT2,Bob Jones,B2,-25.00\r\n,,C3,0.00\r\n"
              "T1,Ann Smith,D4,123466.78\r\n");
}

}  // namespace
}  // namespace kestrane::reports
