/*
 * Restores the company in use from its backup sub-folder. Form_Load closes every open file, finds
 * the backup folder from the configuration into from_, and disables Restore when that folder is
 * missing. The Restore button runs allowed (the full-access guard), then confirmed (asks, giving
 * the backup's date and time), then restore, which calls copied. copied refuses a backup that is
 * the same folder, missing or incomplete, calls undoCutShortRestore, copies through BackupService
 * while writing progress lines into Text1, and turns a failure into a message that depends on how
 * far the restore got. from_ is set only in Form_Load and is read by every later step.
 */
#include "admin/Restorefrm.h"

#include "admin/BackupService.h"
#include "admin/BackupSteps.h"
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
    BackupService service(session.store, session.clock);
    from_ = service.backupFolderOf(landlord);
    RestoreFromFolderFlb.setText(folderText(from_));
    // A backup folder that cannot be reached is logged as device unavailable; the window stays
    // open with Restore disabled, so only Exit is left.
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
    // If the read fails, landlord keeps its default ProtectManager.
    step("cmdRestoreUp_Click", [&] { landlord = readLandlord(); });
    return !refused(guard::refusedWithoutFullAccess(session.password, landlord.ProtectManager));
}

bool Restorefrm::confirmed() {
    const auto made = BackupService(session.store, session.clock).backupTime(from_);
    if (!made) return true;  // the restore itself says there is nothing to restore
    const std::string company = session.store.dataFolder();
    return tell("Restore the backup of " + company + " made on " + session.dateForm.format(made->date) + " at " +
                    hoursAndMinutes(*made, ':') + "? Every data file of " + company +
                    " becomes the one of the backup; the files in use now are first copied to a folder beside it.",
                forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2, "Restore Data") == forms::MsgAnswer::Yes;
}

bool Restorefrm::restore() {
    logEntry("cmdRestoreUp_Click");
    const auto kept = copied();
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

std::optional<std::filesystem::path> Restorefrm::copied() {
    const std::string routine = "cmdRestoreUp_Click";
    BackupService service(session.store, session.clock);
    const std::string company = session.store.dataFolder();
    // SameFolder uses its stock message; the other two refusals build a message that names the
    // company and the backup folder.
    if (const auto refused = service.restoreRefusal(from_)) {
        if (*refused == RestoreRefusal::SameFolder)
            tell(backup::SameFolder);
        else
            tell(*refused == RestoreRefusal::NothingToRestore
                     ? "There is no backup of " + company + " in " + folderText(from_) + ": nothing was restored."
                     : "The backup of " + company + " in " + folderText(from_) +
                           " holds no landlord.dat: it is not a whole backup, and nothing was restored.",
                 forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return std::nullopt;
    }
    undoCutShortRestore(*this, routine);
    std::filesystem::path kept;
    const auto why = failureOf(session.log, operation(routine), [&] {
        // Each progress line from the service replaces the text in Text1.
        kept = service.restore(from_, [this](const std::string& line) { Text1.setText(line); });
    });
    // On success the caller gets the folder that keeps the files that were in use.
    if (!why) return kept;
    // restoreStop picks the message. NotStarted means the files in use could not be copied aside;
    // Undone means the files are back as they were; LeftToUndo leaves the switch and takes the
    // last message.
    const std::string notDone = [&]() -> std::string {
        switch (service.restoreStop()) {
            case RestoreStop::NotStarted:
                return "The restore of " + company +
                       " was not started, and nothing was changed: the files in use could not be copied to " +
                       folderText(service.keptFolder());
            case RestoreStop::Undone:
                return "The restore of " + company + " stopped, and the company's files are as they were";
            case RestoreStop::LeftToUndo:
                break;
        }
        return "The restore of " + company +
               " stopped, and the company's files are put back as they were when Kestrane next opens it";
    }();
    // The message goes out with the file at fault and the failure text.
    tellNotCopied(*this, notDone, service.fileAtFault(), *why);
    return std::nullopt;
}

}  // namespace kestrane
