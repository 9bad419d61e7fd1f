/*
 * Exercises the billing service directly, with no window on screen: building a bill sheet for a
 * property, recalculating its late fee, retotalling a sheet and posting a bill to History.dat.
 * Each test writes Property.dat, Tenant.dat and History.dat through the fixture. It then calls
 * `billing` with the property's position in Property.dat, counting from 1, and the name of the
 * calling handler. That name reaches the log as "BillsPostfrm_<handler>". Results are checked as
 * sheet strings or as the exact bytes of the files. A post appends the charge lines, any late fee
 * and a "..    Bill Processed" marker, and zeroes charge slots 4 to 6 of the property, so later
 * sheets take their balances from that marker.
 */
#include <gtest/gtest.h>

#include "billing/BillingFixture.h"
#include "core/files/TextFile.h"
#include "property/GlobalMessage.h"

using namespace kestrane;
using test::ledgerLine;

namespace {

// Builds requests for the March 2010 period and returns just the sheet of a bill, as a screen load
// would build it.
class BillingService_ : public test::BillingFixture {
protected:
    BillRequest request(Date billDate = {2010, 3, 1}, bool applyCharges = true, LateFee lateFee = {}) {
        // Bill date, period text, whether charges are applied, and the late fee, in that order.
        return BillRequest{billDate, "March  2010", applyCharges, std::move(lateFee)};
    }
    BillSheet sheetOf(int n, const BillRequest& r) { return billing.bill(n, r, "Form_Load").sheet; }
};

TEST_F(BillingService_, PostingAppendsTheChargesTheLateFeeAndTheMarkerAndTakesOffTheOneTimeItems) {
    PropertyRecord a = test::property("A1", "Flat Two", "T1");
    a.ChargeDesc[1] = "Rent for March 2010, Flat Two, upstairs";
    // 1200.5 at 10% gives a tax of 120.05 on the posted line.
    a.ChargeAmount[1] = 1200.5f;
    a.ChargeTaxPct[1] = 10;
    a.ChargeDesc[2] = "Rates";
    a.ChargeAmount[2] = 0.004f;  // too small to bill
    a.ChargeTaxPct[2] = 10;
    a.ChargeDesc[4] = "Repair credit";
    // A negative charge is posted as a credit, with a negative tax of 10% of it: -25 and -2.5.
    a.ChargeAmount[4] = -25;
    a.ChargeTaxPct[4] = 10;
    a.ChargeDesc[5] = "Water";
    // With no tax rate, 30.333 is posted rounded to 30.33 with zero tax.
    a.ChargeAmount[5] = 30.333f;
    a.LateFeeApplies = "yes";
    a.LateFeeEveryDays = "7";
    a.LateFeeAmount = "5";
    a.PropertyMessage = "Thank you";
    // With MessageMode 1 a post clears the property message, as the expected record shows; mode 2
    // keeps it.
    a.MessageMode = 1;
    const PropertyRecord b = rented("B2", "T2");
    writeRecords<PropertyRecord>("Property.dat", {a, b});
    // B2's earlier line has to stay first and unchanged, because a post only appends.
    const HistoryRecord earlier = ledgerLine("B2", "T2", "01/02/2010", "Rent", 100, 10);
    writeRecords<HistoryRecord>("History.dat", {earlier});

    // 14 days at every 7 days makes 2 periods of 5, so the fee is 10, and 10% tax on it is 1.
    const LateFee fee = billing.recalculateLateFee(1, "14", "10", "CmdRecalculate_Click");
    const PostResult posted = billing.post(1, {2010, 2, 28}, fee, "cmdPost_Click");

    EXPECT_EQ(posted.outcome, Posting::Posted);
    EXPECT_TRUE(ui.messageTexts().empty());
    // The charge description is cut to the 30 characters of the line; the late fee is dated today.
    EXPECT_EQ(bytesOf("History.dat"),
              encoded({earlier, ledgerLine("A1", "T1", "28/02/2010", "Rent for March 2010, Flat Two,", 1200.5f, 120.05f),
                       ledgerLine("A1", "T1", "28/02/2010", "Repair credit", -25, -2.5f),
                       ledgerLine("A1", "T1", "28/02/2010", "Water", 30.33f, 0),
                       ledgerLine("A1", "T1", "01/03/2010", "Late Fee", 10, 1),
                       ledgerLine("A1", "T1", "28/02/2010", "..    Bill Processed")}));
    PropertyRecord billed = a;
    // Only the amounts and tax rates of slots 4 to 6 are zeroed; their descriptions stay in the
    // record.
    for (std::size_t k = 4; k <= 6; ++k) billed.ChargeAmount[k] = billed.ChargeTaxPct[k] = 0;
    billed.PropertyMessage = "";
    // The other property's record is left byte for byte as it was.
    EXPECT_EQ(bytesOf("Property.dat"), encodeRecord(billed) + encodeRecord(b));
}

TEST_F(BillingService_, APermanentMessageStaysAndAPropertyWithoutChargesPostsOnlyItsMarker) {
    PropertyRecord a = test::property("A1", "Flat Two", "T1");
    a.PropertyMessage = "Gas meter read on the 5th";
    a.MessageMode = 2;
    writeRecords<PropertyRecord>("Property.dat", {a});
    EXPECT_EQ(billing.post(1, {2010, 3, 1}, {}, "cmdPost_Click").outcome, Posting::Posted);
    // A property with no charges still gets its marker, so later balances start from this bill.
    EXPECT_EQ(bytesOf("History.dat"), encoded({ledgerLine("A1", "T1", "01/03/2010", "..    Bill Processed")}));
    EXPECT_EQ(bytesOf("Property.dat"), encodeRecord(a));
}

TEST_F(BillingService_, ASecondBillCarriesTheFirstAndOnlyThePermanentCharges) {
    PropertyRecord a = rented("A1", "T1");
    a.ChargeDesc[4] = "Keys";
    // Slot 4 is a one-time charge: it lies in the range a post zeroes.
    a.ChargeAmount[4] = 20;
    writeRecords<PropertyRecord>("Property.dat", {a});
    writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Sam Lee")});

    const BillSheet first = sheetOf(1, request());
    // rented() bills 110 in all, so the first sheet is 110 + 20 = 130.
    EXPECT_EQ(first.rows[3].net, "20.00");
    EXPECT_EQ(first.amountDue, "130.00");
    ASSERT_EQ(billing.post(1, {2010, 3, 1}, {}, "cmdPost_Click").outcome, Posting::Posted);

    const BillSheet second = sheetOf(1, request());
    EXPECT_EQ(second.rows[3].desc, "");
    EXPECT_EQ(second.rows[3].net, "");
    // The previous balance is the 130 posted by the first bill, and nothing has been paid since
    // it.
    EXPECT_EQ(second.previousBalance, "130.00");
    EXPECT_EQ(second.sincePaid, ".00");
    // 130 outstanding plus 110 of permanent charges gives 240.
    EXPECT_EQ(second.amountDue, "240.00");

    ASSERT_EQ(billing.post(1, {2010, 4, 1}, {}, "cmdPost_Click").outcome, Posting::Posted);
    // 3 lines from the first post (rent, keys, marker) and 2 from the second (rent, marker).
    const auto lines = ledgerLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].Description, "Rent");
    EXPECT_EQ(lines[4].Description, "..    Bill Processed");
    EXPECT_EQ(lines[4].EntryDate, "01/04/2010");
}

TEST_F(BillingService_, BalancesComeFromTheLastMarkerOrFromEveryLineWithoutOne) {
    writeRecords<PropertyRecord>("Property.dat", {rented("A1", "T1"), rented("B2", "T2")});
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A1", "T1", "01/01/2010", "Rent", 100, 10),
                                                ledgerLine("A1", "T1", "05/01/2010", "Receipt", 0, 0, 30),
                                                ledgerLine("B2", "T2", "01/01/2010", "Rent", 100, 10),
                                                ledgerLine("B2", "T2", "01/01/2010", "..    Bill Processed"),
                                                ledgerLine("B2", "T2", "09/01/2010", "Receipt", 0, 0, 99.5f)});
    // A1 has no marker yet, whatever stands last in the ledger.
    const BillSheet a = sheetOf(1, request());
    // A1 has no marker, so its balance counts every one of its lines: 100 + 10 tax - 30 paid = 80,
    // and 80 + 110 = 190 is due.
    EXPECT_EQ(a.previousBalance, "80.00");
    EXPECT_EQ(a.sincePaid, ".00");
    EXPECT_EQ(a.amountDue, "190.00");
    const BillSheet b = sheetOf(2, request());
    // B2's balance runs up to its marker (100 + 10 = 110); the 99.50 received after it counts as
    // paid since, so 110 - 99.50 + 110 = 120.50 is due.
    EXPECT_EQ(b.previousBalance, "110.00");
    EXPECT_EQ(b.sincePaid, "99.50");
    EXPECT_EQ(b.amountDue, "120.50");

    // Without "Apply Charges" only what is outstanding is due; posting still writes the charges.
    const BillSheet cleared = sheetOf(2, request({2010, 3, 1}, false));
    EXPECT_EQ(cleared.netCharges, "0");
    EXPECT_EQ(cleared.summaryTax, "0");
    // The table still shows the charges (net 100) while the summary leaves them out, so only 110 -
    // 99.50 = 10.50 is due.
    EXPECT_EQ(cleared.tableNetTotal, "100.00");
    EXPECT_EQ(cleared.amountDue, "10.50");
    billing.post(2, {2010, 3, 1}, {}, "cmdPost_Click");
    // The sixth line is the rent that the post appended after the five seeded lines.
    EXPECT_EQ(ledgerLines().at(5).Description, "Rent");
}

TEST_F(BillingService_, ApplyChargesTotalsTheSheetOnScreenAgainWithItsMessagesReadAfresh) {
    PropertyRecord a = rented("A1", "T1");
    a.PropertyMessage = "Old message";
    writeRecords<PropertyRecord>("Property.dat", {a});
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A1", "T1", "01/01/2010", "Rent", 40)});
    BillSheet s = sheetOf(1, request());
    // 40 owed plus 110 of charges gives 150.
    ASSERT_EQ(s.amountDue, "150.00");
    a.PropertyMessage = "New message";
    writeRecords<PropertyRecord>("Property.dat", {a});
    writeGlobalMessage(session.store, "Office closed at Easter");

    // retotal rereads both messages from the files, so the changes written after the sheet was
    // built show up.
    billing.retotal(1, s, false, "Check1_Click");
    EXPECT_EQ(s.netCharges, "0");
    EXPECT_EQ(s.amountDue, "40.00");
    EXPECT_EQ(s.propertyMessage, "New message");
    EXPECT_EQ(s.globalMessage, "Office closed at Easter");
    billing.retotal(1, s, true, "Check1_Click");
    EXPECT_EQ(s.amountDue, "150.00");
}

TEST_F(BillingService_, AnEmptyLedgerLeavesBothBalancesBlank) {
    writeRecords<PropertyRecord>("Property.dat", {rented("A1", "T1")});
    const BillSheet s = sheetOf(1, request());
    EXPECT_EQ(s.previousBalance, "");
    EXPECT_EQ(s.sincePaid, "");
    // With no ledger lines, both balance boxes stay blank instead of showing zero, and only the
    // 110 of charges is due.
    EXPECT_EQ(s.amountDue, "110.00");
}

TEST_F(BillingService_, TheSheetShowsTheHeadingTheTenantThePropertyAndTheMessages) {
    PropertyRecord a = rented("A1", "T1");
    a.Address1 = "2 Main Street";
    a.PaymentDue = "1st of the Month";
    a.PropertyMessage = "  Keys at the office  ";
    writeRecords<PropertyRecord>("Property.dat", {a, rented("B2", "NOBODY")});
    TenantRecord t = test::tenant("T1", "Sam Lee");
    t.Address1 = "PO Box 7";
    t.Address2 = "";
    t.Address3 = "Oak Harbor ";
    t.Postcode = " 98277";
    writeRecords<TenantRecord>("Tenant.dat", {t});
    writeGlobalMessage(session.store, " Happy holidays ");

    const Bill bill = billing.bill(1, request({2010, 2, 28}), "Form_Load");
    const BillSheet& s = bill.sheet;
    EXPECT_EQ(s.heading[0].text, "My Business Name (sample)");
    EXPECT_EQ(s.heading[0].font, "Arial");
    EXPECT_EQ(s.heading[0].size, 20);
    EXPECT_FALSE(s.heading[0].italic);
    EXPECT_EQ(s.heading[3].text, "ph: 333.679.2509. (sample)");
    EXPECT_EQ(s.title, "INVOICE");
    EXPECT_EQ(s.billDate, "28/02/2010");
    EXPECT_EQ(s.billingPeriod, "March  2010");
    // dueBy is padded with blanks: the 16 characters of the text become 20.
    EXPECT_EQ(s.dueBy, "1st of the Month    ");
    // A blank second address line stays blank; the third line and the postcode share the fourth
    // line.
    EXPECT_EQ(s.tenantLines, (std::array<std::string, 4>{"Sam Lee", "PO Box 7", "", "Oak Harbor   98277"}));
    EXPECT_EQ(s.propertyLines, (std::array<std::string, 3>{"A1", "Name of A1", "2 Main Street"}));
    EXPECT_EQ(s.globalMessage, "Happy holidays");
    // Both messages come back trimmed of their outer blanks.
    EXPECT_EQ(s.propertyMessage, "Keys at the office");
    EXPECT_TRUE(bill.tenantFound);
    EXPECT_TRUE(billing.hasTenant(1, "Form_Load"));

    const Bill unknown = billing.bill(2, request(), "Form_Load");
    EXPECT_FALSE(unknown.tenantFound);
    EXPECT_FALSE(billing.hasTenant(2, "Form_Load"));
    // When no tenant record matches, the four tenant lines come back empty.
    EXPECT_EQ(unknown.sheet.tenantLines, (std::array<std::string, 4>{}));
}

TEST_F(BillingService_, TheLateFeeBoxShowsOnlyForABalanceOwed) {
    struct Case {
        float owed;
        const char* applies;
        LateFeeBox box;
    };
    // The box shows only when money is owed and LateFeeApplies reads "yes"; a zero or credit
    // balance leaves the box as it was (Keep).
    const Case cases[] = {
        {50, "yes", LateFeeBox::Show},
        {50, "no", LateFeeBox::Hide},
        {50, "", LateFeeBox::Hide},
        {0, "yes", LateFeeBox::Keep},
        {-20, "yes", LateFeeBox::Keep},
    };
    for (const auto& c : cases) {
        PropertyRecord a = rented("A1", "T1");
        a.LateFeeApplies = c.applies;
        writeRecords<PropertyRecord>("Property.dat", {a});
        writeRecords<HistoryRecord>("History.dat", {ledgerLine("A1", "T1", "01/01/2010", "Rent", c.owed)});
        EXPECT_EQ(billing.bill(1, request(), "Form_Load").lateFeeBox, c.box) << c.owed << c.applies;
    }
}

TEST_F(BillingService_, APeriodicLateFeeWithoutItsDaysGivesNoFeeAndLogsTheError) {
    PropertyRecord a = rented("A1", "T1");
    a.LateFeeApplies = "yes";
    a.LateFeeEveryDays = "7";
    a.LateFeeAmount = "5";
    PropertyRecord b = a;
    b.PropertyId = "B2";
    b.LateFeeEveryDays = "0";
    b.LateFeeAmount = "25";
    writeRecords<PropertyRecord>("Property.dat", {a, b});

    const LateFee first = billing.recalculateLateFee(1, "10", "", "CmdRecalculate_Click");
    // 10 days at every 7 days makes 1 period of 5.
    EXPECT_EQ(first.row.net, "5.00");
    const LateFee none = billing.recalculateLateFee(2, "10", "", "CmdRecalculate_Click");
    // Every 0 days would divide by zero, so the error is logged and the result is no fee and an
    // empty row.
    EXPECT_EQ(none.fee, 0);
    EXPECT_EQ(none.row.desc, "");
    EXPECT_TRUE(logHas("BillsPostfrm_CmdRecalculate_Click"));
    EXPECT_TRUE(logHas("Division by zero"));
    EXPECT_EQ(sheetOf(2, request({2010, 3, 1}, true, none)).rows[6].total, "");

    billing.post(2, {2010, 3, 1}, none, "cmdPost_Click");
    // With no fee, the post writes only the rent and the marker.
    EXPECT_EQ(ledgerLines().size(), 2u);  // the rent and the marker
}

TEST_F(BillingService_, APropertyWithoutATenantCodePostsNothingAndClearsNothing) {
    // A tenant code of blanks counts as none, even though a tenant record with an empty code
    // exists.
    PropertyRecord a = rented("A1", "  ");
    a.ChargeAmount[4] = 20;
    a.PropertyMessage = "Once";
    writeRecords<PropertyRecord>("Property.dat", {a});
    writeRecords<TenantRecord>("Tenant.dat", {test::tenant("", "Blank code")});
    const std::string ledgerBefore = bytesOf("History.dat");
    const std::string propertyBefore = bytesOf("Property.dat");

    EXPECT_FALSE(billing.hasTenant(1, "Form_Load"));
    EXPECT_EQ(billing.post(1, {2010, 3, 1}, {}, "cmdPost_Click").outcome, Posting::NoTenantCode);
    EXPECT_EQ(bytesOf("History.dat"), ledgerBefore);
    EXPECT_EQ(bytesOf("Property.dat"), propertyBefore);
    EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(BillingService_, ABillThatWouldOverfillTheLedgerIsRefusedWhole) {
    PropertyRecord a = rented("A1", "T1");
    a.ChargeAmount[4] = 20;
    writeRecords<PropertyRecord>("Property.dat", {a});
    // Room for two more lines; the bill has three.
    std::string full;
    // 32765 records leave room for 2 more under the 32767 limit, so a bill of 3 lines (rent, key
    // charge, marker) does not fit.
    for (int i = 0; i < 32765; ++i) full += encodeRecord(ledgerLine("Z9", "T9", "01/01/2010", "Rent", 1));
    test::writeBytes(myBus("History.dat"), full);
    const std::string ledgerBefore = bytesOf("History.dat");
    const std::string propertyBefore = bytesOf("Property.dat");

    const PostResult posted = billing.post(1, {2010, 3, 1}, {}, "cmdPost_Click");

    EXPECT_EQ(posted.outcome, Posting::NotWritten);
    // The refusal is whole: no line is returned, and neither file changes.
    EXPECT_TRUE(posted.lines.empty());
    EXPECT_EQ(bytesOf("History.dat"), ledgerBefore);
    EXPECT_EQ(bytesOf("Property.dat"), propertyBefore);
    // What the billing screen tells the person.
    EXPECT_EQ(notPostedText(posted) + "\n" + posted.why,
              "The bill of property A1 was not posted; the ledger and the property are as they were.\n"
              "History.dat holds 32765 records and cannot take 3 more: it holds at most 32767. Nothing was written. "
              "Archive or remove old records first.");
}

}  // namespace
