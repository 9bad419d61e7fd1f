/*
 * Tests for starting and ending the program: the first and later starts of the main window, data
 * too old to upgrade, recording the program folder, the closing window's backup question and the
 * About box. Each test uses the AppFixture's app, session, ui, dir and clock. A restart is
 * modelled by building a fresh ScriptedUi, Session and App over the same folder. Checks read the
 * files left in dir, the KT.log lines and the questions the scripted UI recorded.
 */
#include <gtest/gtest.h>

#include "app/StartupWindows.h"
#include "core/files/SimpleFiles.h"
#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"
#include "property/PropertyEditFrm.h"
#include "support/AppFixture.h"

using namespace kestrane;
using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

namespace {
// Adds nothing to AppFixture, so the tests below read as StartupWindows cases.
class StartupWindows : public test::AppFixture {
protected:
};
}  // namespace

// A start in an empty folder writes Rprtdata.lst at the folder root and landlord.dat and
// reminder.dat under the MyBus data folder. It then shows the main window in adding mode together
// with the closing window.
TEST_F(StartupWindows, TheFirstStartRunsTheFirstRunAndASecondStartDoesNot) {
    app.start<PropertyEditFrm>();
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    EXPECT_TRUE(std::filesystem::exists(dir / "Rprtdata.lst"));
    EXPECT_TRUE(std::filesystem::exists(myBus("landlord.dat")));
    EXPECT_TRUE(std::filesystem::exists(myBus("reminder.dat")));
    auto& main = app.window<PropertyEditFrm>();
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(app.window<ClosingMessagefrm>().visible());
    EXPECT_TRUE(main.adding());
    EXPECT_EQ(app.window<ClosingMessagefrm>().Label1.caption(), "Version 6.4.9");
    const auto log = textfile::readLines(dir / "KT.log");
    // This is an assertion and not an expectation because log[0] and log[1] are read just below:
    // the main window's load comes first, then the first-run page's.
    ASSERT_GE(log.size(), 3u);
    EXPECT_NE(log[0].find("PropertyEditFrm_Form_Load"), std::string::npos);
    EXPECT_NE(log[1].find("Open FirstPageFrm_Form_Load"), std::string::npos);
    EXPECT_TRUE(ui.messages.asked.empty());
    // A start in an empty folder logs no error.
    for (const auto& line : log) EXPECT_EQ(line.find("Form_Load "), std::string::npos) << line;
    // The first run also logs nothing containing _FillTab.
    for (const auto& line : log) EXPECT_EQ(line.find("_FillTab"), std::string::npos) << line;

    // A second run: no first run, and the log holds only that run's lines.
    const auto settingsBefore = test::readBytes(dir / "Rprtdata.lst");
    // A second UI, session and App over the same folder stand for starting the program again.
    forms::ScriptedUi ui2;
    Session session2(dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/'));
    App app2(session2, ui2);
    app2.start<PropertyEditFrm>();
    // The second start leaves the settings file byte for byte as the first one wrote it.
    EXPECT_EQ(test::readBytes(dir / "Rprtdata.lst"), settingsBefore);
    const auto log2 = textfile::readLines(dir / "KT.log");
    EXPECT_NE(log2[0].find("PropertyEditFrm_Form_Load"), std::string::npos);
    // No line of the second log names the first-run page, so the first run was not repeated.
    for (const auto& line : log2) EXPECT_EQ(line.find("FirstPageFrm"), std::string::npos) << line;
    EXPECT_TRUE(ui2.messages.asked.empty());
}

TEST_F(StartupWindows, DataTooOldEndsTheRun) {
    // An 1800-byte landlord.dat of spaces in the folder root is refused as data that cannot be
    // upgraded.
    test::writeBytes(dir / "landlord.dat", std::string(1800, ' '));
    app.start<PropertyEditFrm>();
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(ui.programEnded);
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Your present data cannot be upgraded to this version"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "Rprtdata.lst"));
    EXPECT_FALSE(std::filesystem::exists(dir / "MyBus"));

    // No settings file was written: a second start refuses the data the same way.
    forms::ScriptedUi ui2;
    Session session2(dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/'));
    App app2(session2, ui2);
    app2.start<PropertyEditFrm>();
    EXPECT_TRUE(app2.ended());
    EXPECT_TRUE(ui2.programEnded);
    EXPECT_EQ(ui2.messageTexts(), (std::vector<std::string>{"Your present data cannot be upgraded to this version"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "Rprtdata.lst"));
    EXPECT_FALSE(std::filesystem::exists(dir / "MyBus"));
    // The refused data file is left exactly as it was.
    EXPECT_EQ(test::readBytes(dir / "landlord.dat"), std::string(1800, ' '));
}

TEST_F(StartupWindows, EveryStartRecordsTheProgramFolder) {
    app.start<PropertyEditFrm>();
    // The stored backup folder is overwritten after the first start. The second start must write
    // it back as the absolute, normalised folder in stored form; it is compared trimmed.
    changeLandlord([](LandlordRecord& r) { r.SourceBackupFolder = "elsewhere"; });
    forms::ScriptedUi ui2;
    Session session2(dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/'));
    App app2(session2, ui2);
    app2.start<PropertyEditFrm>();
    EXPECT_EQ(trimmed(storedLandlord().SourceBackupFolder),
              fsys::storedPath(std::filesystem::absolute(dir.path()).lexically_normal()));
}

TEST_F(StartupWindows, TheClosingWindowAsksAboutABackupUnlessTheConfigurationSays) {
    app.start<PropertyEditFrm>();
    auto& closing = app.window<ClosingMessagefrm>();
    // Closing the main window with its close box leaves the closing window; the run goes on.
    app.window<PropertyEditFrm>().unload(forms::UnloadMode::ControlMenu);
    EXPECT_FALSE(app.window<PropertyEditFrm>().loaded());
    EXPECT_TRUE(closing.visible());
    EXPECT_FALSE(app.ended());

    // The No answer is given before the click, so the backup question raised by cmdExit receives
    // it.
    ui.answer({MsgAnswer::No});
    closing.cmdExit.click();
    // Exactly one question: answering No leads to no further message before the run ends.
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0],
              (forms::Message{"Do you wish to Backup before exiting?", MsgButtons::YesNo, MsgIcon::Question, 1, "Backup Message"}));
    EXPECT_TRUE(app.ended());
}

TEST_F(StartupWindows, ABackupAskedForAtTheEndIsSaidToBeUnavailableUntilItExists) {
    app.start<PropertyEditFrm>();
    app.window<PropertyEditFrm>().unload(forms::UnloadMode::ControlMenu);
    // Answering Yes leads to a second, informational message, and the run still ends.
    ui.answer({MsgAnswer::Yes});
    app.window<ClosingMessagefrm>().cmdExit.click();
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Do you wish to Backup before exiting?",
                                                           "Backup is not available yet in this version of Kestrane."}));
    EXPECT_TRUE(app.ended());
}

TEST_F(StartupWindows, TheMainWindowsExitEndsTheRunThroughTheBackupQuestionInOneStep) {
    app.start<PropertyEditFrm>();
    ui.answer({MsgAnswer::No});
    // The menu's exit item unloads the main window and ends the run after the one backup question,
    // with no separate click on the closing window.
    app.window<PropertyEditFrm>().menus.exitItem.click();
    EXPECT_FALSE(app.window<PropertyEditFrm>().loaded());
    EXPECT_EQ(ui.messages.asked, (std::vector<forms::Message>{{"Do you wish to Backup before exiting?", MsgButtons::YesNo,
                                                               MsgIcon::Question, 1, "Backup Message"}}));
    EXPECT_TRUE(app.ended());
    // Ending the run leaves no data channel open.
    EXPECT_EQ(session.store.channels().openCount(), 0u);
}

TEST_F(StartupWindows, NoBackupOnExitEndsWithoutAQuestion) {
    app.start<PropertyEditFrm>();
    // Setting NoBackupOnExit to -1 before clicking exit skips the question entirely.
    changeLandlord([](LandlordRecord& r) { r.NoBackupOnExit = -1; });
    app.window<ClosingMessagefrm>().cmdExit.click();
    EXPECT_TRUE(ui.messages.asked.empty());
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(session.store.channels().openCount(), 0u);
}

TEST_F(StartupWindows, TheAboutBoxShowsTheVersion) {
    // The About box is checked without starting the program.
    auto& about = app.window<frmAbout>();
    EXPECT_EQ(about.caption(), "About Kestrane");
    EXPECT_EQ(about.lblVersion.caption(), "Version 6.4.9");
    about.show();
    about.cmdOK.click();
    EXPECT_FALSE(about.loaded());
}

TEST_F(StartupWindows, ASettingsFileWithoutTheCompanyInUseIsReplacedByTheDefaultOne) {
    app.start<PropertyEditFrm>();
    app.window<PropertyEditFrm>().unload();
    test::writeBytes(dir / "Rprtdata.lst", ";Rprtdata.lst\r\n[Companies]\r\nCompany1=Other\\\r\n");
    session.store.setDataFolder("Other\\");
    app.window<PropertyEditFrm>().show();
    const auto lines = textfile::readLines(dir / "Rprtdata.lst");
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[10], "DateStart=01/03/2010");
    EXPECT_EQ(lines[38], "DefaultCompany=MyBus\\");
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    EXPECT_EQ(app.window<PropertyEditFrm>().companyName.text(), "MyBus");
}
