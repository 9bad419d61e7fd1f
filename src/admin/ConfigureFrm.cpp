/*
 * Runs the configuration window. Its tabs show the landlord record's settings through bindings_,
 * which fills the controls from record_ and writes them back into it, while the headings panel
 * edits the company details and the bill title fonts. Form_Load reads the record and fills every
 * box. Apply checks the text, the period, the logo and the folder widths, copies the controls into
 * record_, updates the session and writes the record. The password window is opened only after
 * record_ is written, and record_ is read again after it closes; leaving writes the record once
 * more and ends the program when protection was applied.
 */
#include "admin/ConfigureFrm.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <filesystem>

#include "admin/ConfigMessagefrm.h"
#include "admin/Guard.h"
#include "admin/PassWordEnterFrm.h"
#include "core/platform/FileSystem.h"
#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"

namespace kestrane {

namespace {

using R = LandlordRecord;

// The match is exact and case-sensitive; it is used both when showing the stored ChargedBy and
// when Apply checks the box.
bool isPeriodWord(const std::string& word) { return word == "Month" || word == "Week" || word == "Day"; }

// A stored folder as the person reads it ("\home\kim\Backup" is /home/kim/Backup).
std::string shownFolder(const std::string& stored) { return fsys::nativePath(trimmed(stored)).string(); }

// A folder of this system in its stored form, without a trailing separator (the root keeps it).
std::string storedFolder(const std::string& shown) {
    // The stored form uses backslashes, as the loop shows. Trailing ones are dropped but a lone
    // "\" root stays, so "\home\kim\Backup\" is stored and compared as "\home\kim\Backup".
    std::string s = fsys::storedPath(std::filesystem::path(trimmed(shown)));
    while (s.size() > 1 && s.back() == '\\') s.pop_back();
    return s;
}

// Only Checked counts as ticked; any other value of the box reads as off.
bool ticked(const forms::CheckBox& box) { return box.value() == forms::CheckBox::Checked; }

}  // namespace

ConfigureFrm::ConfigureFrm(App& a) : Window(a, "ConfigureFrm") {
    setCaption("Configuration");
    // The tabs are indexed in this order; selectedIndex is compared with TabGeneral and
    // TabPasswords.
    for (const char* tab : {"General", "Backing up", "  Company Details", "Password Access"}) SSTab1.addTab(tab);

    lblBillDesc.setCaption("Bill Description");
    lblBillingPeriod.setCaption("Bill Period Heading.");
    lblPeriods.setCaption("Billing Charged by");
    for (const char* word : {"Month", "Week", "Day"}) cboPeriods.addItem(word);
    lblDateFormat.setCaption("Date Format");
    DateFormatCbo.setStyle(forms::ComboStyle::DropDownList);
    DateFormatCbo.addItem("dd/mm/yy");
    DateFormatCbo.addItem("mm/dd/yy");
    lblMoneySymbol.setCaption("Money Symbol");
    lblTaxDesc.setCaption("Tax Description");
    fraPassWords.setCaption("PassWords");
    cbPWord.setContainer(&fraPassWords);
    cbPWord.setCaption("Activate &Password Protection");
    ChangeCb.setContainer(&fraPassWords);
    ChangeCb.setCaption("&Set/Change Passwords");
    PostImmediateChk.setCaption("&Enter Receipts immediately to Ledger");
    PrintReceiptChk.setCaption("Always Print &Receipts");

    fraBackupTo.setCaption("Backup to");
    DirListBox1.setContainer(&fraBackupTo);
    // The folder boxes are locked; their text changes through the Choose Folder buttons.
    DirListBox1.setLocked(true);
    cmdBackupFolder.setContainer(&fraBackupTo);
    cmdBackupFolder.setCaption("Choose Folder...");
    DontBackupChk.setCaption("Don't Backup on Exit");
    fraOnExit.setCaption("On Exit");
    AutoBackupOpt[0].setCaption("Auto Backup on Exit");
    AutoBackupOpt[1].setCaption("Ask to Backup on Exit");
    for (auto& o : AutoBackupOpt) o.setContainer(&fraOnExit);

    ManagerCmd.setCaption("Edit Company Details");
    DblWinEnvChk.setCaption("Use Double Window Envelopes.");
    fraHeading.setCaption("Bill Heading");
    HeadingOption[0].setCaption("Print Heading on Left");
    HeadingOption[1].setCaption("Print Heading in Middle");
    HeadingOption[2].setCaption("Print Heading on Right");
    for (auto& o : HeadingOption) o.setContainer(&fraHeading);
    fraLogo.setCaption("Logo");
    LogoShowChk.setCaption("Show Company Logo on Bills");
    LogoDisplay[0].setCaption("Display Logo on the Left");
    LogoDisplay[1].setCaption("Display Logo in the Center");
    LogoDisplay[2].setCaption("Display Logo on the Right");
    for (auto& o : LogoDisplay) o.setContainer(&fraLogo);
    lblLogoFolder.setCaption("Folder");
    DirDirectory.setLocked(true);
    cmdLogoFolder.setCaption("Choose Folder...");
    lblFiles.setCaption("Graphic Files");
    lblLogoName.setCaption("Logo");

    fraProhibit.setCaption("Prohibit Access");
    lblProtect.setCaption("Select Items for Password Protection at Level 2");
    const std::pair<forms::CheckBox*, const char*> prohibit[] = {{&BillingCb, "Billing"},   {&ReceiptsCb, "Receipts"},
                                                                 {&LedgerCb, "Ledger"},     {&ExpensesCb, "Expenses"},
                                                                 {&ManagerCb, "Manager"},   {&PropertiesCb, "Editing Functions"}};
    // All six protection boxes go into the Prohibit Access frame.
    for (auto [box, caption] : prohibit) {
        box->setContainer(&fraProhibit);
        box->setCaption(caption);
    }

    CmdApply.setCaption("&Apply");
    cmdExit.setCaption("E&xit");
    mnuEdit.setCaption("&Edit");
    MnuFont.setCaption("&Font");
    // The Font menu starts disabled; the tab handler enables it only while the General tab is
    // selected.
    MnuFont.setEnabled(false);

    headings.Frame6.setVisible(false);
    tmrFirstRun.setEnabled(false);
    // The timer stays off until Form_Load enables it on a first run; its handler turns it off
    // before showing the notice, so the notice opens once per load.
    tmrFirstRun.setInterval(1);
    headings.SaveCmd2.setCaption("Save");
    headings.closeButton.setCaption("Exit");
    headings.addFontBox(txtBillDesc, &R::BillTitle, &R::BillTitleFont, &R::BillTitleSize, &R::BillTitleItalic);

    bindFields();

    SSTab1.onClick = [this] { MnuFont.setEnabled(SSTab1.selectedIndex() == TabGeneral); };
    cbPWord.onClick = [this] {
        // Ticking writes -1 to PasswordOn, and 0 otherwise, and sets the session's protection at
        // once; unticking leaves ChangeCb as it was.
        record_.PasswordOn = ticked(cbPWord) ? std::int16_t{-1} : std::int16_t{0};
        session.password.inForce = ticked(cbPWord);
        if (ticked(cbPWord)) ChangeCb.setVisible(true);
    };
    ChangeCb.onClick = [this] { openPasswords(); };
    cmdBackupFolder.onClick = [this] { chooseBackupFolder(); };
    DontBackupChk.onClick = [this] { backupOptionsFollowBox(); };
    ManagerCmd.onClick = [this] { openHeadings(); };
    DblWinEnvChk.onClick = [this] { showLogoAndHeadingRules(); };
    LogoShowChk.onClick = [this] { showLogoAndHeadingRules(); };
    cmdLogoFolder.onClick = [this] { chooseLogoFolder(); };
    FilFiles.onClick = [this] {
        // A click with nothing selected leaves the logo name as it was.
        if (FilFiles.listIndex() >= 0) LogoNameLbl.setCaption(FilFiles.text());
    };
    CmdApply.onClick = [this] { CmdApply_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
    MnuFont.onClick = [this] { MnuFont_Click(); };
    headings.SaveCmd2.onClick = [this] { saveHeadings(); };
    headings.closeButton.onClick = [this] { closeHeadings(); };
    tmrFirstRun.onTimer = [this] {
        tmrFirstRun.setEnabled(false);
        app.window<ConfigMessagefrm>().show(forms::ShowMode::Modal);
    };

    headings.useFontMenu(MnuFont);
}

// Each row links a control to the record: read the control, set it, take the value from the
// record, write it into the record, and test whether the record differs. The auto-backup row shows
// option 0 only when NoBackupOnExit is 0 and AutoBackupOnExit is non-zero, and writes -1 or 0.
void ConfigureFrm::bindFields() {
    bindings_.text(txtBillDesc, &R::BillTitle).named(lblBillDesc)
        .text(TxtBillingPeriod, &R::BillPeriodHeading).named(lblBillingPeriod)
        .row([this] { return cboPeriods.text(); },
             [this](const std::string& t) { cboPeriods.setListIndex(cboPeriods.findItem(t)); },
             [](const R& r) {
                 // A stored ChargedBy other than Month, Week or Day shows as Month; "Week " with
                 // spaces shows as Week.
                 const std::string word = trimmed(r.ChargedBy);
                 return isPeriodWord(word) ? word : std::string("Month");
             },
             [](R& r, const std::string& t) { r.ChargedBy = t; },
             [](const R& r, const std::string& t) { return trimmed(r.ChargedBy) != trimmed(t); })
        // The box follows the computer's date setting, not the stored order.
        .row([this] { return DateFormatCbo.text(); }, [this](const std::string& t) { DateFormatCbo.setText(t); },
             [this](const R&) {
                 // Whatever DateFormat holds, the box shows the computer's matching format. Saving
                 // writes "aus" for "dd/mm/yy" and "usa" for anything else, and the row has no
                 // changed test.
                 return std::string(matchingDateFormat(session.dateForm));
             },
             [](R& r, const std::string& t) { r.DateFormat = t == "dd/mm/yy" ? "aus" : "usa"; }, nullptr)
        .text(TxtMoneySymbol, &R::MoneySymbol).named(lblMoneySymbol)
        .text(TaxDescTxt, &R::TaxDescription, 5).named(lblTaxDesc)
        .check(cbPWord, &R::PasswordOn)
        .check(PostImmediateChk, &R::PostReceiptsNow, "yes", "no")
        .check(PrintReceiptChk, &R::AlwaysPrintReceipts, "yes", "no")
        .box(DirListBox1, [](const R& r) { return shownFolder(r.DestinationBackupFolder); },
             [](R& r, const std::string& t) { r.DestinationBackupFolder = storedFolder(t); },
             [](const R& r, const std::string& t) { return trimmed(r.DestinationBackupFolder) != storedFolder(t); })
        .named("backup folder")
        .check(DontBackupChk, &R::NoBackupOnExit)
        .row([this] { return std::string(AutoBackupOpt[0].value() ? "1" : "0"); },
             [this](const std::string& t) { AutoBackupOpt[t == "1" ? 0 : 1].setValue(true); },
             [](const R& r) { return std::string(r.NoBackupOnExit == 0 && r.AutoBackupOnExit != 0 ? "1" : "0"); },
             [](R& r, const std::string& t) { r.AutoBackupOnExit = t == "1" ? std::int16_t{-1} : std::int16_t{0}; },
             [](const R& r, const std::string& t) { return (r.AutoBackupOnExit != 0) != (t == "1"); })
        .check(DblWinEnvChk, &R::DoubleWindowEnvelopes)
        .options(HeadingOption, {&R::HeadingLeft, &R::HeadingMiddle, &R::HeadingRight})
        .check(LogoShowChk, &R::ShowLogo)
        .options(LogoDisplay, {&R::LogoLeft, &R::LogoCentre, &R::LogoRight})
        .box(DirDirectory, [](const R& r) { return shownFolder(r.LogoFolder); },
             [](R& r, const std::string& t) { r.LogoFolder = storedFolder(t); },
             [](const R& r, const std::string& t) { return trimmed(r.LogoFolder) != storedFolder(t); })
        .named("logo folder")
        .row([this] { return LogoNameLbl.caption(); }, [this](const std::string& t) { LogoNameLbl.setCaption(t); },
             [](const R& r) { return trimmed(r.LogoFile); }, [](R& r, const std::string& t) { r.LogoFile = trimmed(t); },
             [](const R& r, const std::string& t) { return trimmed(r.LogoFile) != trimmed(t); })
        .named("logo file")
        .check(BillingCb, &R::ProtectBilling)
        .check(ReceiptsCb, &R::ProtectReceipts)
        .check(LedgerCb, &R::ProtectLedger)
        .check(ExpensesCb, &R::ProtectExpenses)
        .check(ManagerCb, &R::ProtectManager)
        // One box for the three editing switches, written together.
        .check(PropertiesCb, [](const R& r) { return r.editingProtected(); },
               [](R& r, bool on) { r.ProtectEditing.fill(on ? std::int16_t{-1} : std::int16_t{0}); });

}

void ConfigureFrm::Form_Load() {
    logEntry("Form_Load");
    // Protection applied in an earlier visit no longer makes leaving end the program.
    passwordApplied_ = false;
    headings.Frame6.setVisible(false);
    headings.showCompany(session.store.companyName());
    // A failed read leaves the default record, so the boxes fill with its values.
    record_ = R{};
    step("Form_Load", [&] { record_ = readLandlord(); });

    // Filling the boxes raises their events; the password box must not switch the flags then.
    const auto passwordClick = std::exchange(cbPWord.onClick, nullptr);
    bindings_.fill(record_);
    headings.fill(record_);
    cbPWord.onClick = passwordClick;
    // These follow the filled boxes, so they run after the fill: the logo controls, the heading
    // options, the auto-backup options and the logo file list.
    showLogoAndHeadingRules();
    backupOptionsFollowBox();
    if (ticked(LogoShowChk)) showLogoFiles();

    // The timer is set on every load, so later loads in a run that is not the first leave it off.
    tmrFirstRun.setEnabled(session.firstRun);
}

void ConfigureFrm::MnuFont_Click() { headings.chooseFont(record_); }

bool ConfigureFrm::writeRecord(std::string_view routine) {
    // step returns false when the write fails; the person is then pointed to KT.log.
    if (step(routine, [&] { writeLandlord(record_); })) return true;
    tell("The configuration could not be written to its file; see KT.log.", forms::MsgButtons::OK,
         forms::MsgIcon::Exclamation);
    return false;
}

void ConfigureFrm::saveHeadings() {
    // Text the record cannot hold stops the save before the record changes.
    if (boxRefused(headings.textProblem())) return;
    headings.save(record_);
    writeRecord("SaveCmd2_Click");
}

void ConfigureFrm::openHeadings() {
    // Whether this is refused depends on the session's password state and on ProtectManager.
    if (refused(guard::refusedWithoutFullAccess(session.password, record_.ProtectManager))) return;
    // record_ is read afresh, so the panel shows what the file holds rather than changes not yet
    // applied to it.
    step("ManagerCmd_Click", [&] { record_ = readLandlord(); });
    headings.fill(record_);
    SSTab1.setVisible(false);
    headings.Frame6.setVisible(true);
    headings.LandlordName.setFocus();
}

void ConfigureFrm::closeHeadings() {
    headings.Frame6.setVisible(false);
    SSTab1.setVisible(true);
}

void ConfigureFrm::showLogoAndHeadingRules() {
    const bool doubleWindow = ticked(DblWinEnvChk);
    const bool logo = ticked(LogoShowChk);
    // The logo position options are shown with the logo box and are always enabled.
    for (auto& o : LogoDisplay) {
        o.setVisible(logo);
        o.setEnabled(true);
    }
    for (forms::Control* c : std::initializer_list<forms::Control*>{&lblLogoFolder, &DirDirectory, &cmdLogoFolder, &lblFiles,
                                                                   &FilFiles, &lblLogoName, &LogoNameLbl})
        c->setVisible(logo);
    HeadingOption[0].setVisible(!doubleWindow);
    HeadingOption[1].setVisible(!doubleWindow);
    // Double window envelopes leave only the right heading option shown, and select it.
    if (doubleWindow) HeadingOption[2].setValue(true);
}

void ConfigureFrm::backupOptionsFollowBox() {
    // The auto-backup options are greyed while Don't Backup on Exit is ticked.
    for (auto& o : AutoBackupOpt) o.setEnabled(!ticked(DontBackupChk));
}

void ConfigureFrm::chooseBackupFolder() {
    // A cancelled choice returns nothing and leaves the box as it was.
    if (auto folder = ui().chooseFolder(forms::FolderRequest{"Backup to", DirListBox1.text()})) DirListBox1.setText(*folder);
}

void ConfigureFrm::chooseLogoFolder() {
    if (auto folder = ui().chooseFolder(forms::FolderRequest{"Logo", DirDirectory.text()})) {
        DirDirectory.setText(*folder);
        showLogoFiles();
    }
}

void ConfigureFrm::showLogoFiles() {
    FilFiles.clear();
    std::vector<std::string> names;
    // step handles a failure in the listing; the names gathered before it are still shown.
    step("DirDirectory_Change", [&] {
        const std::filesystem::path folder = fsys::nativePath(trimmed(DirDirectory.text()));
        // An empty or missing folder leaves the list empty.
        if (folder.empty() || !fsys::isFolder(folder)) return;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file()) continue;
            // The graphic files: *.jpg;*.jpeg;*.gif;*.bmp, letter case ignored.
            for (const char* ext : {".jpg", ".jpeg", ".gif", ".bmp"})
                if (endsWithIgnoringCase(name, ext)) names.push_back(name);
        }
    });
    std::sort(names.begin(), names.end());
    for (const auto& name : names) FilFiles.addItem(name);
}

void ConfigureFrm::openPasswords() {
    // The record is written first, since it is read back after the window closes; if the write
    // fails, the window is not opened.
    if (!writeRecord("ChangeCb_Click")) return;
    const bool saved = app.window<PassWordEnterFrm>().open();
    // The record is read again whether or not the window saved, and replaces record_.
    step("ChangeCb_Click", [&] { record_ = readLandlord(); });
    if (!saved) return;
    // The box shows the protection the window has just stored, and the button follows it.
    cbPWord.setValue(record_.PasswordOn != 0 ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
    ChangeCb.setVisible(ticked(cbPWord));
    SSTab1.setSelectedIndex(TabPasswords);
}

// The width is counted in UTF-8 characters, not bytes: with a width of 5, "Backup" (6 characters)
// is refused and the person is told the limit.
bool ConfigureFrm::fits(const std::string& stored, std::string R::*field, const std::string& what) {
    const std::size_t width = fieldWidth(field);
    if (utf8::length(stored) <= width) return true;
    tell("The " + what + " " + fsys::nativePath(stored).string() + " is longer than the " + std::to_string(width) +
             " characters the configuration can keep. Choose one with a shorter name.",
         forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    return false;
}

void ConfigureFrm::CmdApply_Click() {
    // Text the record cannot hold stops Apply before anything is written.
    if (boxRefused(headings.textProblem()) || boxRefused(bindings_.textProblem())) return;
    // 1. The heading lines are written whatever the checks below say.
    saveHeadings();
    // The checks stop Apply before anything else changes.
    if (!isPeriodWord(cboPeriods.text())) {
        tell(IllegalChargedBy);
        return;
    }
    // A shown logo needs a file; either button of the message stops Apply.
    if (ticked(LogoShowChk) && trimmed(LogoNameLbl.caption()).empty()) {
        tell(NoLogoFile, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2);
        return;
    }
    // The stored forms are measured, since those are what the record keeps.
    if (!fits(storedFolder(DirListBox1.text()), &R::DestinationBackupFolder, "backup folder") ||
        !fits(storedFolder(DirDirectory.text()), &R::LogoFolder, "logo folder") ||
        !fits(trimmed(LogoNameLbl.caption()), &R::LogoFile, "logo file"))
        return;

    // Only after every check do the controls go into record_.
    bindings_.save(record_);
    headings.saveFurtherFonts(record_);
    // The session takes "aus" or "usa", as written by the date row.
    session.dateOrderText = trimmed(record_.DateFormat);
    session.receipts.postNow = ticked(PostImmediateChk);
    session.receipts.alwaysPrint = ticked(PrintReceiptChk);
    if (ticked(cbPWord)) {
        // The passwords typed in the password window; an empty box keeps the stored one.
        auto& passwords = app.window<PassWordEnterFrm>();
        // Typed passwords are applied only when the password window is loaded.
        if (passwords.loaded()) passwords.applyTyped(record_);
        session.password.inForce = true;
        // This marks that leaving this window must end the program.
        passwordApplied_ = true;
    } else {
        // Protection off; the stored passwords are kept, as the password window keeps them.
        session.password.inForce = false;
        passwordApplied_ = false;
    }
    backupOptionsFollowBox();
    writeRecord("CmdApply_Click");
}

void ConfigureFrm::cmdExit_Click() {
    // leaving() may end the program; the window is unloaded only when it did not.
    leaving();
    if (!app.ended()) unload();
}

void ConfigureFrm::Form_QueryUnload(bool& /*cancel*/, forms::UnloadMode mode) {
    // Only a close from the control menu runs leaving(); cmdExit has already run it before it
    // unloads, and the close is never cancelled.
    if (mode == forms::UnloadMode::ControlMenu && !app.ended()) leaving();
}

void ConfigureFrm::leaving() {
    if (passwordApplied_) {
        // With protection applied in this visit, the person is told, the record is written and the
        // program is ended.
        tell(PasswordExit, forms::MsgButtons::OK, forms::MsgIcon::Critical, 1, "Password Message");
        writeRecord("cmdExit_Click");
        app.end();
        return;
    }
    writeRecord("cmdExit_Click");
    // Otherwise the record is written and the first-run notice is unloaded.
    app.window<ConfigMessagefrm>().unload();
}

}  // namespace kestrane
