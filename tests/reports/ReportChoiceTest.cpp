/*
 * Covers the report choice and the report's CSV text without any window. choiceFromSettings reads
 * a choice from settings lines and keeps the given defaults for whatever the lines do not say.
 * settingsWithChoice writes a choice back by rewriting only the matching lines it finds, and
 * feeding that result back in must give the same choice again. followType adjusts grouping and
 * checkboxes to fit the report type. csvText quotes fields and guards text a spreadsheet would
 * treat as a formula. csvAmount prints amounts as plain numbers rounded to cents.
 */
#include <gtest/gtest.h>

#include "core/settings/SettingsFile.h"
#include "reports/ReportChoice.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportText.h"

namespace kestrane::reports {
namespace {

// Dates are read and written day first with '/', so Date{2010, 1, 31} becomes "31/01/2010".
const ShortDateForm Form(DateOrder::DayMonthYear, '/');

TEST(ReportChoice, ReadsTheSettingsOfAFirstRun) {
    const auto lines = SettingsFile::defaultLines(Date{2010, 1, 1}, Date{2010, 3, 5}, Form);
    const ReportChoice choice = choiceFromSettings(lines, Form, {});
    EXPECT_EQ(choice.type, ReportType::Income);
    EXPECT_EQ(choice.by, ReportGrouping::Property);  // the last line ending in a grouping wins
    EXPECT_TRUE(choice.charges);
    EXPECT_FALSE(choice.receipts);
    EXPECT_FALSE(choice.totalsOnly);
    EXPECT_EQ(choice.from, (Date{2010, 1, 1}));
    EXPECT_EQ(choice.to, (Date{2010, 3, 5}));
}

TEST(ReportChoice, KeepsWhatTheSettingsDoNotSay) {
    ReportChoice defaults;
    defaults.from = Date{2011, 2, 3};
    defaults.to = Date{2011, 4, 5};
    // The lines give no dates, so `from` comes from the defaults. The Tenant grouping is dropped
    // in favour of Property because the type is Expenses.
    const ReportChoice choice = choiceFromSettings({"[Report]", "LastReportType=Expenses", "LastReportBy=Tenant"}, Form, defaults);
    EXPECT_EQ(choice.from, defaults.from);
    EXPECT_EQ(choice.type, ReportType::Expenses);
    EXPECT_EQ(choice.by, ReportGrouping::Property) << "expenses are not grouped by tenant";
}

TEST(ReportChoice, RewritesOnlyTheReportLinesItFinds) {
    ReportChoice choice;
    choice.type = ReportType::Income;
    choice.by = ReportGrouping::Tenant;
    choice.charges = false;
    choice.receipts = true;
    choice.totalsOnly = true;
    choice.from = Date{2010, 1, 31};
    choice.to = Date{2010, 12, 1};
    // Lines with no counterpart in the choice, such as DateStartExpenses, TotalsDescription and
    // DefaultCompany, must come back unchanged. No line is added for IncludeCharges or
    // IncludeReceipts, because none was there.
    const std::vector<std::string> lines = {";Rprtdata.lst", "Tenant=no",       "Property=yes",        "DateStart=01/01/2009",
                                            "DateStartExpenses=01/01/2009",      "Totals=no",          "TotalsDescription=no",
                                            "LastReportBy=Property",            "DefaultCompany=MyBus"};
    EXPECT_EQ(settingsWithChoice(lines, choice, Form),
              (std::vector<std::string>{";Rprtdata.lst", "Tenant=yes", "Property=no", "DateStart=31/01/2010",
                                        "DateStartExpenses=01/01/2009", "Totals=yes", "TotalsDescription=no",
                                        "LastReportBy=Tenant", "DefaultCompany=MyBus"}));
    // Reading the rewritten lines with `choice` itself as the defaults must give `choice` back, so
    // no field is lost or changed in the round trip.
    EXPECT_EQ(choiceFromSettings(settingsWithChoice(lines, choice, Form), Form, choice), choice);
}

TEST(ReportChoice, TheCombinedReportTakesReceiptsByProperty) {
    ReportChoice choice;
    choice.type = ReportType::IncomeExpenses;
    choice.by = ReportGrouping::Description;
    // Income and expenses together forces property grouping, clears charges and sets receipts,
    // whatever was chosen before.
    choice.followType();
    EXPECT_EQ(choice.by, ReportGrouping::Property);
    EXPECT_FALSE(choice.charges);
    EXPECT_TRUE(choice.receipts);
}

TEST(ReportCsv, QuotesWhatWouldBreakAField) {
    ReportText text;
    text.csvColumns = {CsvColumn::Group, CsvColumn::Description, CsvColumn::Charges};
    // Cells are given out of column order. csvText places each one by csvColumns, not by its
    // position in the row.
    text.rows.push_back({{CsvColumn::Description, "6\" pipe, copper"}, {CsvColumn::Group, "Flat 1"}, {CsvColumn::Charges, "12.50"}});
    text.rows.push_back({{CsvColumn::Charges, "-3.00"}, {CsvColumn::Description, "=SUM(A1)"}, {CsvColumn::Group, "-A"}});
    // The embedded quote is doubled and the comma makes the field quoted. "-A" and "=SUM(A1)" get
    // a leading apostrophe and quotes, while "-3.00" in the Charges column stays bare.
    EXPECT_EQ(csvText(text),
              "Group,Description,Charges\r\nFlat 1,\"6\"\" pipe, copper\",12.50\r\n\"'-A\",\"'=SUM(A1)\",-3.00\r\n")
        << "a text a spreadsheet would run as a formula is kept as text; an amount stays a number";
}

}  // namespace
}  // namespace kestrane::reports

namespace kestrane::reports {
namespace {

// Halves round away from zero as written in decimal, so 1.005 gives "1.01" and -2.675 gives
// "-2.68". -0.004 rounds to "0.00" with no minus sign. 1e12 is written out in full, not in
// exponent form.
TEST(ReportCsv, AmountsArePlainNumbersInCents) {
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"}, {-0.004, "0.00"}, {0.5, "0.50"}, {-0.5, "-0.50"}, {1.005, "1.01"}, {-2.675, "-2.68"},
        {12345678.9, "12345678.90"}, {1e12, "1000000000000.00"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(csvAmount(amount), text) << amount;
}

}  // namespace
}  // namespace kestrane::reports
