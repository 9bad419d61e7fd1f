/*
 * Checks the income report built from ledger lines, both through buildReport as the report screen
 * calls it and through writeIncomeReport writing the income part alone to a printing ReportWriter.
 * The IncomeReport fixture holds two tenants, two properties, a February 2010 range and a
 * day/month/year date form; each test sets the ledger, picks grouping and included amounts with
 * choose, then compares text lines, CSV rows, emphasis or paper steps. describe turns paper steps
 * into short strings, and some tests replay the steps on a RecordingSurface to check positions and
 * page starts. printed() keeps the income totals in a member, which later assertions read.
 */
#include <gtest/gtest.h>

#include "print/RecordingSurface.h"
#include "reports/IncomeLayouts.h"
#include "reports/ReportBuild.h"
#include "reports/ReportNumbers.h"
#include "support/LedgerLines.h"
#include "support/Records.h"

namespace kestrane::reports {
namespace {

using test::ledgerLine;

// Spells out the blank runs of the expected lines; n is expected to be zero or more.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Returns the first cell tagged with the column, or an empty string when the row has none, so a
// missing column reads like an empty cell.
std::string columnOf(const CsvRow& row, CsvColumn column) {
    for (const auto& [c, value] : row)
        if (c == column) return value;
    return "";
}

// One paper step as text: font size (b for bold), position, the items, and "+" when the line
// goes on.
std::string describe(const PaperStep& step) {
    std::string text;
    // Only steps that set a font show it; the size is cut to a whole number, so a bold 10 shows
    // "10b ".
    if (step.font) text += std::to_string(static_cast<int>(step.font->size)) + (step.font->bold ? "b" : "") + " ";
    // The x position shows only when the step sets one, e.g. "@7000 ".
    if (step.x) text += "@" + std::to_string(static_cast<int>(*step.x)) + " ";
    text += "|";
    // std::get throws std::bad_variant_access for an item that is not a string, so these tests
    // suit steps of plain text only.
    for (const auto& item : step.items) text += std::get<std::string>(item);
    text += "|";
    // Stay leaves the line open, so the next step prints on the same line.
    if (step.end == print::LineEnd::Stay) text += "+";
    return text;
}

class IncomeReport : public ::testing::Test {
protected:
    // Every test starts from Jane Smith on T1 and Bob Jones on T2, Garden Flat on A1 and Corner
    // House on B2, and the range 1 to 28 February 2010.
    IncomeReport() {
        sources.form = ShortDateForm(DateOrder::DayMonthYear, '/');
        sources.landlord.MoneySymbol = "$";
        sources.landlord.TaxDescription = "VAT";
        sources.tenants = {test::tenant("T1", "Jane Smith"), test::tenant("T2", "Bob Jones")};
        sources.properties = {test::property("A1", "Garden Flat"), test::property("B2", "Corner House")};
        choice.from = Date{2010, 2, 1};
        choice.to = Date{2010, 2, 28};
    }

    // choose leaves the range and choice.type as they are, so a type set once stays through later
    // calls.
    void choose(ReportGrouping by, bool charges, bool receipts, bool totalsOnly = false) {
        choice.by = by;
        choice.charges = charges;
        choice.receipts = receipts;
        choice.totalsOnly = totalsOnly;
    }

    // The income report as the report screen builds it.
    BuiltReport build() { return buildReport(choice, sources, false); }

    // The income part alone, printed.
    ReportText printed() {
        // A fresh ReportText each call, so lines never pile up across calls.
        ReportText text;
        ReportWriter out(text, true);
        // The returned totals go into the member, so tests read totals only after calling
        // printed().
        totals = writeIncomeReport(out, choice, sources);
        return text;
    }

    std::vector<std::string> detailDescriptions() {
        // Builds the whole report anew on each call and keeps the Description of each detail row,
        // in row order.
        std::vector<std::string> descriptions;
        for (const auto& row : build().text.rows)
            if (columnOf(row, CsvColumn::Line) == "detail") descriptions.push_back(columnOf(row, CsvColumn::Description));
        return descriptions;
    }

    ReportSources sources;
    ReportChoice choice;
    IncomeTotals totals;
};

TEST_F(IncomeReport, ATenantsChargeTaxAndReceipt) {
    // A rent of 100 with tax 10, then a receipt of 110 four days later.
    sources.ledger = {ledgerLine("A1", "T1", "01/02/2010", "Rent", 100, 10),
                      ledgerLine("A1", "T1", "05/02/2010", "Receipt", 0, 0, 110)};
    choose(ReportGrouping::Tenant, true, true);
    const BuiltReport report = build();
    const std::vector<std::string> expected = {
        sp(63) + "Charges     Receipts",
        sp(6) + "Jane Smith",
        sp(6) + "01/02/2010  A1          Rent" + sp(30) + "100.00",
        sp(6) + "01/02/2010  A1          VAT" + sp(32) + "10.00",
        sp(6) + "05/02/2010  A1          Receipt" + sp(41) + "110.00",
        sp(61) + "........." + sp(5) + ".........",
        sp(62) + "$ 110.00" + sp(6) + "$ 110.00",
        "",
        "  Summary",
        "",
        sp(5) + "Charges       " + sp(4) + "$" + sp(4) + "100.00",
        sp(5) + "VAT           " + sp(4) + "$" + sp(5) + "10.00",
        "",
        sp(5) + "Total Charges " + sp(4) + "$" + sp(4) + "110.00",
        sp(5) + "Total Receipts" + sp(4) + "$" + sp(4) + "110.00",
        "",
    };
    // The group's charges total is the rent plus its VAT, 100 + 10 = 110; the summary labels are
    // padded to the 14 characters of Total Receipts.
    EXPECT_EQ(report.text.lines, expected);
    EXPECT_EQ(report.text.title, "Income Report");
    EXPECT_EQ(report.text.subtitle, "by Tenants");
    // The tax line puts its amount under Tax only, while the group total puts the 110.00 under
    // Charges; dates are written year-month-day.
    EXPECT_EQ(csvText(report.text),
              "Line,Group,Date,Property,Description,Charges,Tax,Receipts\r\n"
              "detail,Jane Smith,2010-02-01,A1,Rent,100.00,,\r\n"
              "detail,Jane Smith,2010-02-01,A1,VAT,,10.00,\r\n"
              "detail,Jane Smith,2010-02-05,A1,Receipt,,,110.00\r\n"
              "total,Jane Smith,,,,110.00,,110.00\r\n"
              "summary,,,,Charges,100.00,,\r\n"
              "summary,,,,VAT,,10.00,\r\n"
              "summary,,,,Total Charges,110.00,,\r\n"
              "summary,,,,Total Receipts,,,110.00\r\n");
    // The tenant heading, the Summary title and the two total labels are emphasised; Total Charges
    // keeps its padding blank.
    const std::vector<Emphasis> emphasis = {{"Jane Smith", 10, true},
                                            {"Summary", 12, true, true},
                                            {"Total Charges ", 10, true, false},
                                            {"Total Receipts", 10, true}};
    EXPECT_EQ(report.text.emphasis, emphasis);
}

TEST_F(IncomeReport, TakesBothEndsOfTheRange) {
    // Lines a day before and a day after the range bracket two inside it; only 20 + 30 = 50 is
    // reported, so both from and to are inclusive.
    sources.ledger = {ledgerLine("B2", "T2", "31/01/2010", "Receipt", 0, 0, 1),
                      ledgerLine("B2", "T2", "01/02/2010", "Receipt", 0, 0, 20),
                      ledgerLine("B2", "T2", "28/02/2010", "Receipt", 0, 0, 30),
                      ledgerLine("B2", "T2", "01/03/2010", "Receipt", 0, 0, 4000)};
    // By property with receipts only, no column heading line is written.
    choose(ReportGrouping::Property, false, true);
    const std::vector<std::string> expected = {
        sp(6) + "Corner House",
        sp(6) + "01/02/2010  B2          Receipt" + sp(23) + sp(14) + "20.00",
        sp(6) + "28/02/2010  B2          Receipt" + sp(23) + sp(14) + "30.00",
        sp(74) + "........",
        sp(72) + "$ 50.00",
        "",
        "",
        sp(5) + "Total Receipts" + sp(4) + "$" + sp(5) + "50.00",
        "",
    };
    const BuiltReport report = build();
    EXPECT_EQ(report.text.lines, expected);
    EXPECT_EQ(report.text.subtitle, "by Properties");
}

// A receipt, a bond taken with a receipt amount and a charge: which lines each choice lists.
TEST_F(IncomeReport, ListsTheLinesTheIncludedAmountsChoose) {
    sources.ledger = {ledgerLine("A1", "T1", "02/02/2010", "Receipt", 0, 0, 50),
                      ledgerLine("A1", "T1", "03/02/2010", "Bond", 0, 0, 20),
                      ledgerLine("A1", "T1", "04/02/2010", "Rent", 100)};
    struct Case {
        ReportGrouping by;
        bool charges, receipts;
        std::vector<std::string> listed;
    };
    // Bond is listed by property but not by tenant; with neither amount chosen the tenant report
    // lists nothing, while the property report lists the same lines as with receipts only.
    const std::vector<Case> cases = {
        {ReportGrouping::Tenant, false, true, {"Receipt"}},
        {ReportGrouping::Property, false, true, {"Receipt", "Bond"}},
        {ReportGrouping::Tenant, false, false, {}},
        {ReportGrouping::Property, false, false, {"Receipt", "Bond"}},
        {ReportGrouping::Tenant, true, false, {"Rent"}},
        {ReportGrouping::Property, true, false, {"Rent"}},
        {ReportGrouping::Tenant, true, true, {"Receipt", "Bond", "Rent"}},
    };
    for (const auto& c : cases) {
        choose(c.by, c.charges, c.receipts);
        EXPECT_EQ(detailDescriptions(), c.listed)
            << "by tenant " << (c.by == ReportGrouping::Tenant) << ", charges " << c.charges << ", receipts " << c.receipts;
    }
}

TEST_F(IncomeReport, TheTenantReportWithNeitherAmountListsOnlyHeadings) {
    sources.ledger = {ledgerLine("A1", "T1", "02/02/2010", "Receipt", 0, 0, 50)};
    choose(ReportGrouping::Tenant, false, false);
    // Only the column heading and the tenant's name remain; no summary follows.
    EXPECT_EQ(build().text.lines, (std::vector<std::string>{sp(63) + "Charges     Receipts", sp(6) + "Jane Smith"}));
}

TEST_F(IncomeReport, AGroupWithoutLinesInTheRangeWritesOnlyItsHeading) {
    // T2's only line falls in January, outside the range.
    sources.ledger = {ledgerLine("A1", "T2", "01/01/2010", "Rent", 50),
                      ledgerLine("A1", "T1", "01/02/2010", "Rent", 100)};
    choose(ReportGrouping::Tenant, true, false);
    const std::vector<std::string> expected = {
        sp(63) + "Charges     Receipts",
        sp(6) + "Jane Smith",
        sp(6) + "01/02/2010  A1          Rent" + sp(30) + "100.00",
        sp(62) + " ........",
        sp(62) + "$ 100.00",
        "",
        sp(6) + "Bob Jones",
        "  Summary",
        "",
        sp(5) + "Charges      " + sp(4) + "$" + sp(4) + "100.00",  // no tax, no tax line
        sp(5) + "Total Charges" + sp(4) + "$" + sp(4) + "100.00",
    };
    // Bob Jones, second, still gets a heading but no dots, total or blank line; with receipts left
    // out, the summary labels pad to Total Charges, 13 characters, not 14.
    EXPECT_EQ(build().text.lines, expected);
}

TEST_F(IncomeReport, ReceiptsWithoutChargesWriteNoSectionTotalButCountInTheSummary) {
    sources.ledger = {ledgerLine("A1", "T1", "02/02/2010", "Receipt", 0, 0, 75)};
    for (const auto by : {ReportGrouping::Tenant, ReportGrouping::Property}) {
        choose(by, true, true);
        const BuiltReport report = build();
        std::vector<std::string> kinds;
        for (const auto& row : report.text.rows) kinds.push_back(columnOf(row, CsvColumn::Line));
        // The receipt gives one detail row and three summary rows, with no total row between.
        EXPECT_EQ(kinds, (std::vector<std::string>{"detail", "summary", "summary", "summary"}));
        const auto& lines = report.text.lines;
        EXPECT_EQ(lines[2], sp(6) + "02/02/2010  A1          Receipt" + sp(42) + "75.00");
        EXPECT_EQ(lines[3], "  Summary");
        // The text ends with a blank line, so Total Receipts is second from the end.
        EXPECT_EQ(lines[lines.size() - 2], sp(5) + "Total Receipts" + sp(4) + "$" + sp(5) + "75.00");
    }
}

TEST_F(IncomeReport, TotalsOnlyPrintsOneLinePerTenant) {
    sources.ledger = {ledgerLine("A1", "T1", "01/02/2010", "Rent", 100, 10),
                      ledgerLine("A1", "T1", "05/02/2010", "Receipt", 0, 0, 110),
                      ledgerLine("B2", "T2", "05/02/2010", "Rent", 40)};
    choose(ReportGrouping::Tenant, true, true, true);
    const ReportText text = printed();
    std::vector<std::string> steps;
    for (const auto& step : text.paper) steps.push_back(describe(step));
    // Each tenant's name step stays open and its totals follow at x 6400; Bob, with no receipts,
    // shows $ .00. The summary adds charges 100 + 40 = 140, VAT 10, total 150, and receipts 110.
    const std::vector<std::string> expected = {
        "8 @7000 |Charges     Receipts|",
        "||",
        "8 |Jane Smith      |+",
        "8 @6400 |      $ 110.00      $ 110.00|",
        "||", "||", "||",
        "8 |Bob Jones      |+",
        "8 @6400 |       $ 40.00         $ .00|",
        "||", "||", "||",
        "12b @1000 |  Summary|",
        "10 @1500 |Charges           $    140.00|",
        "10 @1500 |VAT               $     10.00|",
        "||",
        "10b @1500 |Total Charges     $    150.00|",
        "10b @1500 |Total Receipts    $    110.00|",
        "||",
    };
    EXPECT_EQ(steps, expected);

    // Replays the steps on a recording surface: text op 0 is the column heading, 1 Jane's name and
    // 2 her totals.
    print::RecordingSurface surface;
    printSteps(surface, text.paper);
    const auto texts = surface.opsOf<print::TextOp>();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "Jane Smith      ");
    EXPECT_EQ(texts[1].x, 0);
    EXPECT_EQ(texts[2].x, 6400);
    EXPECT_EQ(texts[2].y, texts[1].y) << "the totals stand on the name's line";

    // The text lines lay the same report out apart from the paper: headings at column 59 with six
    // blanks between, and totals on their own line under the name.
    EXPECT_EQ(text.lines[0], sp(59) + "Charges      Receipts");
    EXPECT_EQ(text.lines[1], sp(6) + "Jane Smith");
    EXPECT_EQ(text.lines[2], sp(59) + "$ 110.00" + sp(6) + "$ 110.00");
}

TEST_F(IncomeReport, PrintsTheDetailLinesUnderTheGroupName) {
    sources.ledger = {ledgerLine("A1", "T1", "01/02/2010", "Rent", 100, 10),
                      ledgerLine("B2", "T2", "05/02/2010", "Receipt", 0, 0, 20)};
    struct Case {
        ReportGrouping by;
        bool charges;
        std::vector<std::string> steps;
    };
    // By tenant, details print at x 0, indented 15 blanks, under a bold 10-point name followed by
    // an empty step that stays on the line; Bob's receipt-only group gets no dots or total. By
    // property without charges, Garden Flat, which has no receipt, prints only its name, padded to
    // 30 characters.
    const std::vector<Case> cases = {
        {ReportGrouping::Tenant,
         true,
         {"8 @7000 |Charges     Receipts|", "||",  //
          "10b @1000 |Jane Smith|", "8 ||+",
          "8 @0 |" + sp(15) + "01/02/2010  A1          Rent" + sp(30) + "100.00|",
          "8 @0 |" + sp(15) + "01/02/2010  A1          VAT" + sp(32) + "10.00|",
          "8 |" + sp(70) + "........." + sp(5) + ".........|",
          "8 |" + sp(71) + "$ 110.00" + sp(9) + "$ .00|", "||",  //
          "10b @1000 |Bob Jones|", "8 ||+",
          "8 @0 |" + sp(15) + "05/02/2010  B2          Receipt" + sp(42) + "20.00|",  //
          "12b @1000 |  Summary|", "10 @1500 |Charges           $    100.00|",
          "10 @1500 |VAT               $     10.00|", "||", "10b @1500 |Total Charges     $    110.00|",
          "10b @1500 |Total Receipts    $     20.00|", "||"}},
        {ReportGrouping::Property,
         false,
         {"10b @1000 |Garden Flat                   |", "8 ||+",  //
          "10b @1000 |Corner House                  |", "8 ||+",
          "8 @0 |" + sp(15) + "05/02/2010  B2          Receipt" + sp(23) + sp(19) + "20.00|",
          "8 |" + sp(86) + " ........|", "8 |" + sp(86) + "$ 20.00|", "||", "||",  //
          "||", "10b @1500 |Total Receipts    $     20.00|", "||"}},
    };
    for (const auto& c : cases) {
        choose(c.by, c.charges, true);
        std::vector<std::string> steps;
        for (const auto& step : printed().paper) steps.push_back(describe(step));
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(IncomeReport, TotalsOnlyEndsThePrintedLineOfATenantWithoutTotal) {
    // Jane's only rent is dated January, so an empty step closes her open name line before Bob's.
    sources.ledger = {ledgerLine("A1", "T1", "01/01/2010", "Rent", 100), ledgerLine("B2", "T2", "05/02/2010", "Rent", 40)};
    choose(ReportGrouping::Tenant, true, false, true);
    std::vector<std::string> steps;
    for (const auto& step : printed().paper) steps.push_back(describe(step));
    ASSERT_GE(steps.size(), 5u);
    EXPECT_EQ(steps[2], "8 |Jane Smith      |+");
    EXPECT_EQ(steps[3], "||");
    EXPECT_EQ(steps[4], "8 |Bob Jones      |+");
}

TEST_F(IncomeReport, ATenantRentingTwoPropertiesHasOneGroupByTenantAndTwoByProperty) {
    // One tenant with lines on A1, B2 and a0, where a0 has no property record; the ledger starts
    // with B2.
    sources.ledger = {ledgerLine("B2", "T1", "03/02/2010", "Rent", 200), ledgerLine("A1", "T1", "02/02/2010", "Rent", 100),
                      ledgerLine("a0", "T1", "04/02/2010", "Rent", 5)};
    auto totalRows = [&] {
        std::vector<std::string> groups;
        for (const auto& row : build().text.rows)
            if (columnOf(row, CsvColumn::Line) == "total")
                groups.push_back(columnOf(row, CsvColumn::Group) + " " + columnOf(row, CsvColumn::Charges));
        return groups;
    };
    choose(ReportGrouping::Tenant, true, false);
    // One group by tenant: 200 + 100 + 5 = 305.
    EXPECT_EQ(totalRows(), (std::vector<std::string>{"Jane Smith 305.00"}));
    EXPECT_EQ(detailDescriptions().size(), 3u);
    choose(ReportGrouping::Property, true, false);
    // By property the groups come as A1, B2, then a0 under the not-on-file name, not in ledger
    // order.
    EXPECT_EQ(totalRows(), (std::vector<std::string>{"Garden Flat 100.00", "Corner House 200.00",
                                                     "Property name not on file 5.00"}));
}

TEST_F(IncomeReport, ShowsTenMillionWhole) {
    sources.ledger = {ledgerLine("A1", "T1", "01/02/2010", "Rent", 10000000)};
    choose(ReportGrouping::Property, true, false);
    const auto lines = build().text.lines;
    ASSERT_EQ(lines.size(), 9u);
    // Ten million with cents takes 11 digits and a point; the line ends at column 72 instead of 70
    // for 100.00, and no digit is cut.
    EXPECT_EQ(lines[1], sp(6) + "01/02/2010  A1          Rent" + sp(26) + " 10000000.00");
    EXPECT_EQ(lines[3], sp(57) + "$ 10000000.00");
    EXPECT_EQ(lines[7], sp(5) + "Charges      " + sp(4) + "$ 10000000.00");
}

// The summary adds the tax to the charges for the total; amounts are taken rounded to cents,
// and tax only with a charge.
TEST_F(IncomeReport, ThePropertyChargesReport) {
    struct Case {
        std::vector<HistoryRecord> ledger;
        bool totalsOnly;
        std::vector<std::string> lines;
        double charges, tax;
    };
    // In the second case two rents of 10.005 each count as 10.01, so charges are 20.02, not 20.01;
    // only the first has tax 1.50, the adjustment's tax of 7 without a charge is dropped, and
    // 20.02 + 1.50 = 21.52. Totals only drops the detail lines and opens with a blank line.
    const std::vector<Case> cases = {
        {{ledgerLine("A1", "T1", "01/02/2010", "Rent", 100, 10)},
         false,
         {sp(6) + "Garden Flat", sp(6) + "01/02/2010  A1          Rent" + sp(30) + "100.00",
          sp(6) + "01/02/2010  A1          VAT" + sp(32) + "10.00", sp(62) + " ........", sp(62) + "$ 110.00", "",
          "  Summary", "", sp(5) + "Charges      " + sp(4) + "$" + sp(4) + "100.00",
          sp(5) + "VAT          " + sp(4) + "$" + sp(5) + "10.00", "",
          sp(5) + "Total Charges" + sp(4) + "$" + sp(4) + "110.00"},
         100,
         10},
        {{ledgerLine("A1", "T1", "01/02/2010", "Rent", 10.005f, 1.5f), ledgerLine("A1", "T1", "01/02/2010", "Rent", 10.005f),
          ledgerLine("A1", "T1", "02/02/2010", "Adjustment", 0, 7)},
         true,
         {"", sp(6) + "Garden Flat", sp(63) + " ........", sp(63) + "$ 21.52", "", "  Summary", "",
          sp(5) + "Charges      " + sp(4) + "$" + sp(5) + "20.02", sp(5) + "VAT          " + sp(4) + "$" + sp(6) + "1.50",
          "", sp(5) + "Total Charges" + sp(4) + "$" + sp(5) + "21.52"},
         20.02,
         1.5},
    };
    for (const auto& c : cases) {
        sources.ledger = c.ledger;
        choose(ReportGrouping::Property, true, false, c.totalsOnly);
        const BuiltReport report = build();
        EXPECT_EQ(report.text.lines, c.lines);
        // Only the group name appears in the emphasis list for this report.
        EXPECT_EQ(report.text.emphasis, (std::vector<Emphasis>{{"Garden Flat", 12, true}}));
        // Called only to fill totals; the returned text is discarded.
        printed();
        EXPECT_DOUBLE_EQ(totals.charges, c.charges);
        EXPECT_DOUBLE_EQ(totals.tax, c.tax);
    }
}

TEST_F(IncomeReport, TheCombinedReportTakesTheReceiptsInTheIncomeSection) {
    sources.ledger = {ledgerLine("A1", "T1", "02/02/2010", "Rent", 100), ledgerLine("A1", "T1", "03/02/2010", "Receipt", 0, 0, 60)};
    // Receipts are left out of the choice; the combined type set next still counts the receipt of
    // 60.
    choose(ReportGrouping::Tenant, true, false);
    choice.type = ReportType::IncomeExpenses;
    const ReportText text = printed();
    EXPECT_DOUBLE_EQ(totals.receipts, 60);
    ASSERT_EQ(text.rows.size(), 3u);
    // All three rows belong to the Income section, and the first carries 60.00 under Receipts.
    for (const auto& row : text.rows) EXPECT_EQ(columnOf(row, CsvColumn::Section), "Income");
    EXPECT_EQ(columnOf(text.rows[0], CsvColumn::Receipts), "60.00");
}

// A printout that runs over several pages starts each page with the column headings it has.
TEST_F(IncomeReport, EveryPrintedPageStartsWithTheColumnHeadings) {
    // 28 days of six rent-and-receipt pairs, 336 lines, so the printout runs over more than one
    // page.
    for (int day = 1; day <= 28; ++day)
        for (int i = 0; i < 6; ++i) {
            const std::string date = (day < 10 ? "0" : "") + std::to_string(day) + "/02/2010";
            sources.ledger.push_back(ledgerLine("A1", "T1", date, "Rent", 100, 10));
            sources.ledger.push_back(ledgerLine("A1", "T1", date, "Receipt", 0, 0, 110));
        }
    struct Case {
        ReportGrouping by;
        bool charges, receipts;
        std::string heading;  // atop every page; none for a report without column headings
    };
    // Tenant reports always carry the heading; by property it appears, 56 blanks in, only with
    // both amounts.
    const std::vector<Case> cases = {
        {ReportGrouping::Tenant, true, true, "Charges     Receipts"},
        {ReportGrouping::Tenant, true, false, "Charges     Receipts"},
        {ReportGrouping::Tenant, false, true, "Charges     Receipts"},
        {ReportGrouping::Property, true, true, sp(56) + "Charges     Receipts"},
        {ReportGrouping::Property, true, false, ""},
        {ReportGrouping::Property, false, true, ""},
    };
    for (const auto& c : cases) {
        choose(c.by, c.charges, c.receipts);
        print::RecordingSurface surface;
        printReport(surface, buildReport(choice, sources, true).text);
        std::vector<std::string> pageTops;
        bool pageStarts = false;
        // After each NewPageOp, the first text op on that page is taken; it counts as the heading
        // only at y 0 with the expected text.
        for (const auto& op : surface.ops()) {
            if (std::holds_alternative<print::NewPageOp>(op)) pageStarts = true;
            if (const auto* text = std::get_if<print::TextOp>(&op); text && pageStarts) {
                pageTops.push_back(text->y == 0 && text->text == c.heading ? "heading" : text->text);
                pageStarts = false;
            }
        }
        // At least one page break must have been seen for the check below to mean anything.
        ASSERT_GE(pageTops.size(), 1u) << c.heading;
        for (const auto& top : pageTops) EXPECT_EQ(top == "heading", !c.heading.empty()) << top;
    }
}

TEST_F(IncomeReport, HeadsEveryTenantOfTheLedgerInCharacterOrder) {
    // Codes C1699 down to C1000 are added in reverse, none with a tenant record, so the headings
    // show the codes.
    for (int i = 699; i >= 0; --i) {
        const std::string code = "C" + std::to_string(1000 + i);
        sources.ledger.push_back(ledgerLine("A1", code, "02/02/2010", "Receipt", 0, 0, 1));
    }
    // A lower-case code sorts after every upper-case one in character order, so b comes last.
    sources.ledger.push_back(ledgerLine("A1", "b", "02/02/2010", "Receipt", 0, 0, 1));
    choose(ReportGrouping::Tenant, false, true, true);
    std::vector<std::string> headings;
    const ReportText text = printed();
    for (const auto& line : text.lines)
        if (line.starts_with(sp(6)) && line[6] != ' ') headings.push_back(line.substr(6));
    ASSERT_EQ(headings.size(), 701u);
    EXPECT_EQ(headings.front(), "C1000");
    EXPECT_EQ(headings[699], "C1699");
    EXPECT_EQ(headings.back(), "b");
    // One receipt per tenant: 700 + 1.
    EXPECT_DOUBLE_EQ(totals.receipts, 701);
}

}  // namespace
}  // namespace kestrane::reports
