/*
 * Tests how the main property window loads, pages, sorts and relabels itself, along with its
 * reminder list and getting-started panel. The MainWindow fixture runs the program once so the
 * folder is set up, unloads the window, and writes three properties in the order C3, A1, B2;
 * open() then shows the window, which reads them afresh. session.properties.current follows the
 * record on the details tab, while each other tab keeps the property it was last filled for.
 * Reminder tests rely on the session's today being 1 March 2010.
 */
#include <gtest/gtest.h>

#include "app/StartupWindows.h"
#include "core/files/PropertyFile.h"
#include "core/files/SimpleFiles.h"
#include "core/files/TextFile.h"
#include "core/records/ReminderRecord.h"
#include "core/text/DateText.h"
#include "property/PropertyEditFrm.h"
#include "support/AppFixture.h"
#include "support/Records.h"

using namespace kestrane;
using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

namespace {

// Every property is given the "yes" late-fee flag on top of the shared test defaults.
PropertyRecord property(const std::string& id, const std::string& name, const std::string& tenant = "") {
    PropertyRecord p = test::property(id, name, tenant);
    p.LateFeeApplies = "yes";
    return p;
}

// All reminders belong to property B2, so each list line begins with "B2".
ReminderRecord reminder(Date date, std::int16_t kind, std::int16_t days, const std::string& text) {
    return test::reminder(date, kind, days, text, "B2");
}

// A program folder that has been set up, with three properties.
class MainWindow : public test::AppFixture {
protected:
    void SetUp() override {
        app.start<PropertyEditFrm>();  // the first run
        app.window<PropertyEditFrm>().unload();
        writeRecords<PropertyRecord>("Property.dat", {property("C3", "Gamma", "T2"), property("A1", "alpha"), property("B2", "Beta", "T1")});
    }
    PropertyEditFrm& open() {
        auto& w = app.window<PropertyEditFrm>();
        w.show();
        return w;
    }
    // Copies a list's entries in display order, so the list can be compared with a vector in one
    // assertion.
    std::vector<std::string> items(const forms::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.item(i));
        return out;
    }
};

}  // namespace

TEST_F(MainWindow, LoadShowsTheFirstPropertyAndTheCodeList) {
    auto& w = open();
    EXPECT_EQ(session.properties.count, 3);
    EXPECT_EQ(session.properties.current, 1);
    EXPECT_FALSE(w.adding());
    EXPECT_EQ(items(w.details.code), (std::vector<std::string>{"C3", "A1", "B2"}));
    EXPECT_EQ(w.details.code.text(), "C3");
    // The position line is padded: three spaces, then each number right-aligned in two columns.
    EXPECT_EQ(w.position.text(), "   Record  1 of  3");
    EXPECT_EQ(w.caption(), "View Properties");
    EXPECT_FALSE(w.previousButton.enabled());
    EXPECT_TRUE(w.nextButton.enabled());
    EXPECT_EQ(w.companyName.text(), "MyBus");
    EXPECT_EQ(w.tabs.tab(0).caption, "Property Details");
    EXPECT_EQ(w.tabs.tab(3).caption, "Companies    ");
    EXPECT_FALSE(w.sort.frame.visible());
}

TEST_F(MainWindow, PagingStopsAtBothEndsAndNeverWraps) {
    auto& w = open();
    // The Previous button is enabled by hand to reach the click handler itself, which must still
    // stop at record 1.
    w.previousButton.setEnabled(true);  // as if reached with the keyboard
    w.previousButton.click();
    EXPECT_EQ(session.properties.current, 1);
    w.nextButton.click();
    EXPECT_EQ(session.properties.current, 2);
    EXPECT_EQ(w.position.text(), "   Record  2 of  3");
    EXPECT_EQ(w.details.code.text(), "A1");
    w.nextButton.click();
    EXPECT_EQ(session.properties.current, 3);
    EXPECT_FALSE(w.nextButton.enabled());
    EXPECT_TRUE(w.previousButton.enabled());
    // Likewise at the last record: a forced Next leaves current at 3 rather than wrapping to 1.
    w.nextButton.setEnabled(true);
    w.nextButton.click();
    EXPECT_EQ(session.properties.current, 3);
    EXPECT_EQ(w.shownProperty(PropertyEditFrm::TabDetails), 3);
}

TEST_F(MainWindow, ChoosingACodeShowsThatPropertyAndLongCodesAreCut) {
    auto& w = open();
    w.details.code.userSelect(2);
    EXPECT_EQ(session.properties.current, 3);
    EXPECT_EQ(w.position.text(), "   Record  3 of  3");

    // The code box takes at most 8 characters: the extra two are dropped, with one beep and one
    // critical message whose default button is 1.
    w.details.code.setTextFromUser("ABCDEFGHIJ");
    EXPECT_EQ(w.details.code.text(), "ABCDEFGH");
    EXPECT_EQ(ui.beeps, 1);
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0], (forms::Message{"Maximum length is 8", MsgButtons::OKCancel, MsgIcon::Critical, 1, ""}));
}

TEST_F(MainWindow, RefillingTheCodeListRewritesNoRecord) {
    const std::string before = test::readBytes(myBus("Property.dat"));
    auto& w = open();
    w.details.code.userSelect(1);
    // Refilling the list keeps the chosen code and does not write anything to Property.dat,
    // checked byte for byte.
    w.details.refillCodeList();
    EXPECT_EQ(w.details.code.text(), "A1");
    EXPECT_EQ(test::readBytes(myBus("Property.dat")), before);
}

TEST_F(MainWindow, SortReordersTheFileAndShowsTheFirstPropertyOfTheNewOrder) {
    auto& w = open();
    // While the sort frame is open, the File menu and the details Save button are disabled.
    w.menus.sortItem.click();
    EXPECT_TRUE(w.sort.frame.visible());
    EXPECT_FALSE(w.menus.fileMenu.enabled());
    EXPECT_FALSE(w.details.saveButton.enabled());
    EXPECT_TRUE(w.sort.keys[0].value());
    // The names Gamma, alpha and Beta sort by byte value, giving Beta, Gamma, alpha and hence B2,
    // C3, A1.
    w.sort.keys[1].click();  // by name: upper case before lower case
    w.sort.okButton.click();
    EXPECT_FALSE(w.sort.frame.visible());
    EXPECT_TRUE(w.menus.fileMenu.enabled());
    EXPECT_EQ(items(w.details.code), (std::vector<std::string>{"B2", "C3", "A1"}));
    EXPECT_EQ(w.position.text(), "   Record  1 of  3");
    EXPECT_EQ(w.sort.progress.value(), 0);
    // The sort leaves Property.tmp in place beside the rewritten file.
    EXPECT_TRUE(std::filesystem::exists(myBus("Property.tmp")));

    // Cancel closes the frame and gives the menus back.
    w.menus.sortItem.click();
    w.sort.cancelButton.click();
    EXPECT_FALSE(w.sort.frame.visible());
    EXPECT_TRUE(w.menus.fileMenu.enabled());
    EXPECT_TRUE(w.details.cancelButton.enabled());
}

TEST_F(MainWindow, TabsSwitchMenusAndTheTabsRememberTheirProperty) {
    auto& w = open();
    // On the Companies tab both the Edit and File menus are disabled, and going to Rental enables
    // Edit again.
    w.tabs.userSelect(PropertyEditFrm::TabCompanies);
    EXPECT_FALSE(w.menus.editMenu.enabled());
    EXPECT_FALSE(w.menus.fileMenu.enabled());
    w.tabs.userSelect(PropertyEditFrm::TabRental);
    EXPECT_TRUE(w.menus.editMenu.enabled());
    EXPECT_EQ(w.shownProperty(PropertyEditFrm::TabRental), 1);
    w.tabs.userSelect(PropertyEditFrm::TabDetails);
    w.nextButton.click();
    // Paging on the first tab leaves the other tabs showing the property they were filled for.
    EXPECT_EQ(w.shownProperty(PropertyEditFrm::TabDetails), 2);
    EXPECT_EQ(w.shownProperty(PropertyEditFrm::TabRental), 1);
}

TEST_F(MainWindow, TermsOtherThanPropertyRenameTheLabels) {
    changeLandlord([](LandlordRecord& r) {
        r.PropertyTerm = "Unit";
        r.TenantTerm = "Lessee";
    });
    auto& w = open();
    EXPECT_EQ(w.tabs.tab(0).caption, "Unit Details");
    EXPECT_EQ(w.details.codeLabel.caption(), "Unit Code");
    EXPECT_EQ(w.details.fieldLabels[2].caption(), "Unit Name");
    // Labels 3 and 5 read "Other" even with the custom terms in place.
    EXPECT_EQ(w.details.fieldLabels[3].caption(), "Other");
    EXPECT_EQ(w.details.fieldLabels[5].caption(), "Other");
    EXPECT_EQ(w.details.fieldLabels[6].caption(), "Lessee Code");
    EXPECT_EQ(w.details.fieldLabels[7].caption(), "Unit Description");
}

TEST_F(MainWindow, AnEmptyPropertyFileStartsInAddMode) {
    writeRecords<PropertyRecord>("Property.dat", {});
    auto& w = open();
    EXPECT_EQ(session.properties.count, 0);
    EXPECT_TRUE(w.adding());
    EXPECT_EQ(w.details.code.listCount(), 0);
}

TEST_F(MainWindow, LoadRemovesPastOneOffRemindersAndListsTheDueOnes) {
    // With today 1 March 2010, "Gone" is a past one-off and is deleted, "Inspect" falls today,
    // "Insurance" recurs on 4 March within its 5 days, and "Not yet" is 25 December, too far off
    // to list.
    writeRecords<ReminderRecord>("reminder.dat", {
        reminder(Date{2010, 2, 28}, ReminderRecord::RemoveWhenPast, 5, "Gone"),
        reminder(Date{2010, 3, 1}, ReminderRecord::RemoveWhenPast, 0, "Inspect"),
        reminder(Date{2001, 3, 4}, ReminderRecord::EveryYear, 5, "Insurance"),
        reminder(Date{2009, 12, 25}, ReminderRecord::EveryYear, 5, "Not yet"),
    });
    auto& w = open();
    // Three 110-byte records remain once "Gone" is deleted, and no temporary file is left behind.
    EXPECT_EQ(std::filesystem::file_size(myBus("reminder.dat")), 3 * 110u);
    EXPECT_FALSE(std::filesystem::exists(myBus("reminder.tmp")));
    ASSERT_EQ(w.reminders.list.listCount(), 2);
    // The reminder text is padded to 30 characters: "Inspect" is 7 plus 23 spaces, and "Insurance"
    // is 9 plus 21.
    EXPECT_EQ(w.reminders.list.item(0), "B2  -  Today is Inspect" + std::string(23, ' '));
    EXPECT_EQ(w.reminders.list.item(1), "B2  -  3 Days (Thu) to Insurance" + std::string(21, ' '));
    // Item data holds the reminder's record number in the rewritten file, which ViewRecord.tmp
    // lists as well.
    EXPECT_EQ(w.reminders.list.itemData(1), 2);
    EXPECT_TRUE(w.reminders.list.visible());
    EXPECT_TRUE(session.reminders.dueListShown);
    EXPECT_EQ(textfile::readLines(myBus("ViewRecord.tmp")), (std::vector<std::string>{"1", "2"}));

    // Each firing of the timer toggles the background colour, starting with light cyan.
    w.reminders.blinkTimer.fire();
    EXPECT_EQ(w.reminders.list.backColor(), ReminderPanel::LightCyan);
    w.reminders.blinkTimer.fire();
    EXPECT_EQ(w.reminders.list.backColor(), ReminderPanel::PaleBlue);
    w.reminders.blinkTimer.fire();
    EXPECT_EQ(w.reminders.list.backColor(), ReminderPanel::LightCyan);

    // A double-click makes the line's reminder the selected one.
    w.reminders.list.userSelect(1);
    w.reminders.list.doubleClick();
    EXPECT_EQ(session.reminders.selected, 2);
}

TEST_F(MainWindow, AnInterruptedReminderRewriteIsRecoveredAtLoad) {
    // With only reminder.tmp present, the load treats it as an interrupted rewrite and reads its
    // reminder back.
    writeRecords<ReminderRecord>("reminder.tmp", {reminder(Date{2010, 3, 1}, ReminderRecord::EveryYear, 0, "Kept")});
    std::filesystem::remove(myBus("reminder.dat"));
    auto& w = open();
    EXPECT_EQ(w.reminders.list.listCount(), 1);
}

TEST_F(MainWindow, TheGettingStartedPanelCanBeSwitchedOff) {
    auto& w = open();
    EXPECT_TRUE(w.gettingStarted.frame.visible());
    w.gettingStarted.dontShowAgain.click();
    // Closing the panel with "don't show again" ticked also asks whether to open the sample data;
    // the check below confirms No is the default and the data folder stays MyBus.
    w.gettingStarted.okButton.click();
    EXPECT_FALSE(w.gettingStarted.frame.visible());
    // "Try with the Sample Data." stays chosen: with data of its own, the company is only asked
    // whether to open the sample as a company of its own, and No is the default.
    ASSERT_EQ(ui.messages.asked.size(), 1U);
    EXPECT_EQ(ui.messages.asked[0].defaultButton, 2);
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    w.unload();
    // The setting outlives an unload: opening again shows no panel.
    EXPECT_FALSE(open().gettingStarted.frame.visible());
}

TEST_F(MainWindow, WindowsNotYetBuiltSayTheyAreNotAvailable) {
    auto& w = open();
    // The ledger button still makes the shown record the selected property before it reports that
    // the window is not available.
    w.menus.ledgerButton.click();
    EXPECT_EQ(session.properties.selected, 1);
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_NE(ui.messages.asked[0].text.find("not available yet"), std::string::npos);
    w.menus.aboutItem.click();
    EXPECT_TRUE(app.window<frmAbout>().visible());
}
