#include "property/PropertyEditFrm.h"

#include <algorithm>

#include "app/StartupWindows.h"
#include "core/files/LedgerFile.h"
#include "core/files/PropertyFile.h"
#include "admin/Guard.h"
#include "admin/PassWordFrm.h"
#include "property/PropertyDefinedFrm.h"
#include "core/files/ReminderFile.h"
#include "core/files/TenantFile.h"
#include "core/files/TextFile.h"
#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/settings/SettingsFile.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"
#include "property/GlobalEditFrm.h"
#include "property/frmChangeMessage.h"
#include "reminders/DueList.h"

namespace kestrane {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

PropertyEditFrm::PropertyEditFrm(App& a) : Window(a, "PropertyEditFrm") {
    setCaption("View Properties");
    setSize(900, 640);

    BtnTenants.setCaption("Tenants");
    BtnTenants.setToolTip("View Tenants");
    BtnReceipts.setCaption("Receipts");
    BtnReceipts.setToolTip("Enter Receipts");
    BtnExpenses.setCaption("Expenses");
    BtnExpenses.setToolTip("Enter Expenses");
    BtnBilling.setCaption("Billing");
    BtnBilling.setToolTip("Produce Bills");
    BtnLedger.setCaption("Ledger");
    BtnLedger.setToolTip("View Ledger");
    BtnReports.setCaption("Reports");
    BtnReports.setToolTip("Get Reports");
    BtnReminders.setCaption("Reminders");
    BtnReminders.setToolTip("Edit Reminders");

    mnuFile.setCaption("&File");
    mnuBackup.setCaption("&Backup");
    mnuRestore.setCaption("&Restore");
    mnuExport.setCaption("&Export");
    mnuImport.setCaption("&Import");
    mnuImport.setVisible(false);
    mnuImport.setEnabled(false);
    mnuExit.setCaption("&Exit");
    mnuEdit.setCaption("&Edit");
    mnuProperty.setCaption("&Property");
    mnuAdd.setCaption("&Add");
    mnuDelete.setCaption("Delete");
    mnuSort.setCaption("&Sort");
    mnuTenant.setCaption("&Tenant");
    mnuManager.setCaption("&Manager/Landlord");
    mnuManager.setVisible(false);
    mnuManager.setEnabled(false);
    mnuLedger.setCaption("&Ledger");
    mnuGlobalMessage.setCaption("&Billing Message(Global)");
    mnuPropertyMessage.setCaption("&Property Message");
    mnuReminders.setCaption("&Reminders");
    mnuConfigure.setCaption("&Configure");
    mnuHelpMenu.setCaption("&Help");
    mnuHelp.setCaption("&Help");
    mnuGettingStarted.setCaption("&Getting Started");
    mnuSetupWizard.setCaption("&Setup Wizard");
    mnuAbout.setCaption("&About");

    for (const char* caption : {"Property Details", "Rental Details", "Charges", "Companies    "}) SSTab1.addTab(caption);
    cmdPrevious.setCaption("<<");
    cmdPrevious.setToolTip("Previous Property");
    cmdNext.setCaption(">>");
    cmdNext.setToolTip("Next Property");
    CmdPrevious2.setCaption("<<");
    CmdNext2.setCaption(">>");
    CmdPrevious2.setVisible(false);
    CmdNext2.setVisible(false);
    AddPropertyCmd.setCaption("+");
    AddPropertyCmd.setToolTip("Add a New Property");
    DelPropertyCmd.setCaption("-");
    DelPropertyCmd.setToolTip("Delete this Property");
    cmdSAVE1.setCaption("Save");
    CmdCancel.setCaption("&Cancel");
    txtPAGE_NO.setLocked(true);
    CurrentCompanyLbl.setCaption("Current Company");
    CompanyNameTxt.setLocked(true);
    cboPropertyId.setToolTip(
        "The Property ID can be any code as long as it commences with a letter. It is used only for internal sorting.");

    ReminderFrame.setCaption("Reminders");
    ReminderLst.setVisible(false);
    Timer1.setInterval(1000);

    frmSortSelect.setCaption("Sorting");
    optSortBy[0].setCaption("-   Property Code");
    optSortBy[1].setCaption("-   Property Name");
    optSortBy[2].setCaption("-   Tenant Code");
    for (auto& o : optSortBy) o.setContainer(&frmSortSelect);
    optSortBy[0].setValue(true);
    cmdSortOK.setCaption("&OK");
    cmdSortCancel.setCaption("&Cancel");
    ProgressBar1.setVisible(false);

    ShowGettingStartedFrm.setCaption("Getting Started");
    Option1[0].setCaption("Read all about Getting Started.");
    Option1[1].setCaption("Help Me Setup my System.");
    Option1[2].setCaption("Try with the Sample Data.");
    for (auto& o : Option1) o.setContainer(&ShowGettingStartedFrm);
    Option1[2].setValue(true);
    chkDontShowAgain.setCaption("Don't show this screen again.");
    cmdGettingStartedOk.setCaption("Ok");

    wireEvents();
}

void PropertyEditFrm::wireEvents() {
    BtnTenants.onClick = [this] { toolbar("The tenant editor"); };
    BtnReceipts.onClick = [this] {
        session.properties.selected = session.properties.current;
        if (toolbarRefused(&LandlordRecord::ProtectReceipts, false)) return;
        if (session.properties.count == 0) {
            tell("No Properties on file");
            return;
        }
        notAvailableYet("Receipts");
    };
    BtnExpenses.onClick = [this] {
        if (toolbarRefused(&LandlordRecord::ProtectExpenses, false)) return;
        toolbar("Expenses");
    };
    BtnBilling.onClick = [this] {
        SSTab1.setSelectedIndex(TabDetails);
        if (toolbarRefused(&LandlordRecord::ProtectBilling, true)) return;
        toolbar("Billing");
    };
    BtnLedger.onClick = [this] {
        if (toolbarRefused(&LandlordRecord::ProtectLedger, false)) return;
        toolbar("The ledger");
    };
    BtnReports.onClick = [this] {
        session.reportCaller = 1;
        toolbar("Reports");
    };
    BtnReminders.onClick = [this] { toolbar("The reminder list"); };

    mnuBackup.onClick = [this] { notAvailableYet("Backup"); };
    mnuRestore.onClick = [this] { notAvailableYet("Restore"); };
    mnuExport.onClick = [this] { notAvailableYet("Export"); };
    mnuExit.onClick = [this] { unload(); };
    mnuAdd.onClick = [this] { details.add(); };
    mnuDelete.onClick = [this] {
        if (SSTab1.selectedIndex() == TabDetails) details.remove();
    };
    mnuSort.onClick = [this] {
        mnuFile.setEnabled(false);
        CmdCancel.setEnabled(false);
        cmdSAVE1.setEnabled(false);
        cmdNext.setEnabled(false);
        optSortBy[0].setValue(true);
        frmSortSelect.setVisible(true);
    };
    mnuTenant.onClick = [this] { notAvailableYet("The tenant editor"); };
    mnuLedger.onClick = [this] { notAvailableYet("The ledger"); };
    mnuGlobalMessage.onClick = [this] { app.window<GlobalEditFrm>().show(forms::ShowMode::Modal); };
    mnuPropertyMessage.onClick = [this] { openPropertyMessage(); };
    mnuReminders.onClick = [this] { notAvailableYet("The reminder list"); };
    mnuConfigure.onClick = [this] { notAvailableYet("The configuration screen"); };
    mnuHelp.onClick = [this] { notAvailableYet("Help"); };
    mnuGettingStarted.onClick = [this] { notAvailableYet("Getting Started help"); };
    mnuSetupWizard.onClick = [this] { notAvailableYet("The setup wizard"); };
    mnuAbout.onClick = [this] { app.window<frmAbout>().show(); };

    SSTab1.onClick = [this] { SSTab1_Click(); };
    cmdNext.onClick = [this] { page(+1); };
    CmdNext2.onClick = [this] { page(+1); };
    cmdPrevious.onClick = [this] { page(-1); };
    CmdPrevious2.onClick = [this] { page(-1); };
    AddPropertyCmd.onClick = [this] { details.add(); };
    DelPropertyCmd.onClick = [this] {
        if (SSTab1.selectedIndex() == TabDetails) details.remove();
    };
    cmdSAVE1.onClick = [this] {
        if (editingRefused()) return;
        if (details.save()) refillCodeList();
    };
    CmdCancel.onClick = [this] { details.cancel(); };
    cboPropertyId.onClick = [this] { cboPropertyId_Click(); };
    cboPropertyId.onChange = [this] { cboPropertyId_Change(); };
    cmdSortOK.onClick = [this] { sortChosen(); };
    cmdSortCancel.onClick = [this] { sortCancelled(); };
    cmdGettingStartedOk.onClick = [this] { gettingStartedOk(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    ReminderLst.onDblClick = [this] { ReminderLst_DblClick(); };
}

void PropertyEditFrm::Form_Load() {
    addingProperty_.clear();
    lastAnswerNo_ = false;
    shown_ = {};
    // 1. A run starts the event log anew.
    session.log.start();
    session.log.plainEntry("PropertyEditFrm_Form_Load");

    // 2. First run.
    SettingsFile settings(session.store.programFile(SettingsFile::Name));
    if (!settings.exists()) {
        auto& first = app.window<FirstPageFrm>();
        first.load();
        first.unload();
        if (app.ended()) return;
    }

    // 3. The company in use.
    step("Form_Load", [&] {
        auto lines = settings.readLines();
        session.settingsLineCount = static_cast<int>(lines.size()) - 1;
        if (!settings.defaultCompany()) {
            settings.writeDefault(session.today(), session.today(), session.dateForm);
            session.store.setDataFolder(SettingsFile::FirstCompany);
            session.settingsLineCount = 39;
            if (!fsys::isFolder(session.store.dataPath())) fsys::createFolder(session.store.dataPath());
        }
        session.store.setDataFolder(settings.defaultCompany().value_or(SettingsFile::FirstCompany));
    });
    CompanyNameTxt.setText(session.store.companyName());

    // 4.
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });

    // 6.
    step("Form_Load", [&] { fsys::createEmptyFileIfMissing(session.store.dataFile("History.dat")); });
    // 7.
    if (landlord.ShowGettingStarted == 0) ShowGettingStartedFrm.setVisible(false);
    // 8.
    auto& initial = app.window<InitialMessagefrm>();
    initial.load();
    app.window<ClosingMessagefrm>().show();
    // 9.
    lastTab_ = TabDetails;
    step("Form_Load", [&] {
        const auto descriptions = session.store.dataFile("descriptions.dat");
        fsys::createEmptyFileIfMissing(descriptions);
        oneTimeDescriptionCount_ = static_cast<int>(textfile::readLines(descriptions).size());
    });
    // 10.
    frmSortSelect.setVisible(false);
    // 11.
    step("Form_Load", [&] { landlord = readLandlord(); });
    session.password = PasswordFlags{};
    mnuEdit.setVisible(true);
    if (landlord.PasswordOn != 0) {
        session.password.inForce = true;
        app.window<PassWordFrm>().show(forms::ShowMode::Modal);
        if (app.ended()) return;
        if (!session.password.fullAccess && session.password.levelTwo) mnuEdit.setVisible(false);
    }
    // 12.
    buildCaptions(landlord);
    // 13.
    PropertyFile properties(session.store);
    step("Form_Load", [&] {
        properties.open();
        session.properties.count = properties.count();
    });
    if (session.properties.count == 0) addingProperty_ = "yes";
    // 14.
    SSTab1.setSelectedIndex(session.properties.startTab);
    lastTab_ = session.properties.startTab;
    session.properties.current = 1;
    refillCodeList();
    if (cboPropertyId.listCount() > 0) cboPropertyId.setListIndex(0);
    if (session.properties.count == 1 && cboPropertyId.listCount() > 0 && cboPropertyId.item(0).empty()) addingProperty_ = "yes";
    // 15.
    for (int tab : {TabDetails, TabRental, TabCharges}) fillTab(tab);
    initial.unload();
    // 16.
    removePastReminders();
    refreshReminderList();
}

void PropertyEditFrm::Form_Unload(bool& /*cancel*/) {
    // The closing window stays and ends the run.
    details.abandonAdd();
}

void PropertyEditFrm::openPropertyMessage() {
    mnuPropertyMessage.setEnabled(false);
    app.window<frmChangeMessage>().show(forms::ShowMode::Modal);
    mnuPropertyMessage.setEnabled(true);
}

void PropertyEditFrm::openPropertyInfo() {
    auto& info = app.window<PropertyDefinedFrm>();
    info.show(forms::ShowMode::Modal);
    info.unload();
}

void PropertyEditFrm::buildCaptions(const LandlordRecord& landlord) {
    const std::string property = trimmed(landlord.PropertyTerm);
    const std::string tenant = trimmed(landlord.TenantTerm);
    SSTab1.setTabCaption(TabDetails, property + " Details");
    details.LblCode1.setCaption(property + " Code");
    details.Label1[2].setCaption(property + " Name");
    details.Label1[6].setCaption(tenant + " Code");
    if (property != "Property" && property != "Properties") {
        for (int i : {3, 4, 5}) details.Label1[i].setCaption("Other");
        details.Label1[7].setCaption(property + " Description");
    }
}

void PropertyEditFrm::showPosition() {
    txtPAGE_NO.setText("   Record " + plainNumber(session.properties.current) + " of " + plainNumber(session.properties.count));
    cmdPrevious.setEnabled(session.properties.current != 1);
    cmdNext.setEnabled(session.properties.current < session.properties.count);
}

void PropertyEditFrm::fillTab(int tab) {
    switch (tab) {
        case TabDetails: details.fill(); break;
        case TabRental: rental.fill(); break;
        case TabCharges: charges.fill(); break;
        default: break;
    }
}

PropertyEditFrm::SaveOutcome PropertyEditFrm::saveTab(int tab) {
    // A save that runs without its button (leaving the tab, a Yes to "Save Changes ?") is
    // guarded like the button: with editing protected, changed boxes are refused and nothing
    // is written.
    if (editingProtected()) {
        if (differencesOn(tab) > 0) tell(guard::Denied);
        return SaveOutcome::Denied;
    }
    bool saved = false;
    switch (tab) {
        case TabDetails: saved = details.save(); break;
        case TabRental: saved = rental.save(); break;
        case TabCharges: saved = charges.save(); break;
        default: return SaveOutcome::Denied;
    }
    return saved ? SaveOutcome::Saved : SaveOutcome::Refused;
}

int PropertyEditFrm::differencesOn(int tab) const {
    switch (tab) {
        case TabDetails: return details.differences();
        case TabRental: return rental.differences();
        case TabCharges: return charges.differences();
        default: return 0;
    }
}

bool PropertyEditFrm::changeCheck(int tab) {
    lastSaveRefused_ = false;
    switch (tab) {
        case TabDetails: details.checkChanges(); break;
        case TabRental: rental.checkChanges(); break;
        case TabCharges: charges.checkChanges(); break;
        default: break;
    }
    return !lastSaveRefused_;
}

bool PropertyEditFrm::leaveTab(int tab) {
    if (tab != TabDetails && tab != TabRental && tab != TabCharges) return true;
    const int changed = differencesOn(tab);
    const SaveOutcome outcome = saveTab(tab);
    // A new property is not left before its first save: the other tabs have no record for it.
    if (tab == TabDetails && adding()) return false;
    return outcome != SaveOutcome::Refused || changed == 0;
}

void PropertyEditFrm::enableAllTabs() {
    for (int i = 0; i < SSTab1.tabCount(); ++i) SSTab1.setTabEnabled(i, true);
}

void PropertyEditFrm::showPropertyOnAllTabs(int n) {
    if (session.properties.count <= 0) {
        session.properties.count = 0;
        session.properties.current = 1;
        setAdding(true);
    } else {
        session.properties.current = std::clamp(n, 1, session.properties.count);
    }
    refillCodeList();
    for (int tab : {TabDetails, TabRental, TabCharges}) fillTab(tab);
    selectCodeOf(session.properties.current);
}

PropertyRecord PropertyEditFrm::readProperty(int n, std::string_view routine) {
    PropertyRecord r;
    step(routine, [&] {
        PropertyFile properties(session.store);
        properties.open();
        r = properties.read(n);
    });
    return r;
}

std::optional<PropertyRecord> PropertyEditFrm::recordToChange(int n, std::string_view routine) {
    PropertyRecord r;
    const bool read = step(routine, [&] {
        PropertyFile properties(session.store);
        properties.open();
        r = properties.read(n);
    });
    if (!read) {
        tell("The changes were not saved: the property could not be read from its file.", MsgButtons::OK,
             MsgIcon::Exclamation);
        return std::nullopt;
    }
    return r;
}

bool PropertyEditFrm::writeProperty(int n, const PropertyRecord& record, std::string_view routine) {
    return step(routine, [&] {
        PropertyFile properties(session.store);
        properties.open();
        if (n < 1 || n > properties.count())
            throw FileError(err::BadRecordNumber, "Property " + std::to_string(n) + " is not on file; nothing was written");
        properties.write(n, record);
    });
}

int PropertyEditFrm::appendProperty(const PropertyRecord& record, std::string_view routine) {
    int n = 0;
    step(routine, [&] {
        PropertyFile properties(session.store);
        properties.open();
        properties.append(record);
        n = properties.count();
    });
    return n;
}

int PropertyEditFrm::recordsInFile() {
    int n = 0;
    step("Form_Load", [&] {
        PropertyFile properties(session.store);
        properties.open();
        n = properties.count();
    });
    return n;
}

std::string PropertyEditFrm::tenantName(const std::string& tenantCode) {
    std::string name;
    step("FindRightTenant", [&] {
        TenantFile tenants(session.store);
        tenants.open();
        if (int n = tenants.findByCode(tenantCode)) name = trimmed(tenants.read(n).TenantName);
    });
    return name;
}

bool PropertyEditFrm::editingProtected() {
    LandlordRecord landlord;
    step("cmdSAVE1_Click", [&] { landlord = readLandlord(); });
    return guard::deniesB(session.password, guard::editingSwitch(landlord));
}

bool PropertyEditFrm::editingRefused() { return refused(editingProtected()); }

bool PropertyEditFrm::askSaveChanges(int tab) {
    if (tell("Save Changes ?", MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes) {
        lastSaveRefused_ = saveTab(tab) == SaveOutcome::Refused;
        lastAnswerNo_ = false;
        return true;
    }
    lastAnswerNo_ = true;
    return false;
}

void PropertyEditFrm::page(int stepBy) {
    const int tab = SSTab1.selectedIndex();
    if (!changeCheck(tab)) return;
    // An add that was not saved ends here; nothing of it stands in the file.
    details.abandonAdd();
    if (stepBy > 0) {
        if (session.properties.current < session.properties.count) {
            ++session.properties.current;
            fillTab(tab);
        }
        if (tab == TabDetails) fillTab(TabDetails);
    } else {
        if (session.properties.current > 1) {
            --session.properties.current;
            fillTab(tab);
        } else if (tab == TabDetails) {
            fillTab(TabDetails);
        }
    }
    if (session.properties.current > std::max(session.properties.count, 1)) {
        // ">>" from an abandoned add: the last property is the nearest one.
        session.properties.current = std::max(session.properties.count, 1);
        fillTab(tab);
    }
    if (tab == TabDetails && session.properties.current >= 1 && session.properties.current <= cboPropertyId.listCount()) {
        // The code box follows the property shown, without another look-up.
        cboPropertyId.setText(cboPropertyId.item(session.properties.current - 1));
    }
}

void PropertyEditFrm::SSTab1_Click() {
    if (returningToTab_) return;
    const int to = SSTab1.selectedIndex();
    const int left = lastTab_;
    // The tab left is saved, whichever tab comes next (the companies tab included, so that
    // going there and back does not lose what was typed). A save refused by a check keeps
    // the person on that tab with the boxes as typed.
    if (to != left && !leaveTab(left)) {
        returningToTab_ = true;
        SSTab1.setSelectedIndex(left);
        returningToTab_ = false;
        return;
    }
    lastTab_ = to;
    switch (to) {
        case TabDetails:
            mnuFile.setEnabled(true);
            mnuEdit.setEnabled(true);
            mnuSort.setEnabled(true);
            mnuPropertyMessage.setEnabled(true);
            mnuAdd.setEnabled(true);
            break;
        case TabRental:
            mnuFile.setEnabled(true);
            mnuEdit.setEnabled(true);
            rental.enter();
            fillTab(TabRental);
            break;
        case TabCharges:
            mnuFile.setEnabled(true);
            mnuEdit.setEnabled(true);
            fillTab(TabCharges);
            enableAllTabs();
            break;
        case TabCompanies:
            mnuEdit.setEnabled(false);
            mnuFile.setEnabled(false);
            break;
        default:
            break;
    }
    const bool refresh = (to == TabRental || to == TabCompanies) || (to == TabCharges && session.properties.startTab == TabCharges) ||
                         (to == TabDetails && session.properties.startTab == TabDetails);
    if (refresh) refreshReminderList();
    else if (to == TabDetails) cboPropertyId.setFocus();
}

void PropertyEditFrm::refillCodeList() {
    if (session.properties.count == 0) {
        // Nothing on file: the list offers no code (after the last delete it held the deleted one).
        if (cboPropertyId.listCount() > 0) {
            auto keepClick = std::move(cboPropertyId.onClick);
            cboPropertyId.clear();
            cboPropertyId.onClick = std::move(keepClick);
        }
        return;
    }
    const std::string shown = cboPropertyId.text();
    std::vector<std::string> codes;
    step("RefillCodeList", [&] {
        PropertyFile properties(session.store);
        properties.open();
        const int n = std::min(session.properties.count, properties.count());
        for (int i = 1; i <= n; ++i) codes.push_back(trimmed(properties.read(i).PropertyId));
    });
    auto keepClick = std::move(cboPropertyId.onClick);
    cboPropertyId.clear();
    for (const auto& c : codes) cboPropertyId.addItem(c);
    int at = cboPropertyId.findItem(shown);
    if (at < 0 && cboPropertyId.listCount() > 0) at = 0;
    if (at >= 0) cboPropertyId.setListIndex(at);
    cboPropertyId.onClick = std::move(keepClick);
}

void PropertyEditFrm::selectCodeOf(int property) {
    const int at = property - 1;
    if (at < 0 || at >= cboPropertyId.listCount()) return;
    auto keepClick = std::move(cboPropertyId.onClick);
    cboPropertyId.setListIndex(at);
    cboPropertyId.onClick = std::move(keepClick);
}

void PropertyEditFrm::cboPropertyId_Click() {
    const int at = cboPropertyId.listIndex();
    if (at < 0) return;
    details.abandonAdd();
    int found = 0;
    step("cboPropertyId_Click", [&] {
        PropertyFile properties(session.store);
        properties.open();
        found = properties.findByCode(cboPropertyId.item(at));
    });
    if (found == 0) return;
    session.properties.current = found;
    fillTab(TabDetails);
}

void PropertyEditFrm::cboPropertyId_Change() {
    const std::string text = cboPropertyId.text();
    if (utf8::length(text) <= CodeLength) return;
    ui().beep();
    cboPropertyId.setText(std::string(utf8::left(text, CodeLength)));
    tell("Maximum length is 8", MsgButtons::OKCancel, MsgIcon::Critical);
}

void PropertyEditFrm::sortChosen() {
    const bool sorting = SSTab1.selectedIndex() == TabDetails;
    if (sorting) {
        // What was typed on tab 0, a new property included, is saved or let go before the
        // properties move; a sort never writes over them.
        if (!changeCheck(TabDetails) || editingRefused()) {
            sortCancelled();
            return;
        }
        details.abandonAdd();
    }
    ProgressBar1.setValue(0);
    ProgressBar1.setVisible(true);
    if (sorting) {
        const auto key = optSortBy[1].value()   ? PropertyFile::SortKey::PropertyName
                         : optSortBy[2].value() ? PropertyFile::SortKey::TenantCode
                                                : PropertyFile::SortKey::PropertyId;
        step("cmdSortOK_Click", [&] {
            PropertyFile properties(session.store);
            properties.open();
            properties.sort(key, [this](int done, int total) {
                ProgressBar1.setRange(0, std::max(total, 1));
                ProgressBar1.setValue(std::min(done, std::max(total, 1)));
            });
        });
    }
    ProgressBar1.setValue(0);
    frmSortSelect.setVisible(false);
    CmdCancel.setEnabled(true);
    cmdSAVE1.setEnabled(true);
    mnuFile.setEnabled(true);
    // The first property of the new order; every tab follows, since the record numbers they
    // remembered now belong to other properties.
    session.properties.count = recordsInFile();
    showPropertyOnAllTabs(1);
    rental.showTenantComments();
}

void PropertyEditFrm::sortCancelled() {
    frmSortSelect.setVisible(false);
    CmdCancel.setEnabled(true);
    cmdSAVE1.setEnabled(true);
    mnuFile.setEnabled(true);
    cmdNext.setEnabled(session.properties.current < session.properties.count);
}

void PropertyEditFrm::gettingStartedOk() {
    if (chkDontShowAgain.value() == 1) {
        step("cmdGettingStartedOk_Click", [&] {
            LandlordRecord r = readLandlord();
            r.ShowGettingStarted = 0;
            writeLandlord(r);
        });
    }
    if (Option1[0].value()) notAvailableYet("Getting Started help");
    else if (Option1[1].value()) {
        session.wizard.fromPanel = true;
        notAvailableYet("The setup wizard");
    }
    ShowGettingStartedFrm.setVisible(false);
}

void PropertyEditFrm::removePastReminders() {
    step("Form_Load", [&] {
        ReminderFile reminders(session.store);
        if (!reminders.recover()) fsys::createEmptyFileIfMissing(reminders.file());
        reminders.open();
        std::vector<ReminderRecord> kept;
        bool dropped = false;
        for (const auto& r : reminders.readAll()) {
            if (isPastOneOff(r, session.today())) dropped = true;
            else kept.push_back(r);
        }
        if (dropped) reminders.rewriteKeepingCopy(kept);
        reminders.close();
    });
}

void PropertyEditFrm::refreshReminderList() {
    ReminderLst.clear();
    ReminderLst.setVisible(false);
    std::vector<DueLine> due;
    step("RefreshReminderList", [&] {
        ReminderFile reminders(session.store);
        reminders.open();
        due = dueList(reminders.readAll(), session.today());
        reminders.close();
    });
    std::vector<std::string> shownRecords;
    for (const auto& line : due) {
        ReminderLst.addItem(line.text);
        ReminderLst.setItemData(ReminderLst.newIndex(), line.record);
        shownRecords.push_back(std::to_string(line.record));
        ReminderLst.setVisible(true);
        session.reminders.dueListShown = true;
    }
    step("RefreshReminderList", [&] { textfile::writeLines(session.store.dataFile("ViewRecord.tmp"), shownRecords); });
}

void PropertyEditFrm::Timer1_Timer() {
    ReminderLst.setBackColor(ReminderLst.backColor() == LightCyan ? PaleBlue : LightCyan);
}

void PropertyEditFrm::ReminderLst_DblClick() {
    const int at = ReminderLst.listIndex();
    if (at < 0) return;
    session.reminders.selected = ReminderLst.itemData(at);
    notAvailableYet("The reminder list");
    refreshReminderList();
}

bool PropertyEditFrm::toolbarRefused(std::int16_t LandlordRecord::*item, bool testA) {
    session.properties.selected = session.properties.current;
    LandlordRecord landlord;
    step("Toolbar1_ButtonClick", [&] { landlord = readLandlord(); });
    const std::int16_t itemSwitch = landlord.*item;
    return refused(testA ? guard::deniesA(session.password, itemSwitch) : guard::deniesB(session.password, itemSwitch));
}

void PropertyEditFrm::toolbar(const std::string& what) {
    session.properties.selected = session.properties.current;
    notAvailableYet(what);
}

}  // namespace kestrane
