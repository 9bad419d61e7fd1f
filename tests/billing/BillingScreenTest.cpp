// A billing run from the main window's "Billing" button: the selection window, the ledger
// notice, the billing screen in the view mode, and the runs that print or post every bill.
#include <gtest/gtest.h>

#include "app/WindowTypes.h"
#include "billing/BillsPostfrm.h"
#include "billing/BillsSelectHowToFrm.h"
#include "billing/UpdatingLedgerInfoFrm.h"
#include "core/records/HistoryRecord.h"
#include "core/records/TenantRecord.h"
#include "print/RecordingSurface.h"
#include "support/LedgerLines.h"
#include "support/Records.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

// Every billing screen test starts from the same seeded files: three properties, two tenants and
// an empty ledger.
class BillingScreen : public test::SubsystemFixture {
protected:
    // The base fixture is given addBillingWindows, so the billing windows can be opened from the
    // main window.
    BillingScreen() : SubsystemFixture({addBillingWindows}) {}
    void SetUp() override {
        SubsystemFixture::SetUp();
        // Slot 4 lies in slots 4 to 6, which a post zeroes, so the key cut is billed once only:
        // the first bill comes to 1000 + 25 = 1025, and later ones carry the rent alone.
        PropertyRecord first = property("HOUSE1", "One House", "T1");
        first.ChargeDesc[1] = "Rent";
        first.ChargeAmount[1] = 1000;
        first.ChargeDesc[4] = "Key cut";
        first.ChargeAmount[4] = 25;
        PropertyRecord second = property("FLAT2", "Flat Two", "T2");
        second.ChargeDesc[1] = "Rent";
        second.ChargeAmount[1] = 500;
        // The tenant code has no tenant record, so runs print and post nothing for this shop:
        // print-all ends 2 bills, and a posting run adds 5 lines (rent, key cut and marker, then
        // rent and marker).
        PropertyRecord empty = property("SHOP3", "Shop Three", "NOBODY");
        writeRecords<PropertyRecord>("Property.dat", {first, second, empty});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Jo Smith"), test::tenant("T2", "Sam Lee")});
        // The ledger starts empty, so ledgerLines() counts only what a test posts.
        writeRecords<HistoryRecord>("History.dat", {});
    }
    // Clicks "Billing" with the mode chosen; `onScreen` plays the person on the billing screen.
    void bill(BillingMode mode, std::function<void(BillsPostfrm&)> onScreen = {}) {
        // Each window is modal, so every handler has to be queued before the click at the end of
        // this method, which returns only once the run is over.
        auto& w = open();
        // modes is indexed by the BillingMode value cast to int, so ticking that option picks the
        // run before Proceed is clicked.
        ui.onModal<BillsSelectHowToFrm>("BillsSelectHowToFrm", [mode](BillsSelectHowToFrm& s) {
            s.modes[static_cast<int>(mode)].setValue(true);
            s.proceedButton.click();
        });
        ui.onModal<UpdatingLedgerInfoFrm>("UpdatingLedgerInfoFrm", [](UpdatingLedgerInfoFrm& n) { n.okButton.click(); });
        // Callers that run without the billing screen pass no handler, and then none is queued.
        if (onScreen) ui.onModal<BillsPostfrm>("BillsPostfrm", std::move(onScreen));
        w.menus.billingButton.click();
    }
    // Ledger records have the fixed size HistoryRecord::kSize, so the file size divided by it
    // gives the count. For example, 3 * kSize bytes gives 3.
    std::size_t ledgerLines() { return test::readBytes(myBus("History.dat")).size() / HistoryRecord::kSize; }
};

}  // namespace

// The selection window proposes a period from the landlord's ChargedBy setting, and refuses to
// load while billing is protected and a password is in force.
TEST_F(BillingScreen, TheSelectionWindowProposesTheNextMonthAndIsGuarded) {
    // When the landlord charges by the month, the period is a month name and a year with two
    // blanks between them, and the option at index 2 is ticked.
    changeLandlord([](LandlordRecord& r) { r.ChargedBy = "Month"; });
    auto& select = app.window<BillsSelectHowToFrm>();
    select.show();
    EXPECT_EQ(select.caption(), "Select Process");
    EXPECT_EQ(select.period.text(), "April  2010");
    EXPECT_TRUE(select.modes[2].value());
    // The window is unloaded so that the next show() loads it again and reads the changed landlord
    // record.
    select.unload();

    changeLandlord([](LandlordRecord& r) {
        r.ChargedBy = "Week";
        // ProtectBilling set to -1, together with the password in force at the next line, keeps
        // the window from loading.
        r.ProtectBilling = -1;
    });
    session.password.inForce = true;
    select.show();
    EXPECT_FALSE(select.loaded());
    EXPECT_EQ(ui.messageTexts().back(), "Access Denied - PassWord Protected");
    // Once the password flags are reset, the same window loads.
    session.password = PasswordFlags{};
    select.show();
    // When the landlord charges by the week, the period is a single date instead of a month.
    EXPECT_EQ(select.period.text(), "1-Mar-2010");
}

TEST_F(BillingScreen, TheViewModeShowsEachBillAndPostsOnlyWhatThePersonAsks) {
    bool shown = false;
    // `shown` proves that the screen handler ran, because assertions in a handler that was never
    // called would pass silently.
    bill(BillingMode::ViewEach, [this, &shown](BillsPostfrm& screen) {
        shown = true;
        EXPECT_EQ(screen.caption(), "   Billing Screen  ");
        EXPECT_EQ(screen.tenantLines[0].caption(), "Jo Smith");
        EXPECT_EQ(screen.nets[0].caption(), "1000.00");
        EXPECT_EQ(screen.descriptions[3].caption(), "Key cut");
        // The first bill is 1000 rent plus the 25 key cut, with an empty ledger, so 1025 is due.
        EXPECT_EQ(screen.amountDue.text(), "1025.00");
        // On the first bill there is nothing before it, so "previous" starts disabled.
        EXPECT_FALSE(screen.previousButton.enabled());

        screen.postButton.click();
        // Post is disabled straight after posting, so the same bill cannot be posted twice.
        EXPECT_EQ(ledgerLines(), 3u);  // rent, key cut and the marker
        EXPECT_FALSE(screen.postButton.enabled());
        screen.nextButton.click();
        EXPECT_EQ(screen.tenantLines[0].caption(), "Sam Lee");
        EXPECT_FALSE(screen.postButton.enabled());  // moving on does not enable it again
        // Choosing the first property from the list again reloads its bill from the files and
        // enables Post once more.
        screen.tenants.userSelect(0);
        EXPECT_TRUE(screen.postButton.enabled());
        // The first bill is in the ledger now: its one-time charge is gone.
        EXPECT_EQ(screen.descriptions[3].caption(), "");
        // The previous balance is the 1025 that has just been posted.
        EXPECT_EQ(screen.previousBalance.caption(), "1025.00");

        // "Apply Charges" cleared: only what is outstanding.
        screen.applyCharges.click();
        // With charges not applied, only the posted 1025 is due; the new rent is left out.
        EXPECT_EQ(screen.amountDue.text(), "1025.00");

        // The message log is cleared, so the next check sees only what the click reports.
        ui.messages.asked.clear();
        // The button is enabled by hand to reach its own guard, which reports the start of the
        // file instead of moving.
        screen.previousButton.setEnabled(true);
        screen.previousButton.click();
        EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Beginning of File!"}));

        screen.printButton.click();
        // One print sends exactly one bill to one printer target.
        EXPECT_EQ(printers.targets.size(), 1u);
        EXPECT_EQ(ui.messageTexts().back(), "Bill Sent to Printer ");
        screen.exitButton.click();
    });
    EXPECT_TRUE(shown);
    // Moving between bills on the screen leaves the main window's current property as it was.
    EXPECT_EQ(session.properties.current, 1);  // the main window keeps its own property
}

TEST_F(BillingScreen, PrintingEveryBillAnsweredNoChangesNoFile) {
    const std::string ledger = test::readBytes(myBus("History.dat"));
    const std::string properties = test::readBytes(myBus("Property.dat"));
    // Answers are used in the order the questions are asked; here the first one declines updating
    // the ledger while printing.
    ui.answer({MsgAnswer::No});
    bill(BillingMode::PrintAll);
    EXPECT_EQ(printers.ended(), 2);  // the shop has no tenant
    const auto texts = ui.messageTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "No Tenant for Shop Three. No Bill will be printed"), texts.end());
    EXPECT_EQ(texts.back(), "Bills have been sent to Printer");
    // The files are compared byte for byte, so a No must leave both the ledger and the properties
    // untouched.
    EXPECT_EQ(test::readBytes(myBus("History.dat")), ledger);
    EXPECT_EQ(test::readBytes(myBus("Property.dat")), properties);

    ui.messages.asked.clear();
    ui.answer({MsgAnswer::Yes});
    bill(BillingMode::PrintAll);
    EXPECT_EQ(ui.messageTexts().back(), "Bills have been sent to Printer and Ledger Updated");
    // The ledger gets 3 lines for the house and 2 for the flat, 5 in all.
    EXPECT_EQ(ledgerLines(), 5u);
}

TEST_F(BillingScreen, UpdatingWithoutPrintingPostsEveryBillWithATenant) {
    bill(BillingMode::UpdateOnly);
    EXPECT_TRUE(printers.targets.empty());
    // Updating alone posts the same 5 lines as printing with Yes, with no printer used at all.
    EXPECT_EQ(ledgerLines(), 5u);
    EXPECT_EQ(ui.messageTexts().back(), "Ledger has been Updated");
}

TEST_F(BillingScreen, ASecondRunForThePeriodAsksOnceAndNoBillsNothingAgain) {
    // The question counts properties, not ledger lines, and names the date of the latest marker.
    const std::string question = "2 properties were already billed for April  2010 (last on 01/03/2010). Bill them again?";
    ui.answer({MsgAnswer::Yes});
    // The first run prints and posts both tenanted properties, leaving the ledger at 5 lines.
    bill(BillingMode::PrintAll);
    ASSERT_EQ(ledgerLines(), 5u);
    ASSERT_EQ(printers.ended(), 2);

    // Printing every bill again and posting it: asked once; No prints and posts none of them.
    ui.messages.asked.clear();
    // Only one answer is queued, the Yes to updating the ledger, so the billed-before question is
    // refused: no further bill ends and the ledger stays at 5.
    ui.answer({MsgAnswer::Yes});
    bill(BillingMode::PrintAll);
    auto texts = ui.messageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), question), 1);
    EXPECT_EQ(printers.ended(), 2);
    EXPECT_EQ(ledgerLines(), 5u);

    // Printing only asks nothing.
    ui.messages.asked.clear();
    // Declining the ledger update makes it a print-only run, which checks nothing and prints both
    // bills again, from 2 to 4.
    ui.answer({MsgAnswer::No});
    bill(BillingMode::PrintAll);
    texts = ui.messageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), question), 0);
    EXPECT_EQ(printers.ended(), 4);

    // Updating the ledger: asked too; No leaves the ledger as it was, Yes bills both again.
    ui.messages.asked.clear();
    // No answer is queued here, so the billed-before question is asked first and refused, leaving
    // the ledger unchanged.
    bill(BillingMode::UpdateOnly);
    EXPECT_EQ(ui.messageTexts().front(), question);
    EXPECT_EQ(ledgerLines(), 5u);
    ui.answer({MsgAnswer::Yes});
    bill(BillingMode::UpdateOnly);
    // 5 + 4 = 9: rent and marker for each of the two properties, and the key cut is not repeated
    // because the first post zeroed slot 4.
    EXPECT_EQ(ledgerLines(), 9u);  // the key cut was billed once only
}

TEST_F(BillingScreen, WithoutPropertiesTheScreenOffersNothingToPrintPostOrRecalculate) {
    // An empty Property.dat leaves the screen with no bill to show.
    writeRecords<PropertyRecord>("Property.dat", {});
    bool shown = false;
    bill(BillingMode::ViewEach, [this, &shown](BillsPostfrm& screen) {
        shown = true;
        EXPECT_EQ(ui.messageTexts().back(), "No Tenants on file");
        // Every command button has to be both disabled and inert: a click must put no message on
        // screen.
        for (forms::CommandButton* b : {&screen.postButton, &screen.printButton, &screen.recalculateButton,
                                        &screen.nextButton, &screen.previousButton}) {
            SCOPED_TRACE(b->name());
            EXPECT_FALSE(b->enabled());
            ui.messages.asked.clear();
            b->click();
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
        }
        EXPECT_FALSE(screen.applyCharges.enabled());
        screen.exitButton.click();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(ledgerLines(), 0u);
    EXPECT_TRUE(printers.targets.empty());
    // The log must not report reading past the end of the empty property file.
    const std::string log = test::readBytes(dir / "KT.log");
    EXPECT_EQ(log.find("Input past end of file"), std::string::npos) << log;
}

// Bills printed while no heading place is chosen carry no name and address, so the person is
// asked first, once a run or an opening of the screen; No prints and posts nothing.
TEST_F(BillingScreen, BillsWithoutAHeadingPlaceAskOnceBeforeTheyPrint) {
    // Zero in all three heading flags means no heading place is chosen.
    changeLandlord([](LandlordRecord& r) { r.HeadingLeft = r.HeadingMiddle = r.HeadingRight = 0; });
    const std::string question =
        "No heading position is chosen in the configuration (Print Heading on Left, in Middle or on Right), so the "
        "bills will be printed without your name and address. Print them anyway?";
    // Counts how often the heading question was asked since the last call, then clears the log for
    // the next count.
    const auto asked = [&] {
        const auto texts = ui.messageTexts();
        ui.messages.asked.clear();
        return std::count(texts.begin(), texts.end(), question);
    };
    // The same runs are made with No and then with Yes, tracking printed bills and ledger lines
    // from the counts before each pass.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        const bool yes = answer == MsgAnswer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        const int printed = printers.ended();
        // Two answers are queued, one for each print click; after a Yes the second answer stays
        // unused.
        ui.answer({answer, answer});
        bill(BillingMode::ViewEach, [](BillsPostfrm& screen) {
            screen.printButton.click();
            screen.printButton.click();
            screen.exitButton.click();
        });
        EXPECT_EQ(asked(), yes ? 1 : 2);  // each print that was refused asks again
        // With Yes both clicks print, adding 2 ended bills; with No neither prints.
        EXPECT_EQ(printers.ended(), printed + (yes ? 2 : 0));

        const std::size_t lines = ledgerLines();
        ui.answer({MsgAnswer::Yes, answer});  // "Update Ledger when Printed?", then the heading
        bill(BillingMode::PrintAll);
        EXPECT_EQ(asked(), 1);
        EXPECT_EQ(printers.ended(), printed + (yes ? 4 : 0));
        // With Yes the run prints and posts both bills, adding 2 to the printed count and 5 lines
        // to the ledger; with No it does neither.
        EXPECT_EQ(ledgerLines(), lines + (yes ? 5 : 0));
    }
    // Choosing the middle place removes the question entirely.
    changeLandlord([](LandlordRecord& r) { r.HeadingMiddle = -1; });
    bill(BillingMode::PrintAll);
    EXPECT_EQ(asked(), 0);
}

// What the person types or ticks on the screen: the late fee's days and tax rate (checked
// before "Recalculate"), "Apply Charges", and the two messages the printed bill carries.
TEST_F(BillingScreen, TheLateFeeAndTheMessagesAreTakenFromWhatThePersonTyped) {
    PropertyRecord late = property("HOUSE1", "One House", "T1");
    late.ChargeDesc[1] = "Rent";
    late.ChargeAmount[1] = 1000;
    // The late fee is 20 for every 10 full days late.
    late.LateFeeApplies = "yes";
    late.LateFeeEveryDays = "10";
    late.LateFeeAmount = "20";
    PropertyRecord second = property("FLAT2", "Flat Two", "T2");
    writeRecords<PropertyRecord>("Property.dat", {late, second});
    // The earlier 100 of rent is still owed, and a balance owed is what makes the late fee box
    // show.
    writeRecords<HistoryRecord>("History.dat", {test::ledgerLine("HOUSE1", "T1", "01/02/2010", "Rent", 100)});
    bool shown = false;
    bill(BillingMode::ViewEach, [this, &shown](BillsPostfrm& screen) {
        shown = true;
        ASSERT_TRUE(screen.lateFeeFrame.visible());
        EXPECT_EQ(screen.previousBalance.caption(), "100.00");
        // 100 owed plus 1000 rent is 1100, before any late fee.
        EXPECT_EQ(screen.amountDue.text(), "1100.00");

        // Each case types a days value and a tax rate; an empty refusal means the pair is accepted
        // with no message.
        const struct {
            const char* days;
            const char* rate;
            const char* refusal;  // empty: taken
        } cases[] = {
            {"ten", "10",
             "The box \"How Many Days Late ?\" must hold a whole number of days from 0 up; \"ten\" is not one. Nothing "
             "was saved."},
            {"25", "10%",
             "The box \"Tax Rate on Late Fee ?\" must hold a number, such as 1200 or 1,200.50; \"10%\" is not one. "
             "Nothing was saved."},
            {"25", "10", ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.days + std::string(" ") + c.rate);
            ui.messages.asked.clear();
            screen.daysLate.setTextFromUser(c.days);
            screen.lateTax.setTextFromUser(c.rate);
            screen.recalculateButton.click();
            if (*c.refusal) {
                EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.refusal});
                // A refused pair leaves row 7 (index 6) without a late fee.
                EXPECT_EQ(screen.descriptions[6].caption(), "");
            } else {
                EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
            }
        }
        EXPECT_EQ(screen.descriptions[6].caption(), "Late Fee");
        // 25 days late makes 2 full periods of 10 days, so 2 * 20 = 40; 10% tax on that is 4, for
        // a total of 44.
        EXPECT_EQ(screen.nets[6].caption(), "40.00");
        EXPECT_EQ(screen.taxes[6].caption(), "4.00");
        EXPECT_EQ(screen.totals[6].caption(), "44.00");
        EXPECT_EQ(screen.netCharges.caption(), "1040.00");
        // Net charges of 1000 + 40 = 1040; 100 owed + 1040 + 4 tax gives 1144.
        EXPECT_EQ(screen.amountDue.text(), "1144.00");

        // Cleared, only what is outstanding; ticked again, the charges with the late fee.
        screen.applyCharges.click();
        // With charges cleared, the net charges read "0" and only the 100 owed is due.
        EXPECT_EQ(screen.netCharges.caption(), "0");
        EXPECT_EQ(screen.amountDue.text(), "100.00");
        screen.applyCharges.click();
        EXPECT_EQ(screen.amountDue.text(), "1144.00");

        screen.globalMessage.setTextFromUser("Happy new year");
        screen.propertyMessage.setTextFromUser("Gutters on Friday");
        screen.printButton.click();
        // printers.texts(0) holds the text of the first printed bill, which has to carry both
        // typed messages and the late fee row.
        const auto texts = printers.texts(0);
        for (const char* text : {"Happy new year", "Gutters on Friday", "Late Fee"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        // The late fee box is hidden once the bill has been printed.
        EXPECT_FALSE(screen.lateFeeFrame.visible());

        // "<< " on the first bill keeps what was typed; ">> " clears it and row 7.
        screen.previousButton.setEnabled(true);
        screen.previousButton.click();
        // On the first bill "<< " does not move, so the typed days stay, while row 7 is emptied
        // and the box shows again.
        EXPECT_EQ(screen.daysLate.text(), "25");
        EXPECT_EQ(screen.descriptions[6].caption(), "");
        EXPECT_TRUE(screen.lateFeeFrame.visible());
        screen.nextButton.click();
        // Moving to the next bill clears both late fee boxes and hides the frame.
        EXPECT_EQ(screen.daysLate.text(), "");
        EXPECT_EQ(screen.lateTax.text(), "");
        EXPECT_FALSE(screen.lateFeeFrame.visible());
        EXPECT_EQ(screen.tenantLines[0].caption(), "Sam Lee");
        screen.exitButton.click();
    });
    EXPECT_TRUE(shown);
}
