#include <gtest/gtest.h>

#include "core/files/PropertyFile.h"
#include "core/files/TextFile.h"
#include "property/PropertyDefinedFrm.h"
#include "property/PropertyEditFrm.h"
#include "support/AppFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

PropertyRecord property(const std::string& id, const std::string& name) {
    PropertyRecord p;
    p.PropertyId = id;
    p.PropertyName = name;
    p.LateFeeApplies = "yes";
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
        w.SSTab1.userSelect(PropertyEditFrm::TabRental);
        ui.messages.asked.clear();
        return w;
    }
};

}  // namespace

TEST_F(RentalTabTest, FillShowsTheRentalDetailsAndThePeriodicRule) {
    auto& w = openOnRentalTab();
    auto& t = w.rental;
    EXPECT_EQ(t.txtSTART.text(), "01/01/2010");
    EXPECT_EQ(t.txtCommenceRental.text(), "1200.00");
    EXPECT_EQ(t.ChkLateFee.value(), 1);
    EXPECT_TRUE(t.OptionGroupCharge1.value());
    EXPECT_EQ(t.LateFeeAmountTxt.text(), "25.00");
    EXPECT_EQ(t.LateFeePeriodTxt.text(), "7");
    EXPECT_TRUE(t.LateFeeAmountTxt.enabled());
    EXPECT_FALSE(t.LateFeeAmount2Txt.enabled());
    EXPECT_EQ(t.LateFeeDateCb.listCount(), 31);
    EXPECT_EQ(t.LateFeeDateCb.item(0), "1st.");
    EXPECT_EQ(t.LateFeeDateCb.item(11), "12th.");
    EXPECT_EQ(t.LateFeeDateCb.item(21), "22nd.");
    EXPECT_EQ(t.LateFeeDateCb.item(30), "31st.");
    EXPECT_EQ(t.Label1_10.caption(), "$");
}

TEST_F(RentalTabTest, TheDueDayRuleSavesTheDayAndClearsThePeriod) {
    auto& w = openOnRentalTab();
    auto& t = w.rental;
    t.OptionGroupCharge2.click();
    t.LateFeeAmount2Txt.setText("30");
    t.LateFeeDateCb.userSelect(14);
    t.CmdSave2.click();
    const auto r = storedProperty(1);
    EXPECT_EQ(trimmed(r.LateFeeDueDay), "15th.");
    EXPECT_EQ(trimmed(r.LateFeeEveryDays), "");
    EXPECT_EQ(trimmed(r.LateFeeAmount), "30");
    EXPECT_EQ(r.LateFeeEnabled, -1);
    EXPECT_EQ(trimmed(r.LateFeeApplies), "yes");
}

TEST_F(RentalTabTest, UntickingTheLateFeeKeepsItsAmount) {
    auto& w = openOnRentalTab();
    w.rental.ChkLateFee.click();
    EXPECT_FALSE(w.rental.OptionGroupCharge1.visible());
    w.rental.CmdSave2.click();
    const auto r = storedProperty(1);
    EXPECT_EQ(trimmed(r.LateFeeApplies), "no");
    EXPECT_EQ(r.LateFeeEnabled, 0);
    EXPECT_EQ(trimmed(r.LateFeeAmount), "25");
}

TEST_F(RentalTabTest, ALateFeeWithoutAPositiveAmountIsSwitchedOffOnEntering) {
    auto p = property("A1", "Unit 1");
    p.LateFeeAmount = "0";
    writeRecords<PropertyRecord>("Property.dat", {p});
    auto& w = openOnRentalTab();
    EXPECT_EQ(storedProperty(1).LateFeeEnabled, 0);
    EXPECT_EQ(w.rental.ChkLateFee.value(), 0);
    EXPECT_EQ(w.rental.LateFeeDateCb.text(), "10th.");
}

TEST_F(RentalTabTest, LeavingTheTabSavesWithoutAskingAndOnlyIntoItsOwnProperty) {
    auto& w = openOnRentalTab();
    w.rental.txtEND.setText("31/12/2010");
    w.SSTab1.userSelect(PropertyEditFrm::TabDetails);
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_EQ(trimmed(storedProperty(1).LeaseEnd), "31/12/2010");

    // Paging on the first tab leaves the rental boxes on property 1; a save writes them there.
    w.cmdNext.click();
    w.rental.txtREVIEW.setText("01/06/2010");
    w.rental.save();
    EXPECT_EQ(trimmed(storedProperty(1).ReviewDate), "01/06/2010");
    EXPECT_EQ(trimmed(storedProperty(2).ReviewDate), "");
}

TEST_F(RentalTabTest, TheChangeCheckAsksOnceForEachDifferingLateFeeBox) {
    auto& w = openOnRentalTab();
    w.rental.LateFeeAmountTxt.setText("30");
    w.rental.LateFeePeriodTxt.setText("14");
    ui.answer({MsgAnswer::No, MsgAnswer::No});
    w.CmdNext2.setVisible(true);
    w.CmdNext2.click();
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Save Changes ?", "Save Changes ?"}));
    EXPECT_EQ(trimmed(storedProperty(1).LateFeeAmount), "25");
}

TEST_F(RentalTabTest, TheChangeCheckStopsAfterTheFirstFieldWhenTheAnswerWasNo) {
    auto& w = openOnRentalTab();
    w.rental.txtSTART.setText("02/01/2010");
    w.rental.txtEND.setText("x");
    ui.answer({MsgAnswer::No});
    w.CmdNext2.setVisible(true);
    w.CmdNext2.click();
    EXPECT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(session.CurrentProperty, 2);
}

TEST_F(RentalTabTest, RentalCommentsAreSavedWithoutTrailingBlankLines) {
    auto& w = openOnRentalTab();
    w.rental.txtRentalComments.setText("Fence fixed\r\nPaint due\r\n\r\n  ");
    w.rental.CmdSave2.click();
    EXPECT_EQ(textfile::readLines(myBus("RentalComments.dat")),
              (std::vector<std::string>{"Unit 1", "Fence fixed", "Unit 1", "Paint due"}));
    w.rental.fill();
    EXPECT_EQ(w.rental.txtRentalComments.text(), "Fence fixed\r\nPaint due\r\n");
}

TEST_F(RentalTabTest, PropertyInfoSavesEightPairsAndLeavesTheNinthAlone) {
    auto p = property("A1", "Unit 1");
    p.UserLabel[8] = "reserved label";
    p.UserData[8] = "reserved data";
    writeRecords<PropertyRecord>("Property.dat", {p});
    auto& w = openOnRentalTab();
    ui.onModal<PropertyDefinedFrm>("PropertyDefinedFrm", [](PropertyDefinedFrm& f) {
        EXPECT_EQ(f.PropertyLbl.caption(), "Unit 1");
        for (int i = 0; i < PropertyDefinedFrm::Rows; ++i) {
            f.DescriptionTxt[i].setText("Label " + std::to_string(i));
            f.DataTxt[i].setText(std::string(35, static_cast<char>('a' + i)));
        }
        f.SaveCmd.click();
        f.ExitCmd.click();
    });
    w.rental.MoreCmd.click();
    const auto r = storedProperty(1);
    EXPECT_EQ(trimmed(r.UserLabel[7]), "Label 7");
    EXPECT_EQ(r.UserData[0], std::string(30, 'a'));
    EXPECT_EQ(trimmed(r.UserLabel[8]), "reserved label");
    EXPECT_EQ(trimmed(r.UserData[8]), "reserved data");
}

TEST_F(RentalTabTest, ARecordThatCannotBeReadIsNotWrittenOver) {
    auto& w = openOnRentalTab();
    w.CmdNext2.setVisible(true);
    w.CmdNext2.click();
    ASSERT_EQ(w.shownProperty(PropertyEditFrm::TabRental), 2);
    session.store.closeAll();
    std::filesystem::resize_file(myBus("Property.dat"), PropertyRecord::kSize);  // property 2 is gone
    w.rental.txtEND.setText("31/12/2010");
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
    w.mnuSort.click();
    w.cmdSortOK.click();
    EXPECT_EQ(w.rental.txtRentalComments.text(), "Pays on time\r\n");
    EXPECT_TRUE(w.rental.cmdDate.visible());
    w.rental.cmdDate.click();
    EXPECT_EQ(w.rental.txtRentalComments.text(), "Pays on time\r\n01/03/2010 ");
    w.rental.txtRentalComments.setText(w.rental.txtRentalComments.text() + "key returned");
    w.rental.CmdSave2.click();
    EXPECT_EQ(textfile::readLines(myBus("comments.dat")),
              (std::vector<std::string>{"T1", "Pays on time", "T1", "01/03/2010 key returned"}));
    EXPECT_FALSE(std::filesystem::exists(myBus("RentalComments.dat")) &&
                 std::filesystem::file_size(myBus("RentalComments.dat")) > 0);
    // Entering the tab shows the rental comments again.
    w.SSTab1.userSelect(PropertyEditFrm::TabRental);
    EXPECT_EQ(w.rental.txtRentalComments.text(), "");
    EXPECT_FALSE(w.rental.cmdDate.visible());
}
