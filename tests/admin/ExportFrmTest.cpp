// The export window driven as a person would, opened from the main window's File menu.
#include <gtest/gtest.h>

#include "admin/ExportFrm.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;
using forms::CheckBox;
using forms::MsgAnswer;
namespace fs = std::filesystem;

namespace {

// Every test starts from one tenant, Smith, with a blank Address2 and a mobile number, and one
// property, A1, let to T1, so that both sources have one line to export.
class ExportWindow : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        TenantRecord smith = test::tenant("T1", "Smith");
        smith.Address1 = "1 Main St";
        smith.Address3 = "Town";
        smith.Postcode = "3000";
        smith.Mobile = "0400 111 222";
        writeRecords<TenantRecord>("Tenant.dat", {smith});
        PropertyRecord unit = property("A1", "Unit 1", "T1");
        unit.Address1 = "14 Harbour St";
        unit.Address3 = "Town";
        writeRecords<PropertyRecord>("Property.dat", {unit});
    }
    // Opens the window through "&File" > "&Export" of the main window.
    ExportFrm& openExport() {
        open().menus.exportItem.click();
        return app.window<ExportFrm>();
    }
    // Only the Checked state counts as ticked, so any other state of the box reads as cleared.
    static bool ticked(const CheckBox& box) { return box.value() == CheckBox::Checked; }
    // Reads the written file as raw bytes, so CR LF endings and trailing blanks are compared
    // exactly.
    std::string exported(const std::string& name) { return test::readBytes(dir / name); }
};

// The window opens modeless on tenants. Tenant boxes 2 to 6 start ticked and 1 and 7 to 11 start
// clear; of the property boxes, 13, 14 and 16 start ticked and 12 does not.
TEST_F(ExportWindow, OpensFromTheFileMenuOnTheTenantsWithTheirDefaultColumns) {
    auto& e = openExport();
    EXPECT_TRUE(e.visible());
    ASSERT_FALSE(ui.formsShown.empty());
    EXPECT_FALSE(ui.formsShown.back().modal);
    EXPECT_EQ(e.caption(), "Export Info");
    EXPECT_TRUE(e.Option1[0].value());
    EXPECT_TRUE(e.Frame2.visible());
    EXPECT_FALSE(e.Frame3.visible());
    EXPECT_EQ(e.FileNameTxt.text(), "Tenant.txt");
    // The folder is compared in lexically normal form, so redundant separators or dot parts in the
    // fixture path still match.
    EXPECT_EQ(e.DirSelected.text(), dir.path().lexically_normal().string());
    const std::vector<bool> tenantTicks = {ticked(e.Check1), ticked(e.Check2), ticked(e.Check3), ticked(e.Check4),
                                           ticked(e.Check5), ticked(e.Check6), ticked(e.Check7), ticked(e.Check8),
                                           ticked(e.Check9), ticked(e.Check10), ticked(e.Check11)};
    EXPECT_EQ(tenantTicks, (std::vector<bool>{false, true, true, true, true, true, false, false, false, false, false}));
    const std::vector<bool> propertyTicks = {ticked(e.Check12), ticked(e.Check13), ticked(e.Check14), ticked(e.Check16)};
    EXPECT_EQ(propertyTicks, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(e.Check11.caption(), "Mo&bile");
    EXPECT_EQ(e.Check13.caption(), "Property &Description");
}

TEST_F(ExportWindow, TheOptionsSwitchTheColumnsAndTheFileName) {
    auto& e = openExport();
    // Choosing the second option swaps the visible frame and renames the file. Save then writes
    // the property's description, Address1 and Address3.
    e.Option1[1].click();
    EXPECT_FALSE(e.Frame2.visible());
    EXPECT_TRUE(e.Frame3.visible());
    EXPECT_EQ(e.FileNameTxt.text(), "Property.txt");
    e.SaveCmd.click();
    EXPECT_EQ(exported("Property.txt"), "Unit 1,14 Harbour St,Town\r\n");
    // Switching back restores the tenant frame and the tenant file name.
    e.Option1[0].click();
    EXPECT_TRUE(e.Frame2.visible());
    EXPECT_EQ(e.FileNameTxt.text(), "Tenant.txt");
}

TEST_F(ExportWindow, ExportWritesTheTickedColumnsWithoutAMessageAndStaysOpen) {
    auto& e = openExport();
    // Ticking Check11 (Mobile) adds a last field padded to twenty characters: "0400 111 222" is
    // twelve characters, so eight blanks follow before CR LF.
    e.Check11.click();
    e.SaveCmd.click();
    EXPECT_EQ(exported("Tenant.txt"), "Smith,1 Main St,,Town,3000,0400 111 222        \r\n");
    // A successful Save shows no message and leaves the window open for another export.
    EXPECT_TRUE(ui.messageTexts().empty());
    EXPECT_TRUE(e.visible());
}

TEST_F(ExportWindow, AFileThatExistsIsReplacedOnlyWhenThePersonSaysSo) {
    auto& e = openExport();
    test::writeBytes(dir / "Tenant.txt", "kept");
    // The one queued No answers the replace question, so exportFile returns false and the old
    // bytes stay. The question names the full path and defaults to its second button.
    ui.answer({MsgAnswer::No});
    EXPECT_FALSE(e.exportFile());
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0].text, (dir / "Tenant.txt").string() + " already exists. Do you want to replace it?");
    EXPECT_EQ(ui.messages.asked[0].defaultButton, 2);
    EXPECT_EQ(exported("Tenant.txt"), "kept");
    // With Yes, the same call replaces the file. Mobile was never ticked in this window, so the
    // line ends at the postcode.
    ui.answer({MsgAnswer::Yes});
    EXPECT_TRUE(e.exportFile());
    EXPECT_EQ(exported("Tenant.txt"), "Smith,1 Main St,,Town,3000\r\n");
}

TEST_F(ExportWindow, AnExportThatCannotGoAheadSaysWhyAndWritesNothing) {
    auto& e = openExport();
    // Clearing boxes 2 to 6 leaves no column ticked, and that is refused with NoColumns.
    for (auto* box : {&e.Check2, &e.Check3, &e.Check4, &e.Check5, &e.Check6}) box->click();
    EXPECT_FALSE(e.exportFile());
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{exporting::NoColumns});
    e.Check1.click();
    // A name of only blanks counts as no name. Neither refusal creates Tenant.txt.
    e.FileNameTxt.setText("  ");
    // Earlier messages are cleared so that messageTexts holds only the next refusal.
    ui.messages.asked.clear();
    EXPECT_FALSE(e.exportFile());
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Type the name of the file to export to in \"File name:\"."});
    EXPECT_FALSE(fs::exists(dir / "Tenant.txt"));

    // A folder that is not there: the person is told which file and why.
    e.FileNameTxt.setText("Tenant.txt");
    e.chooseFolder(dir / "gone");
    ui.messages.asked.clear();
    EXPECT_FALSE(e.exportFile());
    const auto said = ui.messageTexts();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].starts_with("The tenants were not exported to " + (dir / "gone" / "Tenant.txt").string() + ".\n"))
        << said[0];
    // The message must carry text beyond its fixed opening, the reason after the line break,
    // whatever its wording.
    EXPECT_GT(said[0].size(), ("The tenants were not exported to " + (dir / "gone" / "Tenant.txt").string() + ".\n").size());
    EXPECT_TRUE(e.visible());
}

TEST_F(ExportWindow, ChooseFolderPutsTheFileInTheChosenFolder) {
    fs::create_directories(dir / "Exports");
    auto& e = openExport();
    // A nullopt answer is a cancelled folder dialog, which leaves the folder unchanged.
    ui.folders.answers.push_back(std::nullopt);
    e.cmdChooseFolder.click();
    EXPECT_EQ(e.folder(), dir.path());
    ui.folders.answers.push_back((dir / "Exports").string());
    e.cmdChooseFolder.click();
    // The first dialog opened on the folder then in use, in normal form.
    EXPECT_EQ(ui.folders.asked.at(0).folder, dir.path().lexically_normal().string());
    EXPECT_EQ(e.DirSelected.text(), (dir / "Exports").string());
    e.SaveCmd.click();
    EXPECT_EQ(exported("Exports/Tenant.txt"), "Smith,1 Main St,,Town,3000\r\n");
    EXPECT_FALSE(fs::exists(dir / "Tenant.txt"));
}

TEST_F(ExportWindow, CancelAndExitCloseTheWindowAndItOpensAgainAsAtFirst) {
    // Each pass changes the source and Check12, then closes with Cancel or Exit. Both must unload
    // the window so that reopening starts from the defaults.
    for (bool exit : {false, true}) {
        auto& e = openExport();
        e.Option1[1].click();
        e.Check12.click();
        (exit ? e.ExitCmd : e.CancelCmd).click();
        EXPECT_FALSE(e.loaded());
        openExport();
        EXPECT_TRUE(e.Option1[0].value());
        EXPECT_EQ(e.FileNameTxt.text(), "Tenant.txt");
        EXPECT_FALSE(ticked(e.Check12));
        // Cancel closes the reopened window so the next pass begins unloaded.
        e.CancelCmd.click();
    }
}

}  // namespace
