#include <gtest/gtest.h>

#include "app/StartupWindows.h"
#include "core/files/PropertyFile.h"
#include "core/files/SimpleFiles.h"
#include "core/files/TextFile.h"
#include "core/records/ReminderRecord.h"
#include "core/text/DateText.h"
#include "property/PropertyEditFrm.h"
#include "support/AppFixture.h"

using namespace kestrane;
using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

namespace {

PropertyRecord property(const std::string& id, const std::string& name, const std::string& tenant = "") {
    PropertyRecord p;
    p.PropertyId = id;
    p.PropertyName = name;
    p.TenantCode = tenant;
    p.LateFeeApplies = "yes";
    return p;
}

ReminderRecord reminder(Date date, std::int16_t kind, std::int16_t days, const std::string& text) {
    ReminderRecord r;
    r.ReminderDate = oleDate(date);
    r.RepeatKind = kind;
    r.DaysAhead = days;
    r.ReminderText = text;
    r.ReminderProperty = "B2";
    return r;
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
    std::vector<std::string> items(const forms::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.item(i));
        return out;
    }
};

}  // namespace

TEST_F(MainWindow, LoadShowsTheFirstPropertyAndTheCodeList) {
    auto& w = open();
    EXPECT_EQ(session.PropertyCount, 3);
    EXPECT_EQ(session.CurrentProperty, 1);
    EXPECT_EQ(w.addingProperty(), "");
    EXPECT_EQ(items(w.cboPropertyId), (std::vector<std::string>{"C3", "A1", "B2"}));
    EXPECT_EQ(w.cboPropertyId.text(), "C3");
    EXPECT_EQ(w.txtPAGE_NO.text(), "   Record  1 of  3");
    EXPECT_EQ(w.caption(), "View Properties");
    EXPECT_FALSE(w.cmdPrevious.enabled());
    EXPECT_TRUE(w.cmdNext.enabled());
    EXPECT_EQ(w.CompanyNameTxt.text(), "MyBus");
    EXPECT_EQ(w.SSTab1.tab(0).caption, "Property Details");
    EXPECT_EQ(w.SSTab1.tab(3).caption, "Companies    ");
    EXPECT_FALSE(w.frmSortSelect.visible());
}

TEST_F(MainWindow, PagingStopsAtBothEndsAndNeverWraps) {
    auto& w = open();
    w.cmdPrevious.setEnabled(true);  // as if reached with the keyboard
    w.cmdPrevious.click();
    EXPECT_EQ(session.CurrentProperty, 1);
    w.cmdNext.click();
    EXPECT_EQ(session.CurrentProperty, 2);
    EXPECT_EQ(w.txtPAGE_NO.text(), "   Record  2 of  3");
    EXPECT_EQ(w.cboPropertyId.text(), "A1");
    w.cmdNext.click();
    EXPECT_EQ(session.CurrentProperty, 3);
    EXPECT_FALSE(w.cmdNext.enabled());
    EXPECT_TRUE(w.cmdPrevious.enabled());
    w.cmdNext.setEnabled(true);
    w.cmdNext.click();
    EXPECT_EQ(session.CurrentProperty, 3);
    EXPECT_EQ(w.shownProperty(PropertyEditFrm::TabDetails), 3);
}

TEST_F(MainWindow, ChoosingACodeShowsThatPropertyAndLongCodesAreCut) {
    auto& w = open();
    w.cboPropertyId.userSelect(2);
    EXPECT_EQ(session.CurrentProperty, 3);
    EXPECT_EQ(w.txtPAGE_NO.text(), "   Record  3 of  3");

    w.cboPropertyId.setTextFromUser("ABCDEFGHIJ");
    EXPECT_EQ(w.cboPropertyId.text(), "ABCDEFGH");
    EXPECT_EQ(ui.beeps, 1);
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0], (forms::Message{"Maximum length is 8", MsgButtons::OKCancel, MsgIcon::Critical, 1, ""}));
}

TEST_F(MainWindow, RefillingTheCodeListRewritesNoRecord) {
    const std::string before = test::readBytes(myBus("Property.dat"));
    auto& w = open();
    w.cboPropertyId.userSelect(1);
    w.refillCodeList();
    EXPECT_EQ(w.cboPropertyId.text(), "A1");
    EXPECT_EQ(test::readBytes(myBus("Property.dat")), before);
}

TEST_F(MainWindow, SortReordersTheFileAndShowsTheFirstPropertyOfTheNewOrder) {
    auto& w = open();
    w.mnuSort.click();
    EXPECT_TRUE(w.frmSortSelect.visible());
    EXPECT_FALSE(w.mnuFile.enabled());
    EXPECT_FALSE(w.cmdSAVE1.enabled());
    EXPECT_TRUE(w.optSortBy[0].value());
    w.optSortBy[1].click();  // by name: upper case before lower case
    w.cmdSortOK.click();
    EXPECT_FALSE(w.frmSortSelect.visible());
    EXPECT_TRUE(w.mnuFile.enabled());
    EXPECT_EQ(items(w.cboPropertyId), (std::vector<std::string>{"B2", "C3", "A1"}));
    EXPECT_EQ(w.txtPAGE_NO.text(), "   Record  1 of  3");
    EXPECT_EQ(w.ProgressBar1.value(), 0);
    EXPECT_TRUE(std::filesystem::exists(myBus("Property.tmp")));

    // Cancel closes the frame and gives the menus back.
    w.mnuSort.click();
    w.cmdSortCancel.click();
    EXPECT_FALSE(w.frmSortSelect.visible());
    EXPECT_TRUE(w.mnuFile.enabled());
    EXPECT_TRUE(w.CmdCancel.enabled());
}

TEST_F(MainWindow, TabsSwitchMenusAndTheTabsRememberTheirProperty) {
    auto& w = open();
    w.SSTab1.userSelect(PropertyEditFrm::TabCompanies);
    EXPECT_FALSE(w.mnuEdit.enabled());
    EXPECT_FALSE(w.mnuFile.enabled());
    w.SSTab1.userSelect(PropertyEditFrm::TabRental);
    EXPECT_TRUE(w.mnuEdit.enabled());
    EXPECT_EQ(w.shownProperty(PropertyEditFrm::TabRental), 1);
    w.SSTab1.userSelect(PropertyEditFrm::TabDetails);
    w.cmdNext.click();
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
    EXPECT_EQ(w.SSTab1.tab(0).caption, "Unit Details");
    EXPECT_EQ(w.details.LblCode1.caption(), "Unit Code");
    EXPECT_EQ(w.details.Label1[2].caption(), "Unit Name");
    EXPECT_EQ(w.details.Label1[3].caption(), "Other");
    EXPECT_EQ(w.details.Label1[5].caption(), "Other");
    EXPECT_EQ(w.details.Label1[6].caption(), "Lessee Code");
    EXPECT_EQ(w.details.Label1[7].caption(), "Unit Description");
}

TEST_F(MainWindow, AnEmptyPropertyFileStartsInAddMode) {
    writeRecords<PropertyRecord>("Property.dat", {});
    auto& w = open();
    EXPECT_EQ(session.PropertyCount, 0);
    EXPECT_EQ(w.addingProperty(), "yes");
    EXPECT_EQ(w.cboPropertyId.listCount(), 0);
}

TEST_F(MainWindow, LoadRemovesPastOneOffRemindersAndListsTheDueOnes) {
    writeRecords<ReminderRecord>("reminder.dat", {
        reminder(Date{2010, 2, 28}, ReminderRecord::RemoveWhenPast, 5, "Gone"),
        reminder(Date{2010, 3, 1}, ReminderRecord::RemoveWhenPast, 0, "Inspect"),
        reminder(Date{2001, 3, 4}, ReminderRecord::EveryYear, 5, "Insurance"),
        reminder(Date{2009, 12, 25}, ReminderRecord::EveryYear, 5, "Not yet"),
    });
    auto& w = open();
    EXPECT_EQ(std::filesystem::file_size(myBus("reminder.dat")), 3 * 110u);
    EXPECT_FALSE(std::filesystem::exists(myBus("reminder.tmp")));
    ASSERT_EQ(w.ReminderLst.listCount(), 2);
    EXPECT_EQ(w.ReminderLst.item(0), "B2  -  Today is Inspect" + std::string(23, ' '));
    EXPECT_EQ(w.ReminderLst.item(1), "B2  -  3 Days (Thu) to Insurance" + std::string(21, ' '));
    EXPECT_EQ(w.ReminderLst.itemData(1), 2);
    EXPECT_TRUE(w.ReminderLst.visible());
    EXPECT_TRUE(session.DueListShown);
    EXPECT_EQ(textfile::readLines(myBus("ViewRecord.tmp")), (std::vector<std::string>{"1", "2"}));

    w.Timer1.fire();
    EXPECT_EQ(w.ReminderLst.backColor(), PropertyEditFrm::LightCyan);
    w.Timer1.fire();
    EXPECT_EQ(w.ReminderLst.backColor(), PropertyEditFrm::PaleBlue);
    w.Timer1.fire();
    EXPECT_EQ(w.ReminderLst.backColor(), PropertyEditFrm::LightCyan);

    // A double-click makes the line's reminder the selected one.
    w.ReminderLst.userSelect(1);
    w.ReminderLst.doubleClick();
    EXPECT_EQ(session.SelectedReminder, 2);
}

TEST_F(MainWindow, AnInterruptedReminderRewriteIsRecoveredAtLoad) {
    writeRecords<ReminderRecord>("reminder.tmp", {reminder(Date{2010, 3, 1}, ReminderRecord::EveryYear, 0, "Kept")});
    std::filesystem::remove(myBus("reminder.dat"));
    auto& w = open();
    EXPECT_EQ(w.ReminderLst.listCount(), 1);
}

TEST_F(MainWindow, TheGettingStartedPanelCanBeSwitchedOff) {
    auto& w = open();
    EXPECT_TRUE(w.ShowGettingStartedFrm.visible());
    w.chkDontShowAgain.click();
    w.cmdGettingStartedOk.click();
    EXPECT_FALSE(w.ShowGettingStartedFrm.visible());
    EXPECT_TRUE(ui.messages.asked.empty());
    w.unload();
    EXPECT_FALSE(open().ShowGettingStartedFrm.visible());
}

TEST_F(MainWindow, WindowsNotYetBuiltSayTheyAreNotAvailable) {
    auto& w = open();
    w.BtnLedger.click();
    EXPECT_EQ(session.SelectedProperty, 1);
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_NE(ui.messages.asked[0].text.find("not available yet"), std::string::npos);
    w.mnuAbout.click();
    EXPECT_TRUE(app.window<frmAbout>().visible());
}
