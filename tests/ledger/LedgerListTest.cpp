// The ledger list's lines: columns, the running balance and the totals.
#include <gtest/gtest.h>

#include "core/files/LedgerFile.h"
#include "ledger/LedgerList.h"
#include "support/CompanyStore.h"
#include "support/LedgerLines.h"

using namespace kestrane;
using test::ledgerLine;

namespace {

// Reads dates day first with '/' between the parts, so "01/03/2010" is 1 March 2010; listLedger
// reads each line's date with it when a period filters the list.
const ShortDateForm dayFirst(DateOrder::DayMonthYear, '/');

// One record and the exact line LedgerLister::add must give for it; `what` names the case when the
// check fails.
struct LineCase {
    const char* what;
    HistoryRecord line;
    const char* expected;
};

TEST(LedgerListLine, ComposesEachColumn) {
    const LineCase cases[] = {
        {"a charge", ledgerLine("FLAT2", "T1", "01/03/2010", "Rent", 400, 40),
         "   FLAT2       T1  01/03/2010 Rent  .....................    400.00     40.00       .00    440.00"},
        {"a receipt with a ten-character reference",
         ledgerLine("FLAT2", "T1", "05/03/2010", "Receipt", 0, 0, 100, "CHQ0012345"),
         "   FLAT2       T1  05/03/2010 Receipt  ..CHQ0012345  ....       .00       .00    100.00   -100.00"},
        {"a reference of 0 shows blank", ledgerLine("A", "T", "05/03/2010", "Receipt", 0, 0, 12.5f, "0"),
         "       A        T  05/03/2010 Receipt  ..  ..............       .00       .00     12.50    -12.50"},
        {"a 30-character description is cut to 27",
         ledgerLine("A", "T", "05/03/2010", "Repairs to the back fence 2010", 1),
         "       A        T  05/03/2010 Repairs to the back fence 2      1.00       .00       .00      1.00"},
        {"a property id longer than its column is shown whole and the line grows",
         ledgerLine("FLAT-0012A", "T", "05/03/2010", "Rent", 1),
         "FLAT-0012A        T  05/03/2010 Rent  .....................      1.00       .00       .00      1.00"},
        {"amounts that fill their columns are parted from their neighbours",
         ledgerLine("A", "T", "05/03/2010", "Sale", 1000000, 0, 0),
         "       A        T  05/03/2010 Sale  ..................... 1000000.00       .00       .00 1000000.00"},
        {"ten million is shown whole and the line grows", ledgerLine("A", "T", "05/03/2010", "Sale", 12345678),
         "       A        T  05/03/2010 Sale  ..................... 12345680.00       .00       .00 12345680.00"},
    };
    // A new lister for each case, because the last column runs on from earlier lines: alone, the
    // receipt of 100 gives -100.00, but after the 440 of the first case it would give 340.00.
    for (const auto& c : cases) {
        LedgerLister lister;
        EXPECT_EQ(lister.add(c.line), c.expected) << c.what;
    }
}

// Each word of the heading ends where its column's values end.
TEST(LedgerListLine, TheHeadingStandsOverItsColumns) {
    const std::string heading = ledgerHeading("GST");
    const std::string line = LedgerLister().add(ledgerLine("FLAT2", "T1", "01/03/2010", "Rent", 400, 40));
    // Each number is one past the word's last character. A balance is ten characters from 87, as
    // the substr(87) checks below show, so the balance and "Balance" both end at 97.
    const std::pair<const char*, std::size_t> ends[] = {{"Property", 8},  {"Tenant", 17},  {"Date", 29},    {"Charges", 67},
                                                        {"GST", 77},      {"Receipts", 87}, {"Balance", 97}};
    for (const auto& [word, end] : ends) {
        const std::size_t at = heading.find(word);
        ASSERT_NE(at, std::string::npos) << word;
        EXPECT_EQ(at + std::string(word).size(), end) << word;
    }
    // Description starts one past the date column's end at 29, so it sits over the start of the
    // text rather than over its end.
    EXPECT_EQ(heading.find("Description"), 30u);
    // The heading is as wide as a line, so its last word ends where the last column of a line
    // ends.
    EXPECT_EQ(heading.size(), line.size());
}

// A total that fills its column stands under the amounts of its column, which a blank parts
// from the description.
TEST(LedgerListing, ATotalThatFillsItsColumnStandsUnderItsColumn) {
    const LedgerListing listing = listLedger({ledgerLine("A", "T", "05/03/2010", "Sale", 1000000)}, LedgerFilter{}, dayFirst);
    ASSERT_EQ(listing.lines.size(), 1u);
    const std::string& line = listing.lines[0].text;
    // The total is looked for at the offset it has in the line itself, because the filled column
    // moved both one place right.
    EXPECT_EQ(listing.totals.find("1000000.00"), line.find("1000000.00"));
    // There are 58 blanks here where an unfilled charges total has 57 (see the totals below),
    // because the blank that parts 1000000.00 from the description adds one.
    EXPECT_EQ(listing.totals, std::string(58, ' ') + "1000000.00       .00       .00");
}

TEST(LedgerListLine, NonAsciiCountsAsOneCharacter) {
    LedgerLister lister;
    // CAFÉ is four characters but five bytes in UTF-8. It is padded to the eight-character column
    // by characters, so the first nine characters take ten bytes.
    const std::string text = lister.add(ledgerLine("CAFÉ", "T", "05/03/2010", "Réparation", 1));
    EXPECT_EQ(text.substr(0, 10), "    CAFÉ ");  // nine characters, ten bytes
}

TEST(LedgerListing, RunsTheBalanceOverListedLinesAndTotalsUnderTheirColumns) {
    // These are records 1 to 4. Filtered on A, only records 1, 3 and 4 are listed, and `record`
    // keeps their numbers in the file, counted from 1.
    const std::vector<HistoryRecord> lines = {
        ledgerLine("A", "T1", "01/03/2010", "Rent", 400, 40),
        ledgerLine("B", "T2", "01/03/2010", "Rent", 300),
        ledgerLine("A", "T1", "05/03/2010", "Receipt", 0, 0, 440, "77"),
        ledgerLine("A", "T1", "06/03/2010", "Late Fee", 10.005f, 1),
    };
    LedgerFilter one;
    one.property = "A";
    const auto listing = listLedger(lines, one, dayFirst);
    ASSERT_EQ(listing.lines.size(), 3u);
    EXPECT_EQ(listing.lines[1].record, 3);
    EXPECT_EQ(listing.lines[2].record, 4);
    EXPECT_NEAR(listing.balance, 11.01, 1e-9);  // shown as it will be added on: in cents
    // The balance column starts at 87: 400 + 40 - 440 + 10.01 + 1 = 11.01. The 10.005 charge
    // counts as 10.01, as the charges total of 400 + 10.01 = 410.01 also shows.
    EXPECT_EQ(listing.lines[2].text.substr(87), "     11.01");
    EXPECT_EQ(listing.totals, std::string(57, ' ') + "    410.01     41.00    440.00");

    const auto all = listLedger(lines, LedgerFilter{}, dayFirst);
    EXPECT_EQ(all.lines.size(), 4u);
    // With B's 300 added to A's 11.01.
    EXPECT_NEAR(all.balance, 311.01, 1e-9);
}

TEST(LedgerListing, APeriodOfOneDayListsThatDayOnly) {
    const std::vector<HistoryRecord> lines = {
        ledgerLine("A", "T", "28/02/2010", "Rent", 1), ledgerLine("A", "T", "01/03/2010", "Rent", 2),
        ledgerLine("A", "T", "not a date", "Rent", 4), ledgerLine("A", "T", "01/03/2010", "Water", 8),
        ledgerLine("A", "T", "02/03/2010", "Rent", 16)};
    LedgerFilter day;
    day.period = LedgerFilter::Period{Date{2010, 3, 1}, Date{2010, 3, 1}};
    const auto listing = listLedger(lines, day, dayFirst);
    // Records 2 and 4 fall on 1 March. Record 3's unreadable date keeps it out, as do 28 February
    // and 2 March.
    ASSERT_EQ(listing.lines.size(), 2u);
    EXPECT_EQ(listing.lines[0].record, 2);
    EXPECT_EQ(listing.lines[1].record, 4);
    EXPECT_NEAR(listing.balance, 10, 1e-9);  // the balance starts from 0 at the period's first line
}

TEST(LedgerListing, ArchiveColumnsHaveANineCharacterTax) {
    // The archive layout narrows only the tax column, to nine characters: "40.00" has four blanks
    // before it here against five in the ledger layout, and the totals keep 57 leading blanks.
    LedgerLister lister(LedgerColumns::Archive);
    EXPECT_EQ(lister.add(ledgerLine("A", "T", "01/03/2010", "Rent", 400, 40)),
              "       A        T  01/03/2010 Rent  .....................    400.00    40.00       .00    440.00");
    EXPECT_EQ(lister.totalsLine(), std::string(57, ' ') + "    400.00    40.00       .00");
    // A lister that was given no lines still gives a totals line, of zeros.
    EXPECT_EQ(LedgerLister(LedgerColumns::Archive).totalsLine(), std::string(57, ' ') + "       .00      .00       .00");
}

// Listed from the file, only the lines of the property listed are decoded: the listing is the
// one of the whole lines, for ids stored with blanks around them, a non-ASCII id, every
// property and a period.
TEST(LedgerListing, FromTheFileAsFromItsWholeLines) {
    test::CompanyStore company;
    std::vector<HistoryRecord> lines;
    // Ids cycle through "A", "  A" (stored with blanks), "Café" and B0 to B2. Days run from 1 to
    // 28 March, and every other line is a receipt of 55.5.
    for (int i = 0; i < 300; ++i) {
        const std::string id = i % 4 == 0 ? "A" : i % 4 == 1 ? "  A" : i % 4 == 2 ? "Caf\u00e9" : "B" + std::to_string(i % 3);
        lines.push_back(ledgerLine(id, "T", std::to_string(1 + i % 28) + "/03/2010", i % 2 ? "Receipt" : "Rent",
                                   i % 2 ? 0 : 100.125f + static_cast<float>(i), 0, i % 2 ? 55.5f : 0, "7"));
    }
    LedgerFile ledger(company.store);
    ledger.open();
    ledger.appendAll(lines);
    // The lines are read back from the file, so both listings start from what the file stores
    // rather than from the values written.
    lines = ledger.readAll();
    // Z matches no line and ledger::All matches every line. Each property is tried both without a
    // period and with 5 to 9 March.
    for (const std::string property : {"A", "Caf\u00e9", "B1", "Z", ledger::All.c_str()}) {
        for (const bool period : {false, true}) {
            LedgerFilter filter;
            filter.property = property;
            if (period) filter.period = LedgerFilter::Period{Date{2010, 3, 5}, Date{2010, 3, 9}};
            const LedgerListing fromFile = listLedger(ledger, filter, dayFirst);
            const LedgerListing fromLines = listLedger(lines, filter, dayFirst);
            ASSERT_EQ(fromFile.lines.size(), fromLines.lines.size()) << property;
            for (std::size_t i = 0; i < fromLines.lines.size(); ++i) {
                EXPECT_EQ(fromFile.lines[i].record, fromLines.lines[i].record) << property;
                EXPECT_EQ(fromFile.lines[i].text, fromLines.lines[i].text) << property;
            }
            EXPECT_EQ(fromFile.totals, fromLines.totals) << property;
            EXPECT_EQ(fromFile.balance, fromLines.balance) << property;
        }
    }
    LedgerFilter a;
    a.property = "A";
    // "A" and "  A" are half of the 300 lines, so the blanks around a stored id do not keep it
    // from matching A.
    EXPECT_EQ(listLedger(ledger, a, dayFirst).lines.size(), 150u);
}

}  // namespace

