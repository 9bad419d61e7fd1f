// Backup and restore of the current company, driven through their windows.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <map>

#include "admin/BackUpfrm2.h"
#include "admin/BackupService.h"
#include "admin/CompanyRestore.h"
#include "admin/Restorefrm.h"
#include "app/StartupWindows.h"
#include "app/WindowTypes.h"
#include "core/platform/FileSystem.h"
#include "core/settings/SettingsFile.h"
#include "support/MainWindowFixture.h"

namespace kestrane {
// Lets tests register the administration windows in a WindowTypes, so that a window opening
// another by its type name, such as the closing window, finds it.
void addAdminWindows(WindowTypes& types);
}

using namespace kestrane;
using forms::MsgAnswer;
using test::readBytes;
using test::writeBytes;
namespace fs = std::filesystem;

namespace {

class Backup : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1")});
        writeBytes(myBus("Supplier.dat"), std::string(10, 's'));
        writeBytes(myBus("history.old"), "archived lines");
    }
    // The place a backup of MyBus lands while the landlord's backup folder is dir/Backup, the
    // stored default that test TheDestinationCanBeChanged checks.
    fs::path backupOf(const std::string& name) const { return dir / "Backup" / "MyBus" / name; }
    // Opens the backup window and presses "Backup"; the messages it showed.
    std::vector<std::string> backUp() {
        // Cleared first, so that the texts returned are only the ones this backup showed.
        ui.messages.asked.clear();
        auto& b = app.window<BackUpfrm2>();
        b.show();
        b.cmdBackup2.click();
        return ui.messageTexts();
    }
    // Opens the restore window, presses "&Restore" and answers Yes to its question; the
    // messages after the question.
    std::vector<std::string> restore() {
        ui.messages.asked.clear();
        auto& r = app.window<Restorefrm>();
        r.show();
        // The answer is queued before the click because the restore question is asked modally
        // during it.
        ui.answer({MsgAnswer::Yes});
        r.cmdRestoreUp.click();
        auto said = ui.messageTexts();
        EXPECT_FALSE(said.empty());
        // The question is dropped only when it really is the restore question, so a refusal shown
        // in its place is still returned.
        if (!said.empty() && said.front().starts_with("Restore the backup of")) said.erase(said.begin());
        return said;
    }
    // The folder beside MyBus that keeps the files in use. Its name carries a fixed date and time,
    // so it matches only while the session clock gives 09:00 on 1 March 2010.
    fs::path kept() const { return dir / "MyBus before restore 2010-03-01 09.00"; }
    std::string restored() const {
        return " Restore to   MyBus\\   Completed..\n\nThe files that were in use before are kept in " + kept().string() + ".";
    }
};

// Checks that a backup copies every file of the company plus the settings, that the settings are
// copied twice, and that the option lines are added only once.
TEST_F(Backup, CopiesEveryDataFileWithTheSuppliersAndTheArchiveAndTheSettingsTwice) {
    EXPECT_EQ(backUp(), std::vector<std::string>{" Backup from   MyBus\\  Completed.."});
    for (const char* name : {"landlord.dat", "Property.dat", "Tenant.dat", "History.dat", "Global.dat", "Supplier.dat",
                             "history.old", "chargesdesc.dat", "Rprtdata.lst"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(backupOf(name)));
        // Every name but Rprtdata.lst is compared with its source in MyBus. The settings file is
        // looked up in the program folder instead.
        EXPECT_EQ(readBytes(backupOf(name)), readBytes(fsys::findInFolder(dir / (std::string(name) == "Rprtdata.lst" ? "" : "MyBus"), name)));
    }
    // The settings are also copied into the backup folder's root, beside the company's subfolder.
    EXPECT_EQ(readBytes(dir / "Backup" / "Rprtdata.lst"), readBytes(dir / "Rprtdata.lst"));
    // Asserted absent first, so the next line shows that a missing file is skipped rather than
    // made empty in the backup.
    ASSERT_FALSE(fs::exists(myBus("RentalComments.dat")));
    EXPECT_FALSE(fs::exists(backupOf("RentalComments.dat")));
    // The window closed.
    EXPECT_FALSE(app.window<BackUpfrm2>().loaded());
    // The option lines were added to the settings, once.
    const auto lines = SettingsFile(dir / "Rprtdata.lst").readLines();
    // The last three lines are a blank line, the section and the option. Checking them as a block
    // shows they were appended together.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{" ", "[Backup]", "BackupOption=1"}));
    // A second backup must not append the section again, so the count of lines stays the same.
    backUp();
    EXPECT_EQ(SettingsFile(dir / "Rprtdata.lst").readLines().size(), lines.size());
}

TEST_F(Backup, TwoBackupsInARowReplaceTheFirstAndKeepFilesNoLongerInTheDataFolder) {
    backUp();
    // The second backup must replace the first copy of Property.dat with the two-record file.
    writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1"), property("B2", "Unit 2")});
    // history.old is gone from the data folder, yet its earlier copy must stay in the backup. A
    // backup only adds or overwrites files.
    fs::remove(myBus("history.old"));
    EXPECT_EQ(backUp(), std::vector<std::string>{" Backup from   MyBus\\  Completed.."});
    EXPECT_EQ(readBytes(backupOf("Property.dat")), readBytes(myBus("Property.dat")));
    EXPECT_EQ(readBytes(backupOf("history.old")), "archived lines");
    // No temporary file (a copy's ".new") is left behind.
    for (const auto& entry : fs::directory_iterator(dir / "Backup" / "MyBus"))
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

TEST_F(Backup, ABackupFolderThatIsOrIsInsideTheDataFolderIsRefusedBeforeAnyCopy) {
    // Two destinations are refused: the program folder that contains MyBus, and a folder inside
    // MyBus. storedPath gives each in the form the landlord record keeps.
    for (const std::string& folder : {fsys::storedPath(dir.path()), fsys::storedPath(dir / "MyBus" / "Backup")}) {
        SCOPED_TRACE(folder);
        // Made on each pass, so the refusal comes from where the folder is, not from a folder that
        // is missing.
        fs::create_directories(dir / "MyBus" / "Backup");
        changeLandlord([&](LandlordRecord& r) { r.DestinationBackupFolder = folder; });
        const auto before = readBytes(myBus("Property.dat"));
        EXPECT_EQ(backUp(), std::vector<std::string>{backup::SameFolder});
        // No company subfolder was made in the refused folder, and Property.dat is unchanged, so
        // nothing was copied.
        EXPECT_FALSE(fs::exists(dir / "MyBus" / "Backup" / "MyBus"));
        EXPECT_EQ(readBytes(myBus("Property.dat")), before);
        EXPECT_TRUE(app.window<BackUpfrm2>().loaded());
        // Closing the window makes the next pass show a freshly loaded one.
        app.window<BackUpfrm2>().cmdCancel.click();
    }
}

TEST_F(Backup, ACopyThatFailsIsNamedAndTheBackupIsNeverSaidDone) {
    // A directory standing where Tenant.dat's copy must go makes the copy of that one file fail.
    fs::create_directories(backupOf("Tenant.dat"));  // a folder where the copy must go
    const auto said = backUp();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("The backup of MyBus\\ could not be completed: Tenant.dat could not be copied"), std::string::npos)
        << said[0];
    // Instead of closing as it does on success, the window stays open and shows that the backup
    // was not completed.
    EXPECT_EQ(app.window<BackUpfrm2>().Text1.text(), " Backup not completed..");
    EXPECT_TRUE(app.window<BackUpfrm2>().loaded());
}

TEST_F(Backup, AMissingBackupFolderIsSaid) {
    fs::remove_all(dir / "Backup");
    const auto said = backUp();
    // The message is expected twice, and the missing folder is not created.
    EXPECT_EQ(said, (std::vector<std::string>{backup::NoBackupFolder, backup::NoBackupFolder}));
    EXPECT_FALSE(fs::exists(dir / "Backup"));
}

TEST_F(Backup, TheDestinationCanBeChangedForOneBackupAfterTheQuestion) {
    fs::create_directories(dir / "Elsewhere");
    auto& b = app.window<BackUpfrm2>();
    b.show();
    // Choosing a folder stays off until the person answers Yes to the edit question raised through
    // Label3.
    EXPECT_FALSE(b.cmdChooseFolder.enabled());
    ui.answer({MsgAnswer::Yes});
    b.Label3.click();
    EXPECT_EQ(ui.messages.asked.back(),
              (forms::Message{"Do you want to edit? ", forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2, ""}));
    ASSERT_TRUE(b.cmdChooseFolder.enabled());
    ui.folders.answers.push_back((dir / "Elsewhere").string());
    b.cmdChooseFolder.click();
    b.cmdBackup2.click();
    EXPECT_TRUE(fs::exists(dir / "Elsewhere" / "MyBus" / "Property.dat"));
    // The chosen folder serves this one backup only: the landlord record still holds dir/Backup.
    EXPECT_EQ(trimmed(storedLandlord().DestinationBackupFolder), fsys::storedPath(dir / "Backup"));
}

TEST_F(Backup, ASecondCompanyIsBackedUpIntoItsOwnSubFolder) {
    backUp();
    const auto myBusBackup = readBytes(backupOf("Property.dat"));
    fs::create_directories(dir / "Shop2");
    // Shop2 gets MyBus's landlord.dat, and with it the same backup folder setting. Its backup
    // should then go to dir/Backup/Shop2.
    fs::copy_file(myBus("landlord.dat"), dir / "Shop2" / "landlord.dat");
    writeBytes(dir / "Shop2" / "Property.dat", encodeRecord(property("S1", "Shop 1")));
    session.store.setDataFolder("Shop2\\");
    EXPECT_EQ(backUp(), std::vector<std::string>{" Backup from   Shop2\\  Completed.."});
    EXPECT_EQ(readBytes(dir / "Backup" / "Shop2" / "Property.dat"), readBytes(dir / "Shop2" / "Property.dat"));
    // MyBus's backup is left untouched. Shop2 has no Supplier.dat, so its backup has none either.
    EXPECT_EQ(readBytes(backupOf("Property.dat")), myBusBackup);
    EXPECT_FALSE(fs::exists(dir / "Backup" / "Shop2" / "Supplier.dat"));
}

TEST_F(Backup, BackUpAndExitEndsTheProgram) {
    auto& b = app.window<BackUpfrm2>();
    b.show();
    // This button backs up and then ends the program, unlike cmdBackup2, which only backs up.
    b.cmdBackUp.click();
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(fs::exists(backupOf("Property.dat")));
}

TEST_F(Backup, ARestoreFromAFolderWithoutTheConfigurationIsRefused) {
    // A backup folder holding Property.dat but no landlord.dat is not a whole backup, so it must
    // be refused.
    fs::create_directories(dir / "Backup" / "MyBus");
    writeBytes(backupOf("Property.dat"), encodeRecord(property("OLD", "From the backup")));
    const auto properties = readBytes(myBus("Property.dat"));
    const auto said = restore();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("holds no landlord.dat"), std::string::npos) << said[0];
    EXPECT_EQ(readBytes(myBus("Property.dat")), properties);
    // Refused before anything moved: the data stays as it was and no folder of kept files was
    // made.
    EXPECT_FALSE(fs::exists(kept()));
}

// The service refuses on its own what the windows refuse before they call it: a caller that
// skips the check loses no file of the data folder.
TEST_F(Backup, TheServiceRefusesABackupOrRestoreThatIsNoWholeOne) {
    // Calls the service directly, skipping the checks the windows make first.
    BackupService service(session.store, session.clock);
    fs::create_directories(dir / "Backup" / "MyBus");
    writeBytes(backupOf("Property.dat"), encodeRecord(property("OLD", "From the backup")));
    const auto properties = readBytes(myBus("Property.dat"));
    // restoreRefusal reports NotWhole, and restore itself throws rather than copying anything.
    EXPECT_EQ(service.restoreRefusal(dir / "Backup"), RestoreRefusal::NotWhole);
    EXPECT_THROW(service.restore(dir / "Backup", [](const std::string&) {}), FileError);
    EXPECT_EQ(readBytes(myBus("Property.dat")), properties);
    EXPECT_FALSE(fs::exists(kept()));

    // A destination that does not exist is reported as NoFolder. backUp throws and does not create
    // it.
    EXPECT_EQ(service.backupRefusal(dir / "Nowhere"), BackupRefusal::NoFolder);
    EXPECT_THROW(service.backUp(dir / "Nowhere", [](const std::string&) {}), FileError);
    EXPECT_FALSE(fs::exists(dir / "Nowhere"));
}

TEST_F(Backup, ARestoreMakesTheDataFilesWhatTheBackupHoldsAndKeepsTheFilesInUseBeside) {
    // Backed up before the suppliers, the archive and the reminders existed.
    fs::remove(myBus("history.old"));
    // These files are removed before the backup so it lacks them. The later restore must then move
    // them out of MyBus.
    fs::remove(myBus("Supplier.dat"));
    fs::remove(myBus("reminder.dat"));
    backUp();
    const auto properties = readBytes(myBus("Property.dat"));
    writeRecords<PropertyRecord>("Property.dat", {property("B2", "Since the backup")});
    writeBytes(myBus("history.old"), "archived lines");
    writeBytes(myBus("Supplier.dat"), std::string(10, 's'));
    writeBytes(myBus("reminder.dat"), std::string(110, 'r'));
    // A snapshot of every file in MyBus just before the restore. It is compared below with the
    // kept folder.
    std::map<std::string, std::string> inUse;
    for (const auto& e : fs::directory_iterator(dir / "MyBus")) inUse[e.path().filename().string()] = readBytes(e.path());

    EXPECT_EQ(restore(), std::vector<std::string>{restored()});
    EXPECT_EQ(readBytes(myBus("Property.dat")), properties);
    // Files the backup does not hold must not stay in the restored company.
    for (const char* aside : {"history.old", "Supplier.dat", "reminder.dat"}) EXPECT_FALSE(fs::exists(myBus(aside))) << aside;
    // The folder beside the company holds every file as it was, and nothing else.
    std::map<std::string, std::string> keptFiles;
    for (const auto& e : fs::directory_iterator(kept())) keptFiles[e.path().filename().string()] = readBytes(e.path());
    // Equal maps show that the kept folder holds exactly the files that were in use, with the same
    // bytes.
    EXPECT_EQ(keptFiles, inUse);
    // After a completed restore, no journal remains in MyBus.
    EXPECT_FALSE(fs::exists(myBus(CompanyRestore::Journal)));
}

TEST_F(Backup, ARestoreAsksFirstNamingWhenTheBackupWasMade) {
    backUp();
    // The backup's files as written at 14:02 on 5 March 2010, local time.
    std::tm made{};
    // tm_year counts from 1900 and tm_mon from 0, so 110 and 2 mean 2010 and March. tm_isdst of -1
    // lets mktime decide daylight saving.
    made.tm_year = 110;
    made.tm_mon = 2;
    made.tm_mday = 5;
    made.tm_hour = 14;
    made.tm_min = 2;
    made.tm_isdst = -1;
    // Goes from local time_t through system_clock to file_clock, the clock that last_write_time
    // takes.
    const auto at = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&made)));
    // Every backup file gets the same time, so the date in the question does not depend on which
    // file it is read from.
    for (const auto& e : fs::directory_iterator(dir / "Backup" / "MyBus")) fs::last_write_time(e.path(), at);
    writeRecords<PropertyRecord>("Property.dat", {property("B2", "Since the backup")});
    const auto properties = readBytes(myBus("Property.dat"));
    ui.messages.asked.clear();
    auto& r = app.window<Restorefrm>();
    r.show();
    // Answering No must leave the data folder and the kept folder as they are.
    ui.answer({MsgAnswer::No});
    r.cmdRestoreUp.click();
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0],
              (forms::Message{"Restore the backup of MyBus\\ made on 05/03/2010 at 14:02? Every data file of MyBus\\ becomes "
                              "the one of the backup; the files in use now are first copied to a folder beside it.",
                              forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2, "Restore Data"}));
    EXPECT_EQ(readBytes(myBus("Property.dat")), properties);
    EXPECT_FALSE(fs::exists(kept()));
}

TEST_F(Backup, ARestoreBringsBackEveryDataFileAndTheArchive) {
    backUp();
    const auto properties = readBytes(myBus("Property.dat"));
    // Property.dat is emptied, so the restore has to bring its records back.
    writeRecords<PropertyRecord>("Property.dat", {});
    fs::remove(myBus("history.old"));
    fs::remove(myBus("Supplier.dat"));
    EXPECT_EQ(restore(), std::vector<std::string>{restored()});
    EXPECT_EQ(readBytes(myBus("Property.dat")), properties);
    EXPECT_EQ(readBytes(myBus("history.old")), "archived lines");
    EXPECT_EQ(readBytes(myBus("Supplier.dat")), std::string(10, 's'));
    // The settings copy at the backup root is not restored into MyBus.
    EXPECT_FALSE(fs::exists(myBus("Rprtdata.lst")));
    // Leaving the window after a restore tells the person to run the program again.
    app.window<Restorefrm>().cmdExit.click();
    EXPECT_EQ(ui.messageTexts().back(), Restorefrm::ReRunNotice);
}

TEST_F(Backup, ARestoreThatCannotCopyAFileStopsThereAndNamesIt) {
    backUp();
    writeRecords<PropertyRecord>("Property.dat", {});
    const auto emptied = readBytes(myBus("Property.dat"));
    // Changed after the backup, so a rollback must bring back this text rather than the backup's
    // copy.
    writeBytes(myBus("Global.dat"), "changed since");  // restored before History.dat
    fs::remove(myBus("History.dat"));
    // A directory where History.dat must go stops the restore at that file, after Global.dat and
    // Property.dat have already been replaced.
    fs::create_directories(myBus("History.dat"));  // cannot be replaced by a file
    const auto said = restore();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("The restore of MyBus\\ stopped, and the company's files are as they were: History.dat could "
                           "not be copied"),
              std::string::npos)
        << said[0];
    // The files restored before it are put back; no temporary file (".new") is left.
    EXPECT_EQ(readBytes(myBus("Global.dat")), "changed since");
    // Property.dat is rolled back to its emptied bytes, not left as the backup holds it.
    EXPECT_EQ(readBytes(myBus("Property.dat")), emptied);
    // The journal is removed once the rollback is done.
    EXPECT_FALSE(fs::exists(myBus(CompanyRestore::Journal)));
    for (const auto& entry : fs::directory_iterator(dir / "MyBus"))
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

TEST_F(Backup, ARestoreWithoutABackupFolderSaysTheDeviceIsUnavailable) {
    // With no backup folder, merely showing the window says the device is unavailable and leaves
    // Restore disabled.
    fs::remove_all(dir / "Backup");
    auto& r = app.window<Restorefrm>();
    r.show();
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{backup::RestoreUnavailable});
    EXPECT_FALSE(r.cmdRestoreUp.enabled());
}

TEST_F(Backup, TheClosingWindowOpensTheBackupWindow) {
    // Registering the admin windows lets the closing window open BackUpfrm2 by its name.
    WindowTypes types;
    addAdminWindows(types);
    app.useWindowTypes(types);
    changeLandlord([](LandlordRecord& r) { r.AutoBackupOnExit = -1; });
    // The backup window opens modally from Exit. The handler presses Backup inside it, and the
    // program then ends.
    ui.onModal<BackUpfrm2>("BackUpfrm2", [](BackUpfrm2& b) { b.cmdBackup2.click(); });
    app.window<ClosingMessagefrm>().cmdExit.click();
    EXPECT_TRUE(fs::exists(backupOf("Property.dat")));
    EXPECT_TRUE(app.ended());
}

}  // namespace

namespace {

class MainWindowMenus : public test::MainWindowFixture {};

TEST_F(MainWindowMenus, ASaveAfterARestoreKeepsTheRestoredRecord) {
    writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1")});
    auto& w = open();
    ui.onModal<BackUpfrm2>("BackUpfrm2", [](BackUpfrm2& b) { b.cmdBackup2.click(); });
    // A backup is made first, so the later restore has the one-property file to bring back.
    w.menus.backupItem.click();
    w.details.propertyName.setTextFromUser("Renamed");
    w.details.saveButton.click();
    ASSERT_EQ(trimmed(storedProperty(1).PropertyName), "Renamed");
    // Restore and Exit both run inside the modal window, before the menu click returns.
    ui.onModal<Restorefrm>("Restorefrm", [this](Restorefrm& r) {
        ui.answer({MsgAnswer::Yes});
        r.cmdRestoreUp.click();
        r.cmdExit.click();
    });
    w.menus.restoreItem.click();
    EXPECT_EQ(trimmed(storedProperty(1).PropertyName), "Unit 1");
    // The main window was loaded afresh from the restored files: its save writes them back as they are.
    EXPECT_EQ(w.details.propertyName.text(), "Unit 1");
    // The save after the restore must write the restored name, not the "Renamed" the window held
    // before.
    w.details.saveButton.click();
    EXPECT_EQ(trimmed(storedProperty(1).PropertyName), "Unit 1");
}

TEST_F(MainWindowMenus, ABackupFromTheMenuLoadsTheMainWindowAfresh) {
    writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1")});
    auto& w = open();
    // The file changes on disk after the window loaded it. Only a reload after the backup can show
    // the new name.
    writeRecords<PropertyRecord>("Property.dat", {property("A1", "Changed on disk")});
    ui.onModal<BackUpfrm2>("BackUpfrm2", [](BackUpfrm2& b) { b.cmdBackup2.click(); });
    w.menus.backupItem.click();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.details.propertyName.text(), "Changed on disk");
    // A backup window closed without a backup changes nothing.
    writeRecords<PropertyRecord>("Property.dat", {property("A1", "Changed again")});
    ui.onModal<BackUpfrm2>("BackUpfrm2", [](BackUpfrm2& b) { b.cmdCancel.click(); });
    w.menus.backupItem.click();
    // A cancelled backup does not reload the window, so it still shows the earlier name.
    EXPECT_EQ(w.details.propertyName.text(), "Changed on disk");
}

TEST_F(MainWindowMenus, OpenTheConfigurationBackupAndRestoreWindows) {
    auto& w = open();
    std::vector<std::string> opened;
    // Each of the three windows records its name when shown modally, so the order of the menu
    // items is checked.
    for (const char* name : {"ConfigureFrm", "BackUpfrm2", "Restorefrm"})
        ui.onModal(name, [&opened](forms::Form& f) { opened.push_back(f.name()); });
    w.menus.configureItem.click();
    w.menus.backupItem.click();
    w.menus.restoreItem.click();
    EXPECT_EQ(opened, (std::vector<std::string>{"ConfigureFrm", "BackUpfrm2", "Restorefrm"}));
}

}  // namespace
