/*
 * Tests updateLedgerWithoutPrinting: each property with a tenant gets its charges and a Bill
 * Processed marker appended to History.dat, and its one-time amounts cleared in Property.dat; each
 * property without one is named in a message and left as it was.
 */
#include <gtest/gtest.h>

#include "billing/BillingFixture.h"
#include "billing/BillingRun.h"

using namespace kestrane;
using test::ledgerLine;

namespace {

class UpdateLedgerRun : public test::BillingFixture {};

TEST_F(UpdateLedgerRun, PostsEachPropertyWithATenantAndNamesEachWithoutOne) {
    PropertyRecord a = rented("A1", "T1");
    a.ChargeDesc[4] = "Keys";
    a.ChargeAmount[4] = 20;
    // "NOBODY" and an empty tenant code both count as no tenant, so C3's one-time charge of 20 is
    // neither billed nor cleared.
    PropertyRecord b = rented("B2", "NOBODY");
    b.PropertyName = "Flat Two";
    PropertyRecord c = rented("C3", "");
    c.PropertyName = "Café Corner";
    c.ChargeAmount[4] = 20;
    writeRecords<PropertyRecord>("Property.dat", {a, b, c});
    writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Sam Lee")});
    std::vector<std::pair<int, int>> progress;

    EXPECT_TRUE(updateLedgerWithoutPrinting(window, {2010, 3, 1}, "", [&](int n, int total) { progress.emplace_back(n, total); }));

    // Name and padding fill 40 characters in both messages: 8 + 32 for Flat Two and 11 + 29 for
    // Café Corner, so é counts as one character.
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{"No Tenant for Flat Two" + std::string(32, ' ') + " No Bill will be printed",
                                        "No Tenant for Café Corner" + std::string(29, ' ') + " No Bill will be printed",
                                        "Ledger has been Updated"}));
    // Progress is reported once per property, untenanted ones included, as (done, total).
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(bytesOf("History.dat"), encoded({ledgerLine("A1", "T1", "01/03/2010", "Rent", 100, 10),
                                               ledgerLine("A1", "T1", "01/03/2010", "Keys", 20, 0),
                                               ledgerLine("A1", "T1", "01/03/2010", "..    Bill Processed")}));
    PropertyRecord billed = a;
    // Only the one-time Keys amount is cleared; the rent in slot 1 stays for the next run.
    billed.ChargeAmount[4] = 0;
    EXPECT_EQ(bytesOf("Property.dat"), encodeRecord(billed) + encodeRecord(b) + encodeRecord(c));
}

TEST_F(UpdateLedgerRun, WithoutPropertiesSaysSoAndWritesNothing) {
    writeRecords<PropertyRecord>("Property.dat", {});
    // With no properties the run returns false and History.dat stays as empty as the fixture left
    // it.
    EXPECT_FALSE(updateLedgerWithoutPrinting(window, {2010, 3, 1}, ""));
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"No Properties on File!"}));
    EXPECT_EQ(bytesOf("History.dat"), "");
}

}  // namespace
