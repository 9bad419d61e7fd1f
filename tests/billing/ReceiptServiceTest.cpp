/*
 * Exercises the receipt service against record files in the fixture's folder: the balance it
 * shows, the due-day and periodic late-fee rules, the fee and receipt lines it posts, and the
 * cases it refuses. Each test writes Tenant.dat, History.dat and Property.dat, then calls view,
 * recalculate or enter and compares History.dat byte for byte with encoded lines. The fixture's
 * constructor writes one tenant and the billed rent line before each test. setProperty must run
 * before the service is asked about A1, since the rule it reads comes only from Property.dat.
 */
#include <gtest/gtest.h>

#include "billing/BillingFixture.h"
#include "billing/ReceiptEntering.h"
#include "billing/ReceiptService.h"
#include "core/files/RecordStore.h"
#include "core/files/TextFile.h"

using namespace kestrane;
using test::ledgerLine;

namespace {

// Each test starts from one tenant, T1, and a ledger holding only the billed rent of 100 with tax
// 10, so A1 owes 110.
class ReceiptService_ : public test::BillingFixture {
protected:
    ReceiptService_() {
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Ann Smith")});
        writeRecords<HistoryRecord>("History.dat", {billed});
    }

    // everyDays chooses the periodic rule and dueDay the due-day rule; with both empty the
    // late-fee box is not shown, even though the fee is enabled.
    void setProperty(const std::string& everyDays, const std::string& amount, const std::string& dueDay = "") {
        PropertyRecord p = test::property("A1", "Flat Two", "T1");
        p.LateFeeApplies = "yes";
        p.LateFeeEnabled = -1;
        p.LateFeeEveryDays = everyDays;
        p.LateFeeAmount = amount;
        p.LateFeeDueDay = dueDay;
        writeRecords<PropertyRecord>("Property.dat", {p});
    }
    // The clock is set to 9:00 on the given day of March 2010; the due-day rule reads it.
    void setToday(int day) { clock.set(DateTime{Date{2010, 3, day}, 9, 0, 0}); }

    // "Enter Receipt" as the window does it with the fee it shows.
    ReceiptResult enter(ReceiptEntry e, bool print = false) {
        // Every receipt is for A1 and, unless the case gives one, dated 20/03/2010, the date
        // posted() expects.
        e.propertyId = "A1";
        if (!e.date) e.date = Date{2010, 3, 20};
        return enterReceipt(receipts, service, e, print, "cmdProcess_Click");
    }
    // The expected ledger line of a posted receipt or fee: dated 20/03/2010, with the reference
    // and a filler of "0".
    static HistoryRecord posted(const std::string& desc, float charges, float tax, float receipts, const std::string& ref) {
        HistoryRecord r = ledgerLine("A1", "T1", "20/03/2010", desc, charges, tax, receipts);
        r.Ref = ref;
        r.Filler = "0";
        return r;
    }

    const HistoryRecord billed = ledgerLine("A1", "T1", "01/03/2010", "Rent", 100, 10);
    Window receipts{app, "ReceiptsFrm"};
    // The service is built from the receipts window, so messages and log entries name that window.
    ReceiptService service{receiptServiceOf(receipts)};
};

TEST_F(ReceiptService_, TheBalanceIsRoundedToCentsAfterEachLineOfTheProperty) {
    // Only A1's lines count, " A1 " trimmed included, and B2's 900 is skipped. Rounding after each
    // line gives 0.005 to 0.01, then 0.01 + 0.005 = 0.015 to 0.02, then 0.02 - 12.30 = -12.28.
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A1 ", "T1", "01/03/2010", "Water", 0.005f),
                                                ledgerLine("B2", "T2", "01/03/2010", "Rent", 900),
                                                ledgerLine("A1", "T1", "02/03/2010", "Water", 0.005f),
                                                ledgerLine("A1", "T1", "03/03/2010", "Receipt", 0, 0, 12.3f)});
    setProperty("", "");
    const ReceiptView v = service.view("A1", "0");
    // Unrounded the sum would be 0.01 - 12.30.
    EXPECT_EQ(v.balance, "-12.28");
    EXPECT_EQ(v.tenantName, "Ann Smith");
    EXPECT_FALSE(v.lateFeeBox);
}

TEST_F(ReceiptService_, TheDueDayRuleChargesFromTheDueDayOn) {
    struct Case {
        int today;
        std::string label;
        std::string fee;
        std::size_t linesPosted;
    };
    // The fee is due from the 15th: on the 14th no label, no tax box, a fee of "0" and only the
    // receipt line; on the 15th the past-due label, 25.00 and a fee line before the receipt, taxed
    // 2.50 at 10%.
    for (const Case& c : {Case{14, "", "0", 1}, Case{15, receipt::PastDueLabel, "25.00", 2}}) {
        SCOPED_TRACE(c.today);
        // The ledger is rewritten in each pass so the second case starts again from the billed
        // line alone.
        writeRecords<HistoryRecord>("History.dat", {billed});
        setProperty("", "25", "15th.");
        setToday(c.today);
        const ReceiptView v = service.view("A1", "0");
        EXPECT_TRUE(v.lateFeeBox);
        EXPECT_FALSE(v.periodicRule);
        EXPECT_EQ(v.daysLateLabel, c.label);
        EXPECT_EQ(v.taxBox, !c.label.empty());
        EXPECT_EQ(v.feeShown, c.fee);
        const auto r = enter({.amount = "110", .taxRatePct = "10", .feeShown = v.feeShown});
        EXPECT_EQ(r.outcome, ReceiptOutcome::Posted);
        ASSERT_EQ(r.lines.size(), c.linesPosted);
        if (c.linesPosted == 2) {
            EXPECT_EQ(r.lines[0].Charges, 25);
            EXPECT_EQ(r.lines[0].Tax, 2.5f);
        }
        EXPECT_EQ(ledgerLines().size(), 1 + c.linesPosted);
    }
}

TEST_F(ReceiptService_, ThePeriodicRuleChargesEveryWholePeriodAndPostsTheFeeThenTheReceipt) {
    setProperty("7", "5");
    const ReceiptView v = service.view("A1", "0");
    EXPECT_TRUE(v.periodicRule);
    EXPECT_EQ(v.daysLateLabel, receipt::DaysLateLabel);
    EXPECT_EQ(v.feeShown, "0");
    // Ten days late under a 7-day rule is one whole period: 5, plus 10% tax 0.50, gives 5.50.
    const std::string fee = service.recalculate("A1", "10", "10");
    EXPECT_EQ(fee, "5.50");
    EXPECT_EQ(service.view("A1", fee).feeShown, "5.50");  // kept when the property is shown again

    enter({.amount = "10.125", .reference = "chq 12", .daysLate = "10", .taxRatePct = "10", .feeShown = fee});
    // The fee line comes before the receipt and both keep the reference; 10.125 is stored as
    // 10.13, leaving 110 + 5.50 - 10.13 = 105.37.
    EXPECT_EQ(bytesOf("History.dat"), encoded({billed, posted("Late Fee", 5, 0.5f, 0, "chq 12"),
                                               posted("Receipt", 0, 0, 10.13f, "chq 12")}));
    EXPECT_EQ(service.view("A1", "0").balance, "105.37");
}

TEST_F(ReceiptService_, NoDaysLateMeanNoFeeNotARefusal) {
    setProperty("7", "5");
    // Zero days late gives a fee of "0", and the receipt posts alone without a message about Days
    // Late.
    const std::string fee = service.recalculate("A1", "0", "10");
    EXPECT_EQ(fee, "0");
    const auto r = enter({.amount = "50", .daysLate = "0", .taxRatePct = "10", .feeShown = fee});
    EXPECT_EQ(r.outcome, ReceiptOutcome::Posted);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].Description, "Receipt");
    EXPECT_TRUE(ui.messageTexts().empty() || ui.messageTexts().back().find("Days Late") == std::string::npos);
}

TEST_F(ReceiptService_, APeriodicRuleOfNoDaysChargesNothingAndLogsTheError) {
    setProperty("0", "5");
    // A period of zero days makes recalculate throw, and the error is logged under the window's
    // handler.
    EXPECT_THROW(service.recalculate("A1", "10", "10"), FileError);
    // A fee still shown from another property is not posted for this one.
    const auto r = enter({.amount = "50", .daysLate = "10", .taxRatePct = "10", .feeShown = "5.50"});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].Description, "Receipt");
    EXPECT_TRUE(logHas("ReceiptsFrm_cmdProcess_Click"));
    EXPECT_TRUE(logHas("Division by zero"));
}

// A date before 2000 gives error 0 and a missing date error 13, the message text that precedes the
// file error; 1 January 2000 is the first date accepted.
TEST_F(ReceiptService_, AReceiptDateOutOfRangeOrUnreadableIsRefusedAndNothingIsWritten) {
    setProperty("", "");
    struct Case {
        std::optional<Date> date;
        std::string message;
    };
    for (const Case& c : {Case{Date{1999, 12, 31}, "Error # 0. Possibly illegal Date format."},
                          Case{std::nullopt, "Error # 13. Possibly illegal Date format."}}) {
        // Cleared in each pass so each case sees only its own message.
        ui.messages.asked.clear();
        ReceiptEntry e{.propertyId = "A1", .date = c.date, .amount = "50"};
        EXPECT_EQ(postReceipt(receipts, service, e, "cmdProcess_Click").outcome, ReceiptOutcome::Refused);
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
    }
    EXPECT_FALSE(receiptDateError(Date{2000, 1, 1}));
    EXPECT_EQ(bytesOf("History.dat"), encoded({billed}));
}

// With posting at once turned off nothing reaches the ledger, but asking to print still stores
// AlwaysPrintReceipts as "yes".
TEST_F(ReceiptService_, WithoutPostingAtOnceNothingIsWrittenToTheLedgerButThePrintChoiceIsKept) {
    setProperty("", "");
    changeLandlord([](LandlordRecord& r) { r.PostReceiptsNow = "no"; });
    EXPECT_EQ(enter({.amount = "50"}, true).outcome, ReceiptOutcome::NotPosting);
    EXPECT_EQ(bytesOf("History.dat"), encoded({billed}));
    EXPECT_EQ(storedLandlord().AlwaysPrintReceipts, "yes");
    EXPECT_EQ(storedLandlord().PostReceiptsNow, "no");
    EXPECT_TRUE(service.alwaysPrint());
}

TEST_F(ReceiptService_, AZeroAmountStillPostsAReceiptLine) {
    setProperty("", "");
    // An empty amount is read as zero and still posts a receipt line.
    enter({.amount = ""});
    EXPECT_EQ(bytesOf("History.dat"), encoded({billed, posted("Receipt", 0, 0, 0, "")}));
}

TEST_F(ReceiptService_, LongReferencesAreStoredCutToSixteenCharacters) {
    setProperty("", "25", "1st.");
    const std::string ref = "  Chèque 1234567890123 ";
    // The fee line keeps the leading spaces and takes the first 16 characters as typed; the
    // receipt line trims first, then cuts to 16.
    enter({.amount = "110", .reference = ref, .feeShown = "25.00"});
    // The late-fee line keeps the reference as typed, the receipt line trims it first.
    EXPECT_EQ(bytesOf("History.dat"), encoded({billed, posted("Late Fee", 25, 0, 0, "  Chèque 1234567"),
                                               posted("Receipt", 0, 0, 110, "Chèque 123456789")}));
}

TEST_F(ReceiptService_, ThePropertyListIsSortedAndNothingIsShownWithoutTenants) {
    // Ids are trimmed before sorting, so " A1" lists as "A1". With no tenants the property is not
    // shown and entering only says there is nothing to post.
    writeRecords<PropertyRecord>("Property.dat", {test::property("B2", "b"), test::property(" A1", "a")});
    EXPECT_EQ(service.propertyIds(), (std::vector<std::string>{"A1", "B2"}));
    writeRecords<TenantRecord>("Tenant.dat", {});
    EXPECT_FALSE(service.view("A1", "0").shown);
    enter({.amount = "5"});
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{receipt::NothingToPost});
    EXPECT_EQ(bytesOf("History.dat"), encoded({billed}));
}

TEST_F(ReceiptService_, AReceiptOnAFullLedgerSaysWhatCanMakeRoom) {
    setProperty("", "");
    // A ledger already at kMaxRecords lines; the advice differs when history.old is full too and
    // cannot take archived lines.
    const std::string full = std::string(static_cast<std::size_t>(kMaxRecords) * HistoryRecord::kSize, ' ');
    struct Case {
        std::size_t archived;  // lines in history.old
        std::string advice;
    };
    for (const Case& c : {Case{10, "Archive or remove old records first."},
                          Case{static_cast<std::size_t>(kMaxRecords),
                               "Its archive history.old is full too (32767 records), so no line can be sent to it: move "
                               "history.old out of the company's folder and keep it elsewhere (a new archive then "
                               "starts), or remove old lines first."}}) {
        test::writeBytes(myBus("History.dat"), full);
        test::writeBytes(myBus("history.old"), std::string(c.archived * HistoryRecord::kSize, ' '));
        ui.messages.asked.clear();
        EXPECT_EQ(enter({.amount = "50"}).outcome, ReceiptOutcome::NotWritten);
        EXPECT_EQ(ui.messageTexts(),
                  std::vector<std::string>{"The receipt was not posted; the ledger is as it was.\n"
                                           "History.dat already holds 32767 records, the most it can hold. Nothing was "
                                           "written. " + c.advice});
        // A refused receipt leaves the file at its full size, with no partial line appended.
        EXPECT_EQ(bytesOf("History.dat").size(), full.size());
    }
}

}  // namespace
