// The receipts window from the main window's "Receipts" button: a receipt entered with its late
// fee, posted and printed one or two to a page.
#include <gtest/gtest.h>

#include "app/WindowTypes.h"
#include "billing/ReceiptsFrm.h"
#include "core/files/TextFile.h"
#include "core/platform/FileFaults.h"
#include "core/records/HistoryRecord.h"
#include "core/records/TenantRecord.h"
#include "print/RecordingSurface.h"
#include "support/LedgerLines.h"
#include "support/Records.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

// Each test starts with FLAT2 under a 7-day periodic fee of 5, tenant T1 and a rent of 400 on the
// ledger, plus A1 for T2.
class ReceiptsWindow : public test::SubsystemFixture {
protected:
    ReceiptsWindow() : SubsystemFixture({addBillingWindows}) {}
    void SetUp() override {
        SubsystemFixture::SetUp();
        PropertyRecord flat = property("FLAT2", "Flat Two", "T1");
        flat.LateFeeApplies = "yes";
        flat.LateFeeEnabled = -1;
        flat.LateFeeEveryDays = "7";
        flat.LateFeeAmount = "5";
        writeRecords<PropertyRecord>("Property.dat", {flat, property("A1", "House A", "T2")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Jo Smith"), test::tenant("T2", "Sam Lee")});
        writeRecords<HistoryRecord>("History.dat", {test::ledgerLine("FLAT2", "T1", "01/03/2010", "Rent", 400)});
    }
    // Clicks "Receipts"; `person` plays the person in the receipts window.
    void receipts(std::function<void(ReceiptsFrm&)> person) {
        auto& w = open();
        // The handler is registered before the click because clicking opens the window modally and
        // runs the person inside it.
        ui.onModal<ReceiptsFrm>("ReceiptsFrm", std::move(person));
        w.menus.receiptsButton.click();
    }
    std::vector<HistoryRecord> ledger() {
        const std::string bytes = test::readBytes(myBus("History.dat"));
        std::vector<HistoryRecord> lines;
        // Reads whole records only; bytes short of a full record at the end are ignored.
        for (std::size_t at = 0; at + HistoryRecord::kSize <= bytes.size(); at += HistoryRecord::kSize)
            lines.push_back(decodeRecord<HistoryRecord>(std::string_view(bytes).substr(at, HistoryRecord::kSize)));
        return lines;
    }

    // True when any line of KT.log contains the text.
    bool logHas(const std::string& text) {
        for (const auto& l : textfile::readLines(dir / "KT.log"))
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Flat Two charges its late fee under the due-day rule, due on the 1st: on 1 March it is due.
    void dueOnTheFirst() {
        PropertyRecord flat = property("FLAT2", "Flat Two", "T1");
        flat.LateFeeApplies = "yes";
        flat.LateFeeEnabled = -1;
        flat.LateFeeAmount = "5";
        flat.LateFeeDueDay = "1st.";
        writeRecords<PropertyRecord>("Property.dat", {flat, property("A1", "House A", "T2")});
    }
    // A printer choice that writes to the given PDF path.
    static forms::PrinterChoice pdf(const std::string& path) { return forms::PrinterChoice{"", 1, path}; }
};

}  // namespace

TEST_F(ReceiptsWindow, AReceiptWithItsPeriodicLateFeeIsPostedFeeFirst) {
    bool shown = false;
    receipts([&](ReceiptsFrm& r) {
        shown = true;
        EXPECT_EQ(r.caption(), "Receipts");
        EXPECT_EQ(r.propertyLabel.caption(), "Select Property");
        EXPECT_EQ(r.property.text(), "A1");  // sorted
        // The list is sorted, A1 first, so index 1 is FLAT2. The amount defaults to the balance of
        // 400.
        r.property.userSelect(1);
        EXPECT_EQ(r.receivedFrom.caption(), "Jo Smith");
        EXPECT_EQ(r.balance.text(), "400.00");
        EXPECT_EQ(r.amount.text(), "400.00");
        EXPECT_TRUE(r.lateFeeFrame.visible());
        r.daysLate.setTextFromUser("10");
        EXPECT_TRUE(r.recalculateButton.visible());
        r.tax.setTextFromUser("10");
        r.recalculateButton.click();
        // Ten days under the 7-day rule is one period: 5 plus 10% tax is 5.50.
        EXPECT_EQ(r.fee.caption(), "5.50");
        r.reference.setTextFromUser("Cheque 1234567890123");
        r.enterButton.click();
        EXPECT_EQ(r.fee.caption(), "0");
        EXPECT_EQ(r.balance.text(), "5.50");  // 400 + 5.00 + 0.50 - 400
        r.exitButton.click();
    });
    EXPECT_TRUE(shown);
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(trimmed(lines[1].Description), "Late Fee");
    EXPECT_FLOAT_EQ(lines[1].Charges, 5.0f);
    EXPECT_FLOAT_EQ(lines[1].Tax, 0.5f);
    EXPECT_EQ(trimmed(lines[2].Description), "Receipt");
    EXPECT_FLOAT_EQ(lines[2].Receipts, 400.0f);
    // The reference is cut to 16 characters: "Cheque " and nine digits.
    EXPECT_EQ(trimmed(lines[2].Ref), "Cheque 123456789");
}

// No properties gives a message and no window; with ProtectReceipts set and a password in force,
// access is refused.
TEST_F(ReceiptsWindow, TheWindowIsGuardedAndNeedsAProperty) {
    writeRecords<PropertyRecord>("Property.dat", {});
    auto& w = open();
    w.menus.receiptsButton.click();
    EXPECT_EQ(ui.messageTexts().back(), "No Properties on file");
    changeLandlord([](LandlordRecord& r) { r.ProtectReceipts = -1; });
    session.password.inForce = true;
    w.menus.receiptsButton.click();
    EXPECT_EQ(ui.messageTexts().back(), "Access Denied - PassWord Protected");
}

// Two to a page: the first receipt waits, the second completes a pair but its dialog is cancelled
// so the pair stays queued, the third sends that pair out and waits, and closing the window prints
// it. Every receipt is posted all the same: rent plus three.
TEST_F(ReceiptsWindow, TwoToAPageWaitForAPairAndNoneIsLostWhenThePrinterDialogIsCancelled) {
    changeLandlord([](LandlordRecord& r) { r.AlwaysPrintReceipts = "yes"; });
    receipts([&](ReceiptsFrm& r) {
        EXPECT_EQ(r.printReceipts.value(), forms::CheckBox::Checked);
        r.printTwoPerPage.click();
        r.amount.setTextFromUser("10");
        r.enterButton.click();
        EXPECT_EQ(printers.pages(), 0);  // waiting for its pair
        ui.printers.answers.push_back(std::nullopt);  // the dialog of the first page is cancelled
        r.amount.setTextFromUser("20");
        r.enterButton.click();
        EXPECT_EQ(printers.pages(), 0);
        ui.printers.answers.push_back(forms::PrinterChoice{});  // chosen the next time
        r.amount.setTextFromUser("30");
        r.enterButton.click();  // the waiting pair goes out; the third waits
        EXPECT_EQ(printers.pages(), 1);
        r.exitButton.click();  // and is printed when the window closes
    });
    EXPECT_EQ(printers.pages(), 2);
    EXPECT_EQ(ledger().size(), 4u);
}

// A 1999 date is refused and, with posting at once off, entering writes nothing either.
TEST_F(ReceiptsWindow, ADateBefore2000IsRefusedAndWithoutPostingAtOnceNothingIsWritten) {
    const std::string before = test::readBytes(myBus("History.dat"));
    receipts([&](ReceiptsFrm& r) {
        r.date.setValue(Date{1999, 12, 31});
        r.enterButton.click();
        EXPECT_EQ(ui.messageTexts().back(), "Error # 0. Possibly illegal Date format.");
        r.exitButton.click();
    });
    EXPECT_EQ(test::readBytes(myBus("History.dat")), before);
    changeLandlord([](LandlordRecord& r) { r.PostReceiptsNow = "no"; });
    receipts([&](ReceiptsFrm& r) {
        r.enterButton.click();
        r.exitButton.click();
    });
    EXPECT_EQ(test::readBytes(myBus("History.dat")), before);
}

TEST_F(ReceiptsWindow, AnAmountIsReadWholeOrRefused) {
    receipts([&](ReceiptsFrm& r) {
        r.property.userSelect(1);
        // "1,320.00" is read whole as 1320; "12abc" is refused with a message naming the Amount
        // box, so only one receipt is posted.
        r.amount.setTextFromUser("1,320.00");
        r.enterButton.click();
        r.amount.setTextFromUser("12abc");
        r.enterButton.click();
        EXPECT_NE(ui.messageTexts().back().find("\"Amount\""), std::string::npos);
        r.exitButton.click();
    });
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1].Receipts, 1320.0f);
}

TEST_F(ReceiptsWindow, DaysLateThatAreNotAWholeNumberAreRefused) {
    const std::string before = test::readBytes(myBus("History.dat"));
    receipts([&](ReceiptsFrm& r) {
        r.property.userSelect(1);
        // "ten" is refused both when recalculating and when entering; the fee stays 0 and the
        // ledger is unchanged.
        r.daysLate.setTextFromUser("ten");
        r.recalculateButton.click();
        EXPECT_NE(ui.messageTexts().back().find("\"Days Late ?\""), std::string::npos);
        EXPECT_EQ(r.fee.caption(), "0");
        r.enterButton.click();
        EXPECT_NE(ui.messageTexts().back().find("\"Days Late ?\""), std::string::npos);
        r.exitButton.click();
    });
    EXPECT_EQ(test::readBytes(myBus("History.dat")), before);
}

TEST_F(ReceiptsWindow, TheLateFeeIsChargedOnceAndASecondReceiptCarriesNone) {
    dueOnTheFirst();
    receipts([&](ReceiptsFrm& r) {
        r.property.userSelect(1);
        EXPECT_TRUE(r.lateFeeFrame.visible());
        // Due on the 1st, the fee shows as soon as FLAT2 is chosen; after the first receipt the
        // frame is hidden and the fee reset, so the second receipt carries none.
        EXPECT_EQ(r.fee.caption(), "5.00");
        r.amount.setTextFromUser("100");
        r.enterButton.click();
        EXPECT_FALSE(r.lateFeeFrame.visible());
        EXPECT_EQ(r.fee.caption(), "0");
        r.enterButton.click();  // a second receipt of the same amount
        EXPECT_FALSE(r.lateFeeFrame.visible());
        r.exitButton.click();
    });
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 4u);  // the rent, one late fee and two receipts
    EXPECT_EQ(trimmed(lines[1].Description), "Late Fee");
    EXPECT_EQ(trimmed(lines[2].Description), "Receipt");
    EXPECT_EQ(trimmed(lines[3].Description), "Receipt");
}

// Choosing another property clears the reference and the paid-to date typed for the first one.
TEST_F(ReceiptsWindow, ChoosingAPropertyClearsTheReferenceAndThePaidToDate) {
    receipts([&](ReceiptsFrm& r) {
        r.property.userSelect(1);
        r.reference.setTextFromUser("BACS 1001");
        r.paidTo.setTextFromUser("31/03/2010");
        r.property.userSelect(0);
        EXPECT_EQ(r.reference.text(), "");
        EXPECT_EQ(r.paidTo.text(), "");
        r.exitButton.click();
    });
}

TEST_F(ReceiptsWindow, AReceiptTheFullLedgerCouldNotTakeIsNotPrintedAndThePersonIsToldWhy) {
    changeLandlord([](LandlordRecord& r) { r.AlwaysPrintReceipts = "yes"; });
    const HistoryRecord other = test::ledgerLine("Z9", "", "", "Rent", 1);
    std::string full = test::readBytes(myBus("History.dat"));
    // The rent line plus 32766 others fills the ledger to 32767 records, so the receipt is
    // refused; it is then not printed, no output is opened and the balance stays 400.
    for (int i = 1; i < 32767; ++i) full += encodeRecord(other);
    test::writeBytes(myBus("History.dat"), full);
    ui.printers.answers.push_back(pdf("receipts.pdf"));
    receipts([&](ReceiptsFrm& r) {
        r.property.userSelect(1);
        r.amount.setTextFromUser("100");
        r.enterButton.click();
        EXPECT_EQ(ui.messageTexts().back(), "The receipt was not printed, as it was not posted to the ledger.");
        EXPECT_EQ(r.balance.text(), "400.00");
        r.exitButton.click();
    });
    EXPECT_TRUE(printers.targets.empty());
    EXPECT_EQ(printers.pages(), 0);
}

// The printer dialog is asked once per opening of the window, and receipts printed alone and two
// to a page go to the same output: one page for the first, one for the pair.
TEST_F(ReceiptsWindow, EveryReceiptPrintedWhileTheWindowIsOpenGoesIntoOneOutput) {
    changeLandlord([](LandlordRecord& r) { r.AlwaysPrintReceipts = "yes"; });
    ui.printers.answers.push_back(pdf("receipts.pdf"));
    receipts([&](ReceiptsFrm& r) {
        r.printOne.click();
        r.property.userSelect(1);
        r.amount.setTextFromUser("10");
        r.enterButton.click();
        EXPECT_EQ(printers.pages(), 1);
        r.printTwoPerPage.click();
        r.amount.setTextFromUser("20");
        r.enterButton.click();
        r.amount.setTextFromUser("30");
        r.enterButton.click();
        EXPECT_EQ(printers.pages(), 2);
        r.exitButton.click();
    });
    EXPECT_EQ(ui.printers.asked.size(), 1u);  // the dialog once, for the first receipt
    ASSERT_EQ(printers.targets.size(), 1u);
    EXPECT_EQ(printers.targets[0].pdfPath, "receipts.pdf");
    const auto texts = printers.texts(0);
    for (const char* amount : {"10", "20", "30"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), amount), texts.end()) << amount;

    // The next opening of the window is a session of its own: the dialog is shown again.
    ui.printers.answers.push_back(pdf("more.pdf"));
    receipts([&](ReceiptsFrm& r) {
        r.printOne.click();
        r.enterButton.click();
        r.exitButton.click();
    });
    EXPECT_EQ(ui.printers.asked.size(), 2u);
    ASSERT_EQ(printers.targets.size(), 2u);
    EXPECT_EQ(printers.targets[1].pdfPath, "more.pdf");
    EXPECT_EQ(printers.pages(), 3);
}

// A cancelled dialog is logged and prints nothing, but the receipt is still posted.
TEST_F(ReceiptsWindow, ACancelledPrinterDialogIsLoggedAndPrintsNothing) {
    changeLandlord([](LandlordRecord& r) { r.AlwaysPrintReceipts = "yes"; });
    ui.printers.answers.push_back(std::nullopt);
    receipts([&](ReceiptsFrm& r) {
        r.printOne.click();
        r.enterButton.click();
        r.exitButton.click();
    });
    EXPECT_EQ(ui.printers.asked.size(), 1u);
    EXPECT_TRUE(printers.targets.empty());
    EXPECT_TRUE(logHas("The printer dialog was cancelled"));
    EXPECT_EQ(ledger().size(), 2u);  // the receipt is entered all the same
}

// A character the data files cannot store and a line break are refused with their own messages and
// nothing written; "€ café" is accepted.
TEST_F(ReceiptsWindow, AReferenceTheLedgerCannotHoldIsRefusedAndNothingIsPosted) {
    const std::string before = test::readBytes(myBus("History.dat"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Przelew \u0141", "The box \"Reference\" holds \"\u0141\" (U+0141), a character the data files cannot store. "
                           "Type it another way or leave it out. Nothing was saved."},
        {"Cheque\r\n12", "The box \"Reference\" holds a line break, but it takes one line only. Nothing was saved."},
    };
    receipts([&](ReceiptsFrm& r) {
        r.property.userSelect(1);
        for (const auto& [reference, message] : cases) {
            ui.messages.asked.clear();
            r.reference.setTextFromUser(reference);
            r.enterButton.click();
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{message});
            EXPECT_EQ(test::readBytes(myBus("History.dat")), before);
        }
        r.reference.setTextFromUser("\u20AC caf\u00E9");
        r.enterButton.click();
        r.exitButton.click();
    });
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].Ref, "\u20AC caf\u00E9");
    // Each character is stored as one byte, and the reference starts 80 bytes into the second
    // record.
    EXPECT_EQ(test::readBytes(myBus("History.dat")).find("\x80 caf\xE9"), HistoryRecord::kSize + 80);
}

// After a receipt the window shows the property and prints the receipt from one reading of the
// tenants, the property and the whole ledger.
TEST_F(ReceiptsWindow, AReceiptIsShownAndPrintedFromOneReadingOfItsFiles) {
    using fsys::reads::bytesFrom;
    changeLandlord([](LandlordRecord& r) { r.AlwaysPrintReceipts = "yes"; });
    ui.printers.answers.push_back(pdf("receipts.pdf"));
    // Byte counts read from each file are tallied while the property is shown and again while the
    // receipt is entered.
    std::uintmax_t showTenants = 0, showProperty = 0, enterTenants = 0, enterProperty = 0, enterLedger = 0;
    receipts([&](ReceiptsFrm& r) {
        r.printOne.click();
        fsys::reads::tally();
        r.property.userSelect(1);
        showTenants = bytesFrom("Tenant.dat");
        showProperty = bytesFrom("Property.dat");
        r.amount.setTextFromUser("10");
        fsys::reads::tally();
        r.enterButton.click();
        enterTenants = bytesFrom("Tenant.dat");
        enterProperty = bytesFrom("Property.dat");
        enterLedger = bytesFrom("History.dat");
        fsys::reads::stop();
        // The balance shown and printed is 400 - 10 = 390.00.
        EXPECT_EQ(r.balance.text(), "390.00");
        r.exitButton.click();
    });
    const auto texts = printers.texts(0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "390.00"), texts.end());
    EXPECT_GT(showTenants, 0u);
    EXPECT_EQ(enterTenants, showTenants);
    // The property is looked up once to post the receipt and once to show it.
    EXPECT_EQ(enterProperty, 2 * showProperty);
    // Entering reads the tenants as many bytes as showing did, and the ledger exactly once, its
    // whole size after the receipt.
    EXPECT_EQ(enterLedger, test::readBytes(myBus("History.dat")).size());
}
