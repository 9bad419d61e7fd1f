#include "admin/Restorefrm.h"

#include "admin/BackupService.h"
#include "core/platform/FileSystem.h"

namespace kestrane {

Restorefrm::Restorefrm(App& a) : Window(a, "Restorefrm") {
    setCaption("Restore Data");
    lblRestoreFrom.setCaption("Restore Data from");
    RestoreFromFolderFlb.setLocked(true);
    RestoreFromFolderFlb.setEnabled(false);
    Text1.setLocked(true);
    cmdRestoreUp.setCaption("&Restore");
    cmdExit.setCaption("&Exit");
    cmdExit.setCancel(true);
    cmdRestoreUp.onClick = [this] { restore(); };
    cmdExit.onClick = [this] {
        tell(ReRunNotice);
        unload();
    };
}

void Restorefrm::Form_Load() {
    logEntry("Form_Load");
    session.store.closeAll();
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    BackupService service(*this);
    from_ = service.backupFolderOf(landlord);
    RestoreFromFolderFlb.setText(folderText(from_));
    if (!fsys::isFolder(from_)) {
        session.log.error(operation("Form_Load"), err::DeviceUnavailable, errorDescription(err::DeviceUnavailable));
        tell(backup::RestoreUnavailable);
        cmdRestoreUp.setEnabled(false);
        return;
    }
    Label1.setCaption(folderText(service.companyFolder(from_)));
    Text1.setText(" Restoring to .. " + folderText(session.store.dataPath()));
}

bool Restorefrm::restore() {
    logEntry("cmdRestoreUp_Click");
    BackupService service(*this);
    const bool done =
        service.restore(from_, [this](const std::string& line) { Text1.setText(line); }, "cmdRestoreUp_Click");
    if (!done) {
        Text1.setText(" Restore not completed..");
        return false;
    }
    tell(" Restore to   " + session.store.dataFolder() + "   Completed..");
    return true;
}

}  // namespace kestrane
