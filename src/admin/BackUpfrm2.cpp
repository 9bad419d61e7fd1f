/*
 * Runs the backup window. Form_Load fills the window from the landlord record and the settings,
 * and the buttons hand the copy to BackupService. The destination starts as the landlord record's
 * backup folder and is held in destination_. It can be changed only after the title label is
 * clicked and the edit question is answered Yes, which enables the folder box and its button.
 * backUp runs copied, which first asks the service for a refusal, then copies while each progress
 * line shows in Text1, and on failure names the file at fault. After a completed backup the
 * store's files are closed and reloadWindows is set, before the window unloads or the program
 * ends.
 */
#include "admin/BackUpfrm2.h"

#include "admin/BackupService.h"
#include "admin/BackupSteps.h"
#include "core/platform/FileSystem.h"
#include "store/SettingsService.h"

namespace kestrane {

BackUpfrm2::BackUpfrm2(App& a) : Window(a, "BackUpfrm2") {
    setCaption("Backup Data");
    Label3.setCaption("Backup Data");
    Label3.setToolTip("Click to choose another backup folder");
    fraSource.setCaption("Source  Folder (backup from).....");
    // The source is the store's data path, shown for reading only: its frame is disabled and its
    // box locked.
    fraSource.setEnabled(false);
    SourceFolderFlb.setContainer(&fraSource);
    SourceFolderFlb.setLocked(true);
    fraDestination.setCaption("Destination Folder (backup to).....");
    BackupFolder.setContainer(&fraDestination);
    BackupFolder.setLocked(true);
    BackupFolder.setEnabled(false);
    cmdChooseFolder.setContainer(&fraDestination);
    cmdChooseFolder.setCaption("Choose &Folder...");
    cmdChooseFolder.setEnabled(false);
    Text1.setLocked(true);
    cmdCancel.setCaption("&Cancel");
    cmdCancel.setCancel(true);
    cmdBackup2.setCaption("Bac&kup");
    cmdBackup2.setDefault(true);
    cmdBackUp.setCaption("&Back Up and  Exit");
    // The options frame stays hidden, yet Form_Load still sets one of its options from the
    // settings.
    fraOptions.setVisible(false);
    BackupOption1.setContainer(&fraOptions);
    BackupOption1.setCaption("Full Backup (All Data files)");
    BackupOption2.setContainer(&fraOptions);
    BackupOption2.setCaption("Backup for Synchronizing 2 Computers");

    Label3.onClick = [this] { unlock(); };
    cmdChooseFolder.onClick = [this] {
        if (auto folder = ui().chooseFolder(forms::FolderRequest{"Backup to", folderText(destination_)}))
            chooseDestination(*folder);
    };
    cmdCancel.onClick = [this] { unload(); };
    cmdBackup2.onClick = [this] {
        if (backUp()) unload();
    };
    cmdBackUp.onClick = [this] {
        // The program ends only when the backup completed. A failed backup leaves this window
        // open.
        if (backUp()) app.end();
    };
}

void BackUpfrm2::Form_Load() {
    logEntry("Form_Load");
    BackupService service(session.store, session.clock);
    step("Form_Load", [&] { service.deleteOldCommentFiles(); });
    session.store.closeAll();
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    // The value 1 stands unless the settings step sets another, and any value other than 1 selects
    // the second option.
    int option = 1;
    step("Form_Load", [&] { option = SettingsService(session.store).backupOption(); });
    if (option == 1) BackupOption1.setValue(true);
    else BackupOption2.setValue(true);
    chooseDestination(service.backupFolderOf(landlord));
    SourceFolderFlb.setText(folderText(session.store.dataPath()));
    // A missing folder is logged and told, but the window still loads. The backup itself is
    // refused later, in copied.
    if (!fsys::isFolder(destination_)) {
        session.log.error(operation("Form_Load"), err::DeviceUnavailable, errorDescription(err::DeviceUnavailable));
        tell(backup::NoBackupFolder);
    }
}

void BackUpfrm2::chooseDestination(const std::filesystem::path& folder) {
    destination_ = folder;
    BackupFolder.setText(folderText(folder));
}

void BackUpfrm2::unlock() {
    // Only a Yes answer enables the folder box and its button. Any other answer leaves the
    // destination fixed.
    if (tell(EditQuestion, forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2) != forms::MsgAnswer::Yes) return;
    BackupFolder.setEnabled(true);
    cmdChooseFolder.setEnabled(true);
}

bool BackUpfrm2::backUp() {
    logEntry("Bakup");
    if (!copied()) {
        Text1.setText(" Backup not completed..");
        return false;
    }
    tell(" Backup from   " + session.store.dataFolder() + "  Completed..");
    Text1.setText(" Backup Completed..");
    session.store.closeAll();
    // The main window is loaded anew once this window has closed.
    session.reloadWindows = true;
    return true;
}

bool BackUpfrm2::copied() {
    BackupService service(session.store, session.clock);
    // The refusal is checked before anything is copied. A missing folder logs DeviceUnavailable
    // and tells NoBackupFolder, and a folder that is or lies inside the data folder logs
    // PermissionDenied and tells SameFolder.
    if (const auto refused = service.backupRefusal(destination_)) {
        const bool missing = *refused == BackupRefusal::NoFolder;
        const int number = missing ? err::DeviceUnavailable : err::PermissionDenied;
        session.log.error(operation("Bakup"), number, errorDescription(number));
        tell(missing ? backup::NoBackupFolder : backup::SameFolder);
        return false;
    }
    // why stays empty when the copy returns and holds the reason when it throws. The return value
    // is the absence of a reason.
    const auto why = failureOf(session.log, operation("Bakup"), [&] {
        service.backUp(destination_, [this](const std::string& line) { Text1.setText(line); });
    });
    if (why)
        tellNotCopied(*this, "The backup of " + session.store.dataFolder() + " could not be completed",
                      service.fileAtFault(), *why);
    return !why;
}

}  // namespace kestrane
