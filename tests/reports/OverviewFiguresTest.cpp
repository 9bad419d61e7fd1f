/*
 * Checks overviewFigures, which works in whole cents: one month's billing, receipts and expenses,
 * the balance owing at the month's end, the vacant count, twelve months of figures, the year so
 * far against the year before, and the largest balances owing. It also checks the Month type those
 * figures count by. Each test starts from sources(), a small landlord whose ledger opens with
 * brought-forward balances, and some add lines before computing.
 */
#include <gtest/gtest.h>

#include "core/files/LedgerFile.h"
#include "reports/ExpenseReportFixture.h"
#include "reports/OverviewFigures.h"
#include "support/LedgerLines.h"
#include "support/Records.h"

namespace kestrane::reports {
namespace {

using kestrane::test::ledgerLine;

// Three properties: A1 let to Ann, B2 let to Bob, C3 vacant; the ledger of a landlord whose
// early lines were archived, so that it opens with the balances brought forward in December 2011.
ReportSources sources() {
    ReportSources s;
    s.form = ShortDateForm(DateOrder::DayMonthYear, '/');
    // The trailing blank is not kept in the figures' symbol.
    s.landlord.MoneySymbol = "$ ";
    s.landlord.TaxDescription = "GST";
    s.properties = {kestrane::test::property("A1", "Flat A1", "T1"), kestrane::test::property("B2", "Flat B2", "T2"),
                    kestrane::test::property("C3", "Shop C3")};
    s.tenants = {kestrane::test::tenant("T1", "Ann Smith"), kestrane::test::tenant("T2", "Bob Jones")};
    // Ann's balance brought forward is 300 owed, Bob's a credit of 40; the 2011 rent and receipt
    // feed the year-before figures.
    s.ledger = {
        ledgerLine("A1", "T1", "20/12/2011", ledger::BalanceForward, 300),
        ledgerLine("B2", "T2", "20/12/2011", ledger::BalanceForward, -40),
        ledgerLine("A1", "T1", "01/02/2012", "Rent", 500, 50),
        ledgerLine("B2", "T2", "01/02/2012", "Rent", 400),
        ledgerLine("A1", "T1", "29/02/2012", "Receipt", 0, 0, 600),
        ledgerLine("B2", "T2", "29/02/2012", "Receipt", 0, 0, 460.004f),
        ledgerLine("A1", "T1", "01/03/2012", "Rent", 500, 50),
        ledgerLine("A1", "T1", "01/02/2011", "Rent", 450),
        ledgerLine("A1", "T1", "03/02/2011", "Receipt", 0, 0, 450),
    };
    // 80.005 is counted as 80.01, and the expense of Z9 counts though no property has that id.
    s.expenses = {test::expense("A1", "29/02/2012", "Plumber", 80.005f, "Pipes Ltd"),
                  test::expense("Z9", "10/02/2012", "Paint", 20, "Shop"),  // a property since deleted
                  test::expense("A1", "01/03/2012", "Roof", 1000, "Roofer"),
                  test::expense("A1", "15/01/2011", "Gutter", 30, "Roofer")};
    return s;
}

TEST(OverviewFigures, TheMonthCountsItsOwnLinesAndTheBalancesAtItsEnd) {
    struct Case {
        const char* name;
        Month month;
        long long billed, received, expenses, outstanding;
    };
    // February: billed 500 + 50 + 400 = 950 → 95000, received 600 + 460.004 → 106000, expenses
    // 80.01 + 20 → 10001; Ann owes 300 + 550 − 600 = 250 and Bob's −100 is not subtracted. March
    // bills 550, spends 1000 and leaves Ann at 800.
    const Case cases[] = {
        // The leap February: the 29th is in it; Bob's credit brought forward leaves him nothing
        // owing, and the brought-forward lines are balances, not bills.
        {"leap February", {2012, 2}, 95000, 106000, 10001, 25000},
        {"March", {2012, 3}, 55000, 0, 100000, 80000},
        {"December, where the archive dated its brought-forward lines", {2011, 12}, 0, 0, 0, 30000},
        {"a month without lines", {2012, 6}, 0, 0, 0, 80000},
    };
    for (const auto& c : cases) {
        const OverviewFigures f = overviewFigures(sources(), c.month);
        EXPECT_EQ(f.month.month, c.month) << c.name;
        EXPECT_EQ(f.month.billed, c.billed) << c.name;
        EXPECT_EQ(f.month.received, c.received) << c.name;
        EXPECT_EQ(f.month.expenses, c.expenses) << c.name;
        EXPECT_EQ(f.outstanding, c.outstanding) << c.name;
        // C3, with no tenant, is the one vacant property in every month.
        EXPECT_EQ(f.vacant, 1) << c.name;
    }
}

TEST(OverviewFigures, TwelveMonthsUpToTheMonthAndTheYearSoFarAgainstTheYearBefore) {
    const OverviewFigures f = overviewFigures(sources(), Month{2012, 3});
    ASSERT_EQ(f.months.size(), 12u);
    // Twelve months ending with the chosen one, April 2011 to March 2012, so index 10 is February
    // 2012.
    EXPECT_EQ(f.months.front().month, (Month{2011, 4}));
    EXPECT_EQ(f.months.back().month, (Month{2012, 3}));
    EXPECT_EQ(f.months[10].billed, 95000);
    // Year so far: receipts all from February 2012; expenses 100.01 + 1000 = 1100.01. Year before:
    // the 450 receipt of February 2011 and the 30 gutter of January 2011.
    EXPECT_EQ(f.yearSoFar.received, 106000);
    EXPECT_EQ(f.yearSoFar.expenses, 110001);
    EXPECT_EQ(f.yearBefore.received, 45000);
    EXPECT_EQ(f.yearBefore.expenses, 3000);
    EXPECT_EQ(f.symbol, "$");
    EXPECT_EQ(f.taxName, "GST");
}

TEST(OverviewFigures, WhoIsBehindIsTheLargestBalancesOwingWithTheTenantsName) {
    ReportSources s = sources();
    // A 1000 fee takes Bob from −100 to 900 owed, above Ann's 800, so he leads; outstanding is 900
    // + 800 = 1700.
    s.ledger.push_back(ledgerLine("B2", "T2", "02/03/2012", "Late Fee", 1000));
    const OverviewFigures f = overviewFigures(s, Month{2012, 3});
    ASSERT_EQ(f.owing.size(), 2u);
    EXPECT_EQ(f.owing[0].propertyId, "B2");
    EXPECT_EQ(f.owing[0].property, 2);
    EXPECT_EQ(f.owing[0].tenantName, "Bob Jones");
    EXPECT_EQ(f.owing[0].balance, 90000);
    EXPECT_EQ(f.owing[1].propertyId, "A1");
    EXPECT_EQ(f.outstanding, 170000);
    // A third argument of 1 keeps one entry only.
    EXPECT_EQ(overviewFigures(s, Month{2012, 3}, 1).owing.size(), 1u);
}

TEST(OverviewFigures, MonthsReadAndCountAcrossTheYear) {
    Month m;
    EXPECT_TRUE(Month::parse("2012-02", m));
    EXPECT_EQ(m, (Month{2012, 2}));
    // last() gives the 29th in a leap February, and plus steps across year ends in both
    // directions.
    EXPECT_EQ(m.last(), (Date{2012, 2, 29}));
    EXPECT_EQ(m.plus(-2), (Month{2011, 12}));
    EXPECT_EQ(m.plus(11).iso(), "2013-01");
    EXPECT_EQ(m.name(), "February 2012");
    // A month outside 01 to 12, a one-digit month or a string of another shape fails to parse.
    for (const char* bad : {"2012-13", "2012-00", "2012-2", "12-02-01", "abcd-ef"}) EXPECT_FALSE(Month::parse(bad, m)) << bad;
}

}  // namespace
}  // namespace kestrane::reports
