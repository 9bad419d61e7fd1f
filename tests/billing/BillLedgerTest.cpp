#include <gtest/gtest.h>

#include "billing/BillLedger.h"
#include "core/records/RecordCodec.h"
#include "support/CompanyStore.h"
#include "support/LedgerLines.h"

using namespace kestrane;

namespace {

// A ledger line of a property without a tenant or a date: the balances go by property alone.
HistoryRecord line(const std::string& prop, const std::string& desc, float charges, float tax = 0, float receipts = 0) {
    return test::ledgerLine(prop, "", "", desc, charges, tax, receipts);
}

const std::string kMarker = "..    Bill Processed";

TEST(BillLedger, WithoutAMarkerEveryLineIsOwedAndNothingIsPaidSince) {
    BillLedger ledger;
    ledger.add({line("A1", "Rent", 100, 10), line("B2", "Rent", 50), line("A1", "Receipt", 0, 0, 30)});
    EXPECT_DOUBLE_EQ(ledger.balance("A1").previousBalance, 80);
    EXPECT_DOUBLE_EQ(ledger.balance("A1").sincePaid, 0);
    EXPECT_DOUBLE_EQ(ledger.balance(" B2 ").previousBalance, 50);
    EXPECT_DOUBLE_EQ(ledger.balance("C3").previousBalance, 0);
    EXPECT_FALSE(ledger.empty());
    EXPECT_TRUE(BillLedger().empty());
}

TEST(BillLedger, TheLastMarkerSplitsTheBalanceOwedFromTheReceiptsSince) {
    BillLedger ledger;
    ledger.add({line("A1", "Rent", 100, 10), line("A1", kMarker, 0), line("A1", "Receipt", 0, 0, 60),
                line("A1", "Rent", 100, 10), line("A1", kMarker, 0), line("A1", "Receipt", 0, 0, 150),
                line("A1", "Receipt", 0, 0, 20.25f), line("A1", "Late Fee", 5)});
    // 110 - 60 + 110 up to the second marker, and the late fee charged after it, which is owed
    // as well; the receipts after it are paid since.
    EXPECT_DOUBLE_EQ(ledger.balance("A1").previousBalance, 165);
    EXPECT_DOUBLE_EQ(ledger.balance("A1").sincePaid, 170.25);
    // So the bill's outstanding amount is the ledger's balance.
    ledger.add(line("A1", "Late Fee", 0, 0.5f));
    EXPECT_DOUBLE_EQ(ledger.balance("A1").previousBalance - ledger.balance("A1").sincePaid, 165.5 - 170.25);
}

TEST(BillLedger, AMarkerIsKnownByTheStartOfItsDescriptionAndItsProperty) {
    BillLedger ledger;
    ledger.add({line("A1", "Rent", 100), line("B2", kMarker, 0), line("A1", kMarker + " (copy)", 0),
                line("A1", "Receipt", 0, 0, 40), line("A1", "  " + kMarker, 0)});
    EXPECT_DOUBLE_EQ(ledger.balance("A1").previousBalance, 100);
    EXPECT_DOUBLE_EQ(ledger.balance("A1").sincePaid, 40);
}

TEST(BillLedger, EachAmountAndEachRunningBalanceIsInCents) {
    BillLedger ledger;
    // Three receipts of 10.125 each count 10.13; a plain sum would come to 30.375.
    ledger.add({line("A1", "Receipt", 0, 0, 10.125f), line("A1", "Receipt", 0, 0, 10.125f),
                line("A1", "Receipt", 0, 0, 10.125f), line("A1", "Rent", 0.333f, 0.333f)});
    EXPECT_DOUBLE_EQ(ledger.balance("A1").previousBalance, -29.73);
    ledger.add(line("A1", kMarker, 0));
    ledger.add({line("A1", "Receipt", 0, 0, 10.125f), line("A1", "Receipt", 0, 0, 10.125f)});
    EXPECT_DOUBLE_EQ(ledger.balance("A1").sincePaid, 20.26);
}

// Read from History.dat, only the id, the description and the amounts of each stored line are
// decoded: the balances come out as from the whole lines, for a property whose lines are spread
// through the file without a marker, one whose id is stored with leading blanks or NUL padding,
// and one whose id is not ASCII.
TEST(BillLedger, ReadFromTheFileAsFromItsWholeLines) {
    test::CompanyStore company;
    std::vector<HistoryRecord> lines;
    for (int i = 0; i < 600; ++i) {
        const std::string id = i % 7 == 0 ? "A1" : i % 7 == 1 ? "  A1" : i % 7 == 2 ? "Caf\u00e9" : "P" + std::to_string(i % 5);
        const std::string description = i % 11 == 0 && i % 7 > 1 ? kMarker : i % 2 == 0 ? "Rent" : "Receipt";
        lines.push_back(i % 2 == 0 ? line(id, description, 100.333f + static_cast<float>(i), 0.125f)
                                   : line(id, description, 0, 0, 10.125f));
    }
    LedgerFile ledger(company.store);
    ledger.open();
    ledger.appendAll(lines);
    // A line whose id field holds NULs after the id, as a field never written in full does.
    std::string bytes = encodeRecord(line("A1", "Rent", 7.005f));
    std::fill(bytes.begin() + 2, bytes.begin() + 10, '\0');
    ledger.store().append(bytes);
    lines = ledger.readAll();

    BillLedger fromLines;
    fromLines.add(lines);
    const BillLedger fromFile = BillLedger::read(ledger);
    const auto balances = balancesByProperty(lines);
    EXPECT_EQ(balancesByProperty(ledger), balances);
    for (const std::string id : {"A1", "Caf\u00e9", "P0", "P3", "Z9"}) {
        EXPECT_EQ(fromFile.balance(id).previousBalance, fromLines.balance(id).previousBalance) << id;
        EXPECT_EQ(fromFile.balance(id).sincePaid, fromLines.balance(id).sincePaid) << id;
    }
    // A1 has no marker: every one of its lines is owed, wherever it stands.
    EXPECT_EQ(fromFile.balance("A1").sincePaid, 0);
    // The bill takes each amount in cents (the tax of 0.125 as 0.13); the running balance
    // takes each line's amounts as they are and rounds after each line.
    EXPECT_DOUBLE_EQ(fromFile.balance("A1").previousBalance, 33403.39);
    EXPECT_DOUBLE_EQ(balances.at("A1"), 33404.25);
}

}  // namespace

