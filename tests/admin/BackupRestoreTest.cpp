// Backup and restore of the current company, driven through their windows.
#include <gtest/gtest.h>

#include "admin/BackUpfrm2.h"
#include "admin/BackupService.h"
#include "admin/Restorefrm.h"
#include "app/StartupWindows.h"
#include "app/WindowTypes.h"
#include "core/platform/FileSystem.h"
#include "core/settings/SettingsFile.h"
#include "support/MainWindowFixture.h"

namespace kestrane {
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
    fs::path backupOf(const std::string& name) const { return dir / "Backup" / "MyBus" / name; }
    // Opens the backup window and presses "Backup"; the messages it showed.
    std::vector<std::string> backUp() {
        ui.messages.asked.clear();
        auto& b = app.window<BackUpfrm2>();
        b.show();
        b.cmdBackup2.click();
        return ui.messageTexts();
    }
    std::vector<std::string> restore() {
        ui.messages.asked.clear();
        auto& r = app.window<Restorefrm>();
        r.show();
        r.cmdRestoreUp.click();
        return ui.messageTexts();
    }
};

TEST_F(Backup, CopiesEveryDataFileWithTheSuppliersAndTheArchiveAndTheSettingsTwice) {
    EXPECT_EQ(backUp(), std::vector<std::string>{" Backup from   MyBus\\  Completed.."});
    for (const char* name : {"landlord.dat", "Property.dat", "Tenant.dat", "History.dat", "Global.dat", "Supplier.dat",
                             "history.old", "chargesdesc.dat", "Rprtdata.lst"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(backupOf(name)));
        EXPECT_EQ(readBytes(backupOf(name)), readBytes(fsys::findInFolder(dir / (std::string(name) == "Rprtdata.lst" ? "" : "MyBus"), name)));
    }
    EXPECT_EQ(readBytes(dir / "Backup" / "Rprtdata.lst"), readBytes(dir / "Rprtdata.lst"));
    ASSERT_FALSE(fs::exists(myBus("RentalComments.dat")));
    EXPECT_FALSE(fs::exists(backupOf("RentalComments.dat")));
    // The window closed.
    EXPECT_FALSE(app.window<BackUpfrm2>().loaded());
    // The option lines were added to the settings, once.
    const auto lines = SettingsFile(dir / "Rprtdata.lst").readLines();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{" ", "[Backup]", "BackupOption=1"}));
    backUp();
    EXPECT_EQ(SettingsFile(dir / "Rprtdata.lst").readLines().size(), lines.size());
}

TEST_F(Backup, TwoBackupsInARowReplaceTheFirstAndKeepFilesNoLongerInTheDataFolder) {
    backUp();
    writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1"), property("B2", "Unit 2")});
    fs::remove(myBus("history.old"));
    EXPECT_EQ(backUp(), std::vector<std::string>{" Backup from   MyBus\\  Completed.."});
    EXPECT_EQ(readBytes(backupOf("Property.dat")), readBytes(myBus("Property.dat")));
    EXPECT_EQ(readBytes(backupOf("history.old")), "archived lines");
    // No temporary file (a copy's ".new") is left behind.
    for (const auto& entry : fs::directory_iterator(dir / "Backup" / "MyBus"))
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

TEST_F(Backup, ABackupFolderThatIsOrIsInsideTheDataFolderIsRefusedBeforeAnyCopy) {
    for (const std::string& folder : {fsys::storedPath(dir.path()), fsys::storedPath(dir / "MyBus" / "Backup")}) {
        SCOPED_TRACE(folder);
        fs::create_directories(dir / "MyBus" / "Backup");
        changeLandlord([&](LandlordRecord& r) { r.DestinationBackupFolder = folder; });
        const auto before = readBytes(myBus("Property.dat"));
        EXPECT_EQ(backUp(), std::vector<std::string>{backup::SameFolder});
        EXPECT_FALSE(fs::exists(dir / "MyBus" / "Backup" / "MyBus"));
        EXPECT_EQ(readBytes(myBus("Property.dat")), before);
        EXPECT_TRUE(app.window<BackUpfrm2>().loaded());
        app.window<BackUpfrm2>().cmdCancel.click();
    }
}

TEST_F(Backup, ACopyThatFailsIsNamedAndTheBackupIsNeverSaidDone) {
    fs::create_directories(backupOf("Tenant.dat"));  // a folder where the copy must go
    const auto said = backUp();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("The backup of MyBus\\ could not be completed: Tenant.dat could not be copied"), std::string::npos)
        << said[0];
    EXPECT_EQ(app.window<BackUpfrm2>().Text1.text(), " Backup not completed..");
    EXPECT_TRUE(app.window<BackUpfrm2>().loaded());
}

TEST_F(Backup, AMissingBackupFolderIsSaid) {
    fs::remove_all(dir / "Backup");
    const auto said = backUp();
    EXPECT_EQ(said, (std::vector<std::string>{backup::NoBackupFolder, backup::NoBackupFolder}));
    EXPECT_FALSE(fs::exists(dir / "Backup"));
}

TEST_F(Backup, TheDestinationCanBeChangedForOneBackupAfterTheQuestion) {
    fs::create_directories(dir / "Elsewhere");
    auto& b = app.window<BackUpfrm2>();
    b.show();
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
    EXPECT_EQ(trimmed(storedLandlord().DestinationBackupFolder), fsys::storedPath(dir / "Backup"));
}

TEST_F(Backup, ASecondCompanyIsBackedUpIntoItsOwnSubFolder) {
    backUp();
    const auto myBusBackup = readBytes(backupOf("Property.dat"));
    fs::create_directories(dir / "Shop2");
    fs::copy_file(myBus("landlord.dat"), dir / "Shop2" / "landlord.dat");
    writeBytes(dir / "Shop2" / "Property.dat", encodeRecord(property("S1", "Shop 1")));
    session.store.setDataFolder("Shop2\\");
    EXPECT_EQ(backUp(), std::vector<std::string>{" Backup from   Shop2\\  Completed.."});
    EXPECT_EQ(readBytes(dir / "Backup" / "Shop2" / "Property.dat"), readBytes(dir / "Shop2" / "Property.dat"));
    EXPECT_EQ(readBytes(backupOf("Property.dat")), myBusBackup);
    EXPECT_FALSE(fs::exists(dir / "Backup" / "Shop2" / "Supplier.dat"));
}

TEST_F(Backup, BackUpAndExitEndsTheProgram) {
    auto& b = app.window<BackUpfrm2>();
    b.show();
    b.cmdBackUp.click();
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(fs::exists(backupOf("Property.dat")));
}

TEST_F(Backup, ARestoreOfAFolderHoldingOnlyThePropertiesReplacesOnlyThem) {
    fs::create_directories(dir / "Backup" / "MyBus");
    writeBytes(backupOf("Property.dat"), encodeRecord(property("OLD", "From the backup")));
    const auto tenants = readBytes(myBus("Tenant.dat"));
    const auto landlord = readBytes(myBus("landlord.dat"));
    EXPECT_EQ(restore(), std::vector<std::string>{" Restore to   MyBus\\   Completed.."});
    EXPECT_EQ(readBytes(myBus("Property.dat")), readBytes(backupOf("Property.dat")));
    EXPECT_EQ(readBytes(myBus("Tenant.dat")), tenants);
    EXPECT_EQ(readBytes(myBus("landlord.dat")), landlord);
    EXPECT_EQ(readBytes(myBus("history.old")), "archived lines");
}

TEST_F(Backup, ARestoreBringsBackEveryDataFileAndTheArchive) {
    backUp();
    const auto properties = readBytes(myBus("Property.dat"));
    writeRecords<PropertyRecord>("Property.dat", {});
    fs::remove(myBus("history.old"));
    fs::remove(myBus("Supplier.dat"));
    EXPECT_EQ(restore(), std::vector<std::string>{" Restore to   MyBus\\   Completed.."});
    EXPECT_EQ(readBytes(myBus("Property.dat")), properties);
    EXPECT_EQ(readBytes(myBus("history.old")), "archived lines");
    EXPECT_EQ(readBytes(myBus("Supplier.dat")), std::string(10, 's'));
    EXPECT_FALSE(fs::exists(myBus("Rprtdata.lst")));
    app.window<Restorefrm>().cmdExit.click();
    EXPECT_EQ(ui.messageTexts().back(), Restorefrm::ReRunNotice);
}

TEST_F(Backup, ARestoreThatCannotCopyAFileStopsThereAndNamesIt) {
    backUp();
    writeRecords<PropertyRecord>("Property.dat", {});
    const auto emptied = readBytes(myBus("Property.dat"));
    fs::remove(myBus("History.dat"));
    fs::create_directories(myBus("History.dat"));  // cannot be replaced by a file
    const auto said = restore();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("The restore of MyBus\\ stopped"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("History.dat could not be copied"), std::string::npos) << said[0];
    // Files after it in the listing are as they were; no temporary file (".new") is left.
    EXPECT_EQ(readBytes(myBus("Property.dat")), emptied);
    for (const auto& entry : fs::directory_iterator(dir / "MyBus"))
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

TEST_F(Backup, ARestoreWithoutABackupFolderSaysTheDeviceIsUnavailable) {
    fs::remove_all(dir / "Backup");
    auto& r = app.window<Restorefrm>();
    r.show();
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{backup::RestoreUnavailable});
    EXPECT_FALSE(r.cmdRestoreUp.enabled());
}

TEST_F(Backup, TheClosingWindowOpensTheBackupWindow) {
    WindowTypes types;
    addAdminWindows(types);
    app.useWindowTypes(types);
    changeLandlord([](LandlordRecord& r) { r.AutoBackupOnExit = -1; });
    ui.onModal<BackUpfrm2>("BackUpfrm2", [](BackUpfrm2& b) { b.cmdBackup2.click(); });
    app.window<ClosingMessagefrm>().cmdExit.click();
    EXPECT_TRUE(fs::exists(backupOf("Property.dat")));
    EXPECT_TRUE(app.ended());
}

}  // namespace

namespace {

class MainWindowMenus : public test::MainWindowFixture {};

TEST_F(MainWindowMenus, OpenTheConfigurationBackupAndRestoreWindows) {
    auto& w = open();
    std::vector<std::string> opened;
    for (const char* name : {"ConfigureFrm", "BackUpfrm2", "Restorefrm"})
        ui.onModal(name, [&opened](forms::Form& f) { opened.push_back(f.name()); });
    w.menus.configureItem.click();
    w.menus.backupItem.click();
    w.menus.restoreItem.click();
    EXPECT_EQ(opened, (std::vector<std::string>{"ConfigureFrm", "BackUpfrm2", "Restorefrm"}));
}

}  // namespace
