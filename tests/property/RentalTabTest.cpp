/*
 * Tests the rental tab of the property window: how it shows the lease and late-fee details, the
 * two late-fee rules (every N days, or a fixed due day), how it saves, and how it checks for
 * changes. The fixture writes two properties with a late fee of 25 every 7 days and a rent of
 * 1200, and openOnRentalTab() shows the window, switches to the Rental tab and clears the messages
 * that entering raised. The tab keeps the property it was filled for, independent of paging on the
 * details tab, and saves only into that record. Comments are saved as pairs of lines, the owner's
 * name or tenant code followed by one comment line.
 */
#include <gtest/gtest.h>

#include "core/files/PropertyFile.h"
#include "core/files/TextFile.h"
#include "property/PropertyDefinedFrm.h"
#include "property/PropertyEditFrm.h"
#include "support/AppFixture.h"
#include "support/Records.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

PropertyRecord property(const std::string& id, const std::string& name) {
    PropertyRecord p = test::property(id, name);
    p.LateFeeApplies = "yes";
    // -1 is the stored form of a ticked late fee, shown as checkbox value 1 and kept on a save.
    p.LateFeeEnabled = -1;
    p.LateFeeAmount = "25";
    p.LateFeeEveryDays = "7";
    p.LeaseStart = "01/01/2010";
    p.CommencingRent = "1200";
    return p;
}

class RentalTabTest : public test::AppFixture {
protected:
    void SetUp() override {
        app.start<PropertyEditFrm>();
        app.window<PropertyEditFrm>().unload();
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1"), property("B2", "Unit 2")});
    }
    PropertyEditFrm& openOnRentalTab() {
        auto& w = app.window<PropertyEditFrm>();
        w.show();
        w.tabs.userSelect(PropertyEditFrm::TabRental);
        // Messages raised by opening and entering the tab are cleared, so tests see only what
        // their own actions raise.
        ui.messages.asked.clear();
        return w;
    }
};

}  // namespace

TEST_F(RentalTabTest, FillShowsTheRentalDetailsAndThePeriodicRule) {
    auto& w = openOnRentalTab();
    auto& t = w.rental;
    EXPECT_EQ(t.leaseStart.text(), "01/01/2010");
    // Amounts are shown with two decimals: "1200" becomes "1200.00" and "25" becomes "25.00".
    EXPECT_EQ(t.commencingRent.text(), "1200.00");
    EXPECT_EQ(t.lateFeeWanted.value(), 1);
    // Because the record has a days value, the periodic rule is chosen; its amount box is enabled
    // and the due-day amount box is not.
    EXPECT_TRUE(t.periodicRule.value());
    EXPECT_EQ(t.periodicAmount.text(), "25.00");
    EXPECT_EQ(t.periodicDays.text(), "7");
    EXPECT_TRUE(t.periodicAmount.enabled());
    EXPECT_FALSE(t.dueDayAmount.enabled());
    // The due-day list holds 31 ordinal entries, from "1st." at index 0 to "31st." at index 30.
    EXPECT_EQ(t.dueDay.listCount(), 31);
    EXPECT_EQ(t.dueDay.item(0), "1st.");
    EXPECT_EQ(t.dueDay.item(11), "12th.");
    EXPECT_EQ(t.dueDay.item(21), "22nd.");
    EXPECT_EQ(t.dueDay.item(30), "31st.");
    EXPECT_EQ(t.rentSymbol.caption(), "$");
}

TEST_F(RentalTabTest, EveryAmountLabelShowsTheConfiguredMoneySymbol) {
    for (const char* symbol : {"$", "€", "£"}) {
        SCOPED_TRACE(symbol);
        changeLandlord([symbol](LandlordRecord& r) { r.MoneySymbol = symbol; });
        auto& t = openOnRentalTab().rental;
        EXPECT_EQ(t.rentSymbol.caption(), symbol);
        EXPECT_EQ(t.amountSymbol.caption(), symbol);
        EXPECT_EQ(t.periodicRule.caption(), std::string("Charge  ") + symbol);
        EXPECT_EQ(t.dueDayRule.caption(), std::string("Charge  ") + symbol);
        // The window is unloaded on each pass so that the next open reads the newly changed
        // landlord record.
        app.window<PropertyEditFrm>().unload();
    }
}

TEST_F(RentalTabTest, TheDueDayRuleSavesTheDayAndClearsThePeriod) {
    auto& w = openOnRentalTab();
    auto& t = w.rental;
    t.dueDayRule.click();
    t.dueDayAmount.setText("30");
    // Index 14 is the 15th day, saved as "15th.", and choosing this rule empties the every-days
    // value.
    t.dueDay.userSelect(14);
    t.saveButton.click();
    const auto r = storedProperty(1);
    EXPECT_EQ(trimmed(r.LateFeeDueDay), "15th.");
    EXPECT_EQ(trimmed(r.LateFeeEveryDays), "");
    EXPECT_EQ(trimmed(r.LateFeeAmount), "30");
    EXPECT_EQ(r.LateFeeEnabled, -1);
    EXPECT_EQ(trimmed(r.LateFeeApplies), "yes");
}

TEST_F(RentalTabTest, UntickingTheLateFeeKeepsItsAmount) {
    auto& w = openOnRentalTab();
    w.rental.lateFeeWanted.click();
    EXPECT_FALSE(w.rental.periodicRule.visible());
    w.rental.saveButton.click();
    const auto r = storedProperty(1);
    EXPECT_EQ(trimmed(r.LateFeeApplies), "no");
    EXPECT_EQ(r.LateFeeEnabled, 0);
    // Unticking stores "no" and 0 but leaves the amount of 25 in the record.
    EXPECT_EQ(trimmed(r.LateFeeAmount), "25");
}

TEST_F(RentalTabTest, ALateFeeWithoutAPositiveAmountIsSwitchedOffOnEntering) {
    auto p = property("A1", "Unit 1");
    p.LateFeeAmount = "0";
    writeRecords<PropertyRecord>("Property.dat", {p});
    auto& w = openOnRentalTab();
    // Entering the tab switches off a late fee whose amount is not positive and writes that to the
    // file; the due-day list then defaults to "10th.".
    EXPECT_EQ(storedProperty(1).LateFeeEnabled, 0);
    EXPECT_EQ(w.rental.lateFeeWanted.value(), 0);
    EXPECT_EQ(w.rental.dueDay.text(), "10th.");
}

TEST_F(RentalTabTest, LeavingTheTabSavesWithoutAskingAndOnlyIntoItsOwnProperty) {
    auto& w = openOnRentalTab();
    w.rental.leaseEnd.setText("31/12/2010");
    // Leaving the Rental tab saves its boxes without asking.
    w.tabs.userSelect(PropertyEditFrm::TabDetails);
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_EQ(trimmed(storedProperty(1).LeaseEnd), "31/12/2010");

    // Paging on the first tab leaves the rental boxes on property 1; a save writes them there.
    w.nextButton.click();
    w.rental.reviewDate.setText("01/06/2010");
    // After Next on the details tab the rental boxes still belong to property 1, so this save
    // writes property 1 and property 2's review date stays empty.
    w.rental.save();
    EXPECT_EQ(trimmed(storedProperty(1).ReviewDate), "01/06/2010");
    EXPECT_EQ(trimmed(storedProperty(2).ReviewDate), "");
}

TEST_F(RentalTabTest, TheChangeCheckAsksOnceForEachDifferingLateFeeBox) {
    auto& w = openOnRentalTab();
    w.rental.periodicAmount.setText("30");
    w.rental.periodicDays.setText("14");
    ui.answer({MsgAnswer::No, MsgAnswer::No});
    // The rental Next button is made visible by hand so that its click runs the change check.
    w.nextOnRental.setVisible(true);
    w.nextOnRental.click();
    // Each late-fee box that differs from the record raises its own question; answering No to both
    // leaves the amount at 25.
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Save Changes ?", "Save Changes ?"}));
    EXPECT_EQ(trimmed(storedProperty(1).LateFeeAmount), "25");
}

TEST_F(RentalTabTest, TheChangeCheckStopsAfterTheFirstFieldWhenTheAnswerWasNo) {
    auto& w = openOnRentalTab();
    w.rental.leaseStart.setText("02/01/2010");
    w.rental.leaseEnd.setText("x");
    ui.answer({MsgAnswer::No});
    w.nextOnRental.setVisible(true);
    w.nextOnRental.click();
    // A No to the first changed field ends the check: the lease end is never asked about, and
    // paging still moves on to property 2.
    EXPECT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(session.properties.current, 2);
}

TEST_F(RentalTabTest, RentalCommentsAreSavedWithoutTrailingBlankLines) {
    auto& w = openOnRentalTab();
    // Trailing empty and blank lines are dropped, so only two comment lines are saved, each
    // preceded by the property's name.
    w.rental.comments.setText("Fence fixed\r\nPaint due\r\n\r\n  ");
    w.rental.saveButton.click();
    EXPECT_EQ(textfile::readLines(myBus("RentalComments.dat")),
              (std::vector<std::string>{"Unit 1", "Fence fixed", "Unit 1", "Paint due"}));
    w.rental.fill();
    // On refilling, the saved lines come back joined by CRLF, with a CRLF after the last line.
    EXPECT_EQ(w.rental.comments.text(), "Fence fixed\r\nPaint due\r\n");
}

TEST_F(RentalTabTest, PropertyInfoSavesEightPairsAndLeavesTheNinthAlone) {
    auto p = property("A1", "Unit 1");
    p.UserLabel[8] = "reserved label";
    p.UserData[8] = "reserved data";
    writeRecords<PropertyRecord>("Property.dat", {p});
    auto& w = openOnRentalTab();
    ui.onModal<PropertyDefinedFrm>("PropertyDefinedFrm", [](PropertyDefinedFrm& f) {
        EXPECT_EQ(f.owner.caption(), "Unit 1");
        for (int i = 0; i < PropertyDefinedFrm::Rows; ++i) {
            f.labels[i].setText("Label " + std::to_string(i));
            // 35 characters are typed, and the record keeps the first 30.
            f.data[i].setText(std::string(35, static_cast<char>('a' + i)));
        }
        f.saveButton.click();
        f.exitButton.click();
    });
    w.rental.moreButton.click();
    const auto r = storedProperty(1);
    EXPECT_EQ(trimmed(r.UserLabel[7]), "Label 7");
    EXPECT_EQ(r.UserData[0], std::string(30, 'a'));
    // Index 8 is not shown in the window, so its label and data keep the values written before.
    EXPECT_EQ(trimmed(r.UserLabel[8]), "reserved label");
    EXPECT_EQ(trimmed(r.UserData[8]), "reserved data");
}

TEST_F(RentalTabTest, ARecordThatCannotBeReadIsNotWrittenOver) {
    auto& w = openOnRentalTab();
    w.nextOnRental.setVisible(true);
    w.nextOnRental.click();
    ASSERT_EQ(w.shownProperty(PropertyEditFrm::TabRental), 2);
    // The store's files are closed before Property.dat is cut down to one record, so the shown
    // record 2 can no longer be read.
    session.store.closeAll();
    std::filesystem::resize_file(myBus("Property.dat"), PropertyRecord::kSize);  // property 2 is gone
    w.rental.leaseEnd.setText("31/12/2010");
    // save() returns false and reports the failure, and the file is not extended to put record 2
    // back.
    EXPECT_FALSE(w.rental.save());
    EXPECT_EQ(ui.messageTexts().back(), "The changes were not saved: the property could not be read from its file.");
    EXPECT_EQ(std::filesystem::file_size(myBus("Property.dat")), PropertyRecord::kSize);
}

TEST_F(RentalTabTest, AfterASortTheBoxShowsTheTenantsCommentsAndKeepsThemThere) {
    auto p = property("A1", "Unit 1");
    p.TenantCode = "T1";
    writeRecords<PropertyRecord>("Property.dat", {p});
    test::writeBytes(myBus("comments.dat"), "T1\r\nPays on time\r\n");
    auto& w = app.window<PropertyEditFrm>();
    w.show();
    w.menus.sortItem.click();
    // After a sort the comment box shows the tenant's comments from comments.dat, keyed by tenant
    // code T1, and the insert-date button appears.
    w.sort.okButton.click();
    EXPECT_EQ(w.rental.comments.text(), "Pays on time\r\n");
    EXPECT_TRUE(w.rental.insertDate.visible());
    w.rental.insertDate.click();
    // Insert Date appends today's date and a space to the end of the text.
    EXPECT_EQ(w.rental.comments.text(), "Pays on time\r\n01/03/2010 ");
    w.rental.comments.setText(w.rental.comments.text() + "key returned");
    w.rental.saveButton.click();
    EXPECT_EQ(textfile::readLines(myBus("comments.dat")),
              (std::vector<std::string>{"T1", "Pays on time", "T1", "01/03/2010 key returned"}));
    EXPECT_FALSE(std::filesystem::exists(myBus("RentalComments.dat")) &&
                 std::filesystem::file_size(myBus("RentalComments.dat")) > 0);
    // Entering the tab shows the rental comments again.
    w.tabs.userSelect(PropertyEditFrm::TabRental);
    // Re-entering the Rental tab shows the property's own rental comments, which are empty here,
    // and hides the insert-date button again.
    EXPECT_EQ(w.rental.comments.text(), "");
    EXPECT_FALSE(w.rental.insertDate.visible());
}
