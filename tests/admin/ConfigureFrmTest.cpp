// The configuration screen driven as a person would, on a program folder after its first run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "admin/ConfigMessagefrm.h"
#include "admin/ConfigureFrm.h"
#include "admin/PassWordEnterFrm.h"
#include "app/WindowTypes.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordJson.h"
#include "core/security/Passwords.h"
#include "support/MainWindowFixture.h"

namespace kestrane {
// Lets the first-run test register the administration windows, so the configuration screen and its
// message open by name.
void addAdminWindows(WindowTypes& types);
}

using namespace kestrane;
using forms::CheckBox;
using forms::Message;
using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

namespace {

// Drives ConfigureFrm over a company whose landlord record each test changes and then reads back
// through storedLandlord.
class Configuration : public test::MainWindowFixture {
protected:
    ConfigureFrm& open() {
        auto& c = app.window<ConfigureFrm>();
        c.show();
        return c;
    }
    // A box counts as ticked only when Checked, not when greyed or unchecked.
    bool ticked(const CheckBox& box) { return box.value() == CheckBox::Checked; }
};

// Every field as the records dump writes it, without `left`.
std::string without(std::string json, const std::string& left) {
    // Finds the quoted key, then cuts through the comma that ends its value. For "{"A":1,"B":2}"
    // without A, it leaves "{"B":2}".
    const auto at = json.find("\"" + left + "\"");
    if (at == std::string::npos) return json;
    const auto end = json.find(',', at);
    return json.erase(at, end - at + 1);
}

// Unusual values, including "TRUE" in upper case, must come back unchanged after an Apply with no
// edits. Only DateFormat may differ.
TEST_F(Configuration, ApplyWithoutChangesWritesBackEverySettingButTheDateFormat) {
    changeLandlord([](LandlordRecord& r) {
        r.DateFormat = "usa";
        r.ShowLogo = -1;
        r.LogoFile = "logo.bmp";
        r.LogoCentre = -1;
        r.HeadingLeft = 0;
        r.HeadingMiddle = -1;
        r.ProtectLedger = -1;
        r.AutoBackupOnExit = -1;
        r.HeadingAddressItalic = "TRUE";
    });
    const LandlordRecord before = storedLandlord();
    auto& c = open();
    c.CmdApply.click();
    EXPECT_TRUE(ui.messages.asked.empty());
    const LandlordRecord after = storedLandlord();
    // The box follows the computer's date setting (day first here).
    EXPECT_EQ(trimmed(after.DateFormat), "aus");
    EXPECT_EQ(session.dateOrderText, "aus");
    // Comparing both records as JSON without DateFormat checks every other field in one step.
    EXPECT_EQ(without(recordJson(after), "DateFormat"), without(recordJson(before), "DateFormat"));
}

TEST_F(Configuration, ABillingWordOtherThanMonthWeekOrDayStopsApplyAfterTheHeadings) {
    auto& c = open();
    c.ManagerCmd.click();
    c.headings.LandlordName.setTextFromUser("Harbour Lettings");
    c.cboPeriods.setTextFromUser("Fortnight");
    c.TxtMoneySymbol.setTextFromUser("£");
    c.CmdApply.click();
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Illegal \"Charged by \" entry"});
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(trimmed(r.ChargedBy), "Month");
    EXPECT_EQ(trimmed(r.MoneySymbol), "$");
    // The headings are already saved when the billing word is refused, while the money symbol
    // after it stays "$".
    EXPECT_EQ(trimmed(r.HeadingName), "Harbour Lettings");
}

TEST_F(Configuration, AChosenBackupFolderIsStoredWithoutItsTrailingSeparator) {
    std::filesystem::create_directories(dir / "Backups");
    auto& c = open();
    c.SSTab1.userSelect(ConfigureFrm::TabBackup);
    // The folder dialog returns a trailing "/", which must not reach the record.
    ui.folders.answers.push_back((dir / "Backups").string() + "/");
    c.cmdBackupFolder.click();
    c.CmdApply.click();
    EXPECT_EQ(trimmed(storedLandlord().DestinationBackupFolder), fsys::storedPath(dir / "Backups"));
    // The dialog opens at the folder currently stored.
    EXPECT_EQ(ui.folders.asked.at(0).folder, (dir / "Backup").string());
}

TEST_F(Configuration, ABackupFolderLongerThanItsFieldIsRefused) {
    auto& c = open();
    // The path is 81 characters, past the 70 its field holds.
    ui.folders.answers.push_back("/" + std::string(80, 'b'));
    c.cmdBackupFolder.click();
    c.CmdApply.click();
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_NE(ui.messages.asked[0].text.find("longer than the 70 characters"), std::string::npos);
    EXPECT_EQ(trimmed(storedLandlord().DestinationBackupFolder), fsys::storedPath(dir / "Backup"));
}

TEST_F(Configuration, ShowingTheLogoWithoutAFileIsRefused) {
    auto& c = open();
    c.SSTab1.userSelect(ConfigureFrm::TabCompany);
    c.LogoShowChk.click();
    c.CmdApply.click();
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0], (Message{"No Logo file Selected", MsgButtons::OKCancel, MsgIcon::Critical, 2, ""}));
    // The refusal leaves ShowLogo off in the record.
    EXPECT_EQ(storedLandlord().ShowLogo, 0);
}

TEST_F(Configuration, ALogoFileIsPickedFromTheGraphicFilesOfItsFolder) {
    std::filesystem::create_directories(dir / "art");
    // Only the two picture files are listed, so the upper-case .BMP extension is matched.
    for (const char* name : {"logo.BMP", "notes.txt", "badge.jpg"}) test::writeBytes(dir / "art" / name, "x");
    auto& c = open();
    c.LogoShowChk.click();
    ui.folders.answers.push_back((dir / "art").string());
    c.cmdLogoFolder.click();
    ASSERT_EQ(c.FilFiles.listCount(), 2);
    // Index 1 is logo.BMP, listed after badge.jpg.
    c.FilFiles.userSelect(1);
    // Option 1 is the centre position, which the final check shows as LogoCentre -1 with the other
    // two at 0.
    c.LogoDisplay[1].click();
    c.CmdApply.click();
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(r.ShowLogo, -1);
    EXPECT_EQ(trimmed(r.LogoFile), "logo.BMP");
    EXPECT_EQ(trimmed(r.LogoFolder), fsys::storedPath(dir / "art"));
    EXPECT_EQ(std::vector<int>({r.LogoLeft, r.LogoCentre, r.LogoRight}), std::vector<int>({0, -1, 0}));
}

// The screen is left with "Exit" or with the window's close box, which does the same.
class ConfigurationLeft : public Configuration, public ::testing::WithParamInterface<bool> {
protected:
    // true leaves through the close box, using the ControlMenu unload mode; false presses Exit.
    void leave(ConfigureFrm& c) {
        if (GetParam()) c.unload(forms::UnloadMode::ControlMenu);
        else c.cmdExit.click();
    }
};

// Ticking protection puts passwords in force at once. After Apply, leaving warns that the program
// will exit, and it does.
TEST_P(ConfigurationLeft, AfterApplyWithPasswordProtectionTheProgramEnds) {
    auto& c = open();
    c.cbPWord.click();
    EXPECT_TRUE(session.password.inForce);
    c.CmdApply.click();
    leave(c);
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0], (Message{"Kestrane will Exit for Password to take effect.", MsgButtons::OK,
                                             MsgIcon::Critical, 1, "Password Message"}));
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(storedLandlord().PasswordOn, -1);
}

// Without Apply, leaving still writes the screen, shows no message and keeps the program running.
TEST_P(ConfigurationLeft, WithoutPasswordsAppliedTheScreenIsWrittenAndCloses) {
    auto& c = open();
    // The protection box changes the screen's copy at once; leaving writes it.
    c.cbPWord.click();
    leave(c);
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_FALSE(c.loaded());
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(storedLandlord().PasswordOn, -1);
}

// Names the two instances CloseBox and Exit rather than by their index.
INSTANTIATE_TEST_SUITE_P(ExitOrCloseBox, ConfigurationLeft, ::testing::Bool(),
                         [](const auto& c) { return std::string(c.param ? "CloseBox" : "Exit"); });

TEST_F(Configuration, TheEditingFunctionsBoxSetsAllThreeSwitches) {
    // One protected switch out of three is enough for the box to show ticked.
    changeLandlord([](LandlordRecord& r) { r.ProtectEditing = {0, -1, 0}; });
    auto& c = open();
    c.SSTab1.userSelect(ConfigureFrm::TabPasswords);
    EXPECT_TRUE(ticked(c.PropertiesCb));
    // Unticking clears all three switches at once.
    c.PropertiesCb.click();
    c.CmdApply.click();
    EXPECT_EQ(storedLandlord().ProtectEditing, (std::array<std::int16_t, 3>{0, 0, 0}));
    c.PropertiesCb.click();
    // Ticking again sets all three. LedgerCb sets ProtectLedger, while ProtectBilling stays 0.
    c.LedgerCb.click();
    c.CmdApply.click();
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(r.ProtectEditing, (std::array<std::int16_t, 3>{-1, -1, -1}));
    EXPECT_EQ(r.ProtectLedger, -1);
    EXPECT_EQ(r.ProtectBilling, 0);
}

TEST_F(Configuration, TheDoubleWindowAndLogoBoxesShowTheirControls) {
    auto& c = open();
    struct Case {
        bool doubleWindow, logo;
    };
    // Every combination of the two boxes, each set directly rather than by a click.
    for (Case k : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(k.doubleWindow) + std::to_string(k.logo));
        c.DblWinEnvChk.setValue(k.doubleWindow ? CheckBox::Checked : CheckBox::Unchecked);
        c.LogoShowChk.setValue(k.logo ? CheckBox::Checked : CheckBox::Unchecked);
        for (auto& o : c.LogoDisplay) EXPECT_EQ(o.visible(), k.logo);
        EXPECT_EQ(c.FilFiles.visible(), k.logo);
        EXPECT_EQ(c.DirDirectory.visible(), k.logo);
        EXPECT_EQ(c.LogoNameLbl.visible(), k.logo);
        // The double window hides heading options 0 and 1 and selects option 2.
        EXPECT_EQ(c.HeadingOption[0].visible(), !k.doubleWindow);
        EXPECT_EQ(c.HeadingOption[1].visible(), !k.doubleWindow);
        EXPECT_TRUE(c.HeadingOption[2].visible());
        if (k.doubleWindow) {
            EXPECT_TRUE(c.HeadingOption[2].value());
        }
    }
}

TEST_F(Configuration, TheFontMenuSetsTheFontOfTheBoxWithTheFocus) {
    auto& c = open();
    // The font menu stays off until a heading box has the focus, after ManagerCmd opens the
    // headings.
    EXPECT_FALSE(c.MnuFont.enabled());
    c.ManagerCmd.click();
    c.headings.LandlordAddr.setFocus();
    EXPECT_TRUE(c.MnuFont.enabled());
    // The box with the focus is unlocked for editing, while the other heading box stays locked.
    EXPECT_TRUE(c.headings.LandlordName.locked());
    EXPECT_FALSE(c.headings.LandlordAddr.locked());
    ui.fonts.answers.push_back(forms::FontChoice{"Courier New", 14, false, true});
    c.MnuFont.click();
    // The font dialog opens with the focused box's current font.
    EXPECT_EQ(ui.fonts.asked.at(0), (forms::FontChoice{"Arial", 12, false, false}));
    EXPECT_EQ(c.headings.LandlordAddr.font(), (forms::FontChoice{"Courier New", 14, false, true}));
    // The name box keeps its own font, size 20.
    EXPECT_EQ(c.headings.LandlordName.font(), (forms::FontChoice{"Arial", 20, false, false}));
    c.headings.SaveCmd2.click();
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(trimmed(r.HeadingAddressFont), "Courier New");
    EXPECT_EQ(r.HeadingAddressSize, 14.0f);
    // The italic flag is stored as the words "True" or "false", and the test pins this exact case.
    EXPECT_EQ(trimmed(r.HeadingAddressItalic), "True");
    EXPECT_EQ(trimmed(r.HeadingNameItalic), "false");
    c.headings.closeButton.click();
    c.cbPWord.setFocus();
    // With focus off the headings, the menu is off again, and closing the headings unlocks the
    // name.
    EXPECT_FALSE(c.MnuFont.enabled());
    EXPECT_FALSE(c.headings.LandlordName.locked());
}

TEST_F(Configuration, CompanyDetailsAreRefusedInALevelTwoRunWhenProtected) {
    // Company details are protected and passwords are in force, so ManagerCmd refuses and keeps
    // the headings frame hidden.
    changeLandlord([](LandlordRecord& r) { r.ProtectManager = -1; });
    session.password.inForce = true;
    auto& c = open();
    c.ManagerCmd.click();
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Access Denied - PassWord Protected"});
    EXPECT_FALSE(c.headings.Frame6.visible());
}

TEST_F(Configuration, TheReceiptOptionsAndBackupChoicesAreApplied) {
    auto& c = open();
    // Clicking flips the box from its stored state, which the record then gives as "no".
    c.PostImmediateChk.click();
    c.PrintReceiptChk.click();
    c.AutoBackupOpt[0].click();
    c.DontBackupChk.click();
    // Don't-backup disables the auto-backup options but keeps the choice already made in them.
    EXPECT_FALSE(c.AutoBackupOpt[0].enabled());
    c.CmdApply.click();
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(trimmed(r.PostReceiptsNow), "no");
    EXPECT_EQ(trimmed(r.AlwaysPrintReceipts), "yes");
    EXPECT_EQ(r.NoBackupOnExit, -1);
    EXPECT_EQ(r.AutoBackupOnExit, -1);
    EXPECT_FALSE(session.receipts.postNow);
    EXPECT_TRUE(session.receipts.alwaysPrint);
}

TEST_F(Configuration, ThePasswordsTypedInThePasswordWindowAreApplied) {
    auto& c = open();
    // Runs while the password window is shown modally from ChangeCb. It types both levels and
    // confirms.
    ui.onModal<PassWordEnterFrm>("PassWordEnterFrm", [](PassWordEnterFrm& p) {
        EXPECT_EQ(p.TextLevel1.text(), "");
        p.TextLevel1.userType("Boss1");
        p.TextLevel2.userType("clerk");
        p.Command1.click();
    });
    c.ChangeCb.click();
    // Changing passwords moves the screen to its password tab.
    EXPECT_EQ(c.SSTab1.selectedIndex(), ConfigureFrm::TabPasswords);
    EXPECT_TRUE(passwords::isLevel1(storedLandlord(), "Boss1"));
    // The box follows the protection the window stored.
    EXPECT_TRUE(ticked(c.cbPWord));
    EXPECT_TRUE(c.ChangeCb.visible());
    c.CmdApply.click();
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(r.PasswordOn, -1);
    EXPECT_TRUE(passwords::isLevel1(r, "Boss1"));
    EXPECT_TRUE(passwords::isLevel2(r, "clerk"));
}

class FirstRunScreen : public test::AppFixture {};

TEST_F(FirstRunScreen, TheFirstRunOpensTheConfigurationScreenWithItsMessage) {
    WindowTypes types;
    addAdminWindows(types);
    app.useWindowTypes(types);
    bool opened = false;
    ui.onModal<ConfigureFrm>("ConfigureFrm", [&](ConfigureFrm& c) {
        opened = true;
        // The message comes once the screen is on view, in front of it.
        ui.onModal<ConfigMessagefrm>("ConfigMessagefrm", [](ConfigMessagefrm& m) {
            EXPECT_EQ(m.Label1.caption(), "This is the First time you've used Kestrane. ");
            m.cmdOK.click();
        });
        // The timer brings the message only on its first firing, and not again.
        EXPECT_TRUE(c.tmrFirstRun.fire());
        EXPECT_FALSE(c.tmrFirstRun.fire());
        c.cmdExit.click();
    });
    app.start<PropertyEditFrm>();
    EXPECT_TRUE(opened);
    const auto& shown = ui.formsShown;
    // The message was shown modally, and it is unloaded afterwards.
    EXPECT_NE(std::find(shown.begin(), shown.end(), forms::ScriptedUi::ShownForm{"ConfigMessagefrm", true}), shown.end());
    EXPECT_FALSE(app.window<ConfigMessagefrm>().loaded());
    EXPECT_FALSE(session.firstRun);
    // A second run does not open it.
    app.window<PropertyEditFrm>().unload();
    opened = false;
    // Showing the main window again must not open the screen, since the first run is over.
    app.window<PropertyEditFrm>().show();
    EXPECT_FALSE(opened);
    // Opened later from the menu, the screen shows no message.
    auto& c = app.window<ConfigureFrm>();
    c.show();
    // Opened later from the menu, the screen's timer has nothing to show.
    EXPECT_FALSE(c.tmrFirstRun.fire());
}

}  // namespace

// Each case leaves one unstorable or multi-line entry in a box. Apply must name the box and the
// character, and landlord.dat must stay byte for byte the same.
TEST_F(Configuration, TextTheRecordCannotHoldIsRefusedNamingTheBoxAndNothingIsWritten) {
    const std::string cannotStore =
        "a character the data files cannot store. Type it another way or leave it out. Nothing was saved.";
    struct Case {
        std::function<void(ConfigureFrm&)> person;
        std::string message;
    } cases[] = {
        {[](ConfigureFrm& c) { c.txtBillDesc.setTextFromUser("Rent \u0141"); },
         "The box \"Bill Description\" holds \"\u0141\" (U+0141), " + cannotStore},
        {[](ConfigureFrm& c) { c.TxtMoneySymbol.setTextFromUser("\u20BD"); },
         "The box \"Money Symbol\" holds \"\u20BD\" (U+20BD), " + cannotStore},
        {[](ConfigureFrm& c) { c.TaxDescTxt.setText("V\r\nAT"); },
         "The box \"Tax Description\" holds a line break, but it takes one line only. Nothing was saved."},
        {[this](ConfigureFrm& c) {
             // The folder dialog returns a path ending in a character the files cannot store.
             ui.folders.answers.push_back("/srv/Kopie \u017B");
             c.cmdBackupFolder.click();
         },
         "The box \"backup folder\" holds \"\u017B\" (U+017B), " + cannotStore},
        {[](ConfigureFrm& c) {
             c.ManagerCmd.click();
             // Only the first of the two characters is named in the message.
             c.headings.LandlordOther1.setText("\u65E5\u672C");
             c.headings.closeButton.click();
         },
         "The box \"Other 1\" holds \"\u65E5\" (U+65E5), " + cannotStore},
    };
    const std::string before = test::readBytes(myBus("landlord.dat"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto& screen = open();
        ui.messages.asked.clear();
        c.person(screen);
        screen.CmdApply.click();
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(test::readBytes(myBus("landlord.dat")), before);
        // Unloading between cases makes the next open start from the stored record.
        screen.unload();
    }
}
