#include <gtest/gtest.h>

#include "billing/BillLedger.h"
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

}  // namespace
