#include "admin/Restorefrm.h"

#include "admin/BackupService.h"
#include "admin/CompanyRestore.h"
#include "admin/Guard.h"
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
    cmdRestoreUp.onClick = [this] {
        if (allowed() && confirmed()) restore();
    };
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

bool Restorefrm::allowed() {
    // A restore can bring back a configuration without the passwords: it needs full access.
    LandlordRecord landlord;
    step("cmdRestoreUp_Click", [&] { landlord = readLandlord(); });
    return !refused(guard::refusedWithoutFullAccess(session.password, landlord.ProtectManager));
}

bool Restorefrm::confirmed() {
    const auto made = BackupService(*this).backupTime(from_);
    if (!made) return true;  // the restore itself says there is nothing to restore
    const std::string company = session.store.dataFolder();
    return tell("Restore the backup of " + company + " made on " + session.dateForm.format(made->date) + " at " +
                    hoursAndMinutes(*made, ':') + "? Every data file of " + company +
                    " becomes the one of the backup; the files in use now are first copied to a folder beside it.",
                forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2, "Restore Data") == forms::MsgAnswer::Yes;
}

bool Restorefrm::restore() {
    logEntry("cmdRestoreUp_Click");
    BackupService service(*this);
    const auto kept =
        service.restore(from_, [this](const std::string& line) { Text1.setText(line); }, "cmdRestoreUp_Click");
    // Whatever happened, the windows open read the files afresh once this one closes.
    session.reloadWindows = true;
    if (!kept) {
        Text1.setText(" Restore not completed..");
        return false;
    }
    tell(" Restore to   " + session.store.dataFolder() + "   Completed..\n\nThe files that were in use before are kept in " +
         folderText(*kept) + ".");
    return true;
}

}  // namespace kestrane
