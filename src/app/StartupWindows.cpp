/*
 * Frames a run: the first-run window checks for an earlier version, then counts the properties,
 * fills blank terms and opens the configuration screen on a first run before showing the closing
 * window. The start-up step writes the program folder into the configuration record, and the
 * closing window's Exit may run a backup before ending the run. Each step goes through step(),
 * which logs an error and carries on.
 */
#include "app/StartupWindows.h"

#include "app/FirstRun.h"
#include "core/Version.h"
#include "core/platform/FileSystem.h"
#include "store/PropertyService.h"

namespace kestrane {

void FirstPageFrm::Form_Load() {
    logEntry("Form_Load");
    FirstRun firstRun(session, [this](const std::string& text) { tell(text); });
    // A failed check ends the run before any file is read or written.
    if (!firstRun.checkForEarlierVersion()) {
        app.end();
        return;
    }
    step("Form_Load", [&] {
        // If counting fails, the error is logged and properties.count keeps its earlier value.
        session.properties.count = PropertyService(session.store).countOnDisk();
    });
    step("Form_Load", [&] {
        LandlordRecord r = readLandlord();
        // A term that trims to empty, such as "   ", is replaced with "Property"; the tenant term
        // is handled the same way.
        if (trimmed(r.PropertyTerm).empty()) r.PropertyTerm = "Property";
        if (trimmed(r.TenantTerm).empty()) r.TenantTerm = "Tenant";
        writeLandlord(r);
    });
    // The first run opens the configuration screen, with its first-time message.
    if (session.firstRun) {
        if (forms::Form* configure = app.windowNamed("ConfigureFrm")) configure->show(forms::ShowMode::Modal);
        // If the configuration screen ended the run, the closing window is never shown.
        if (app.ended()) return;
    }
    session.firstRun = false;
    app.window<ClosingMessagefrm>().show();
}

void InitialMessagefrm::Form_Load() {
    logEntry("Form_Load");
    step("Form_Load", [&] {
        LandlordRecord r = readLandlord();
        std::string here = fsys::storedPath(std::filesystem::absolute(session.store.programFolder()).lexically_normal());
        // A trailing backslash is dropped unless the path is one character, so "C:\Kestrane\"
        // becomes "C:\Kestrane" while "\" stays as it is.
        if (here.size() > 1 && here.back() == '\\') here.pop_back();
        r.SourceBackupFolder = here;
        writeLandlord(r);
    });
    hide();
}

ClosingMessagefrm::ClosingMessagefrm(App& a) : Window(a, "ClosingMessagefrm") {
    setCaption("Kestrane");
    lblProductName.setCaption("Kestrane");
    cmdExit.setCaption("&Exit");
    cmdExit.onClick = [this] { cmdExit_Click(); };
}

void ClosingMessagefrm::Form_Load() {
    logEntry("Form_Load");
    Label1.setCaption("Version " + version::text());
}

void ClosingMessagefrm::Form_QueryUnload(bool& cancel, forms::UnloadMode mode) {
    // The window has no close box; only "&Exit" or the end of the run closes it.
    if (mode == forms::UnloadMode::ControlMenu && !app.ended()) cancel = true;
}

void ClosingMessagefrm::cmdExit_Click() {
    LandlordRecord r;
    step("cmdExit_Click", [&] { r = readLandlord(); });
    // -1 is the set value of these switches; with NoBackupOnExit set, the run ends without asking.
    if (r.NoBackupOnExit == -1) {
        app.end();
        return;
    }
    // Automatic backup skips the question; otherwise only a Yes opens the backup. The run ends
    // either way once the backup window closes.
    if (r.AutoBackupOnExit == -1 ||
        tell(BackupQuestion, forms::MsgButtons::YesNo, forms::MsgIcon::Question, 1, "Backup Message") ==
            forms::MsgAnswer::Yes)
        openBackup();
    app.end();
}

void ClosingMessagefrm::openBackup() {
    forms::Form* backup = app.windowNamed("BackUpfrm2");
    // windowNamed gives null when this version has no backup window.
    if (backup == nullptr) {
        notAvailableYet("Backup");
        return;
    }
    backup->show(forms::ShowMode::Modal);
}

frmAbout::frmAbout(App& a) : Window(a, "frmAbout") {
    setCaption("About Kestrane");
    lblTitle.setCaption("Kestrane");
    lblVersion.setCaption("Version " + version::text());
    lblDescription.setCaption("Property Management Program. ");
    lblDisclaimer.setCaption(
        "Produces rental invoices, saves information on Properties and Tenants. Keeps a history of all receipts and "
        "charges (incl. taxes).");
    cmdOK.setCaption("&OK");
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    cmdOK.onClick = [this] { unload(); };
}

}  // namespace kestrane
