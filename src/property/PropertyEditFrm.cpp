#include "property/PropertyEditFrm.h"

#include <algorithm>

#include "admin/BackupSteps.h"
#include "admin/Guard.h"
#include "admin/PassWordFrm.h"
#include "app/EarlierDataStep.h"
#include "app/StartupWindows.h"
#include "core/platform/FileSystem.h"
#include "core/text/Numbers.h"
#include "property/ChargeDescriptions.h"
#include "property/PropertyDefinedFrm.h"
#include "property/TenantFrm.h"
#include "property/frmChangeMessage.h"
#include "store/CompanyFolder.h"
#include "store/SettingsService.h"

namespace kestrane {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

PropertyEditFrm::PropertyEditFrm(App& a) : Window(a, "PropertyEditFrm") {
    setCaption("View Properties");
    setSize(900, 640);
    for (const char* caption : {"Property Details", "Rental Details", "Charges", "Companies    "}) tabs.addTab(caption);
    previousButton.setCaption("<<");
    previousButton.setToolTip("Previous Property");
    nextButton.setCaption(">>");
    nextButton.setToolTip("Next Property");
    previousOnRental.setCaption("<<");
    nextOnRental.setCaption(">>");
    previousOnRental.setVisible(false);
    nextOnRental.setVisible(false);
    position.setLocked(true);
    companyLabel.setCaption("Current Company");
    companyName.setLocked(true);

    tabs.onClick = [this] { tabClicked(); };
    nextButton.onClick = [this] { page(+1); };
    nextOnRental.onClick = [this] { page(+1); };
    previousButton.onClick = [this] { page(-1); };
    previousOnRental.onClick = [this] { page(-1); };
}

void PropertyEditFrm::Form_Load() {
    adding_ = false;
    lastAnswerNo_ = false;
    shown_ = {};
    // 1. A run starts the event log anew.
    session.log.start();
    session.log.plainEntry("PropertyEditFrm_Form_Load");

    // 2. First run.
    SettingsService settings(session.store);
    if (!settings.exists()) {
        auto& first = app.window<FirstPageFrm>();
        first.load();
        first.unload();
        if (app.ended()) return;
    }

    // 3. The company in use. A settings file that cannot be read or replaced is left as it is:
    // the run goes on with the first company, and the person is told.
    const auto unread = failureOf(session.log, operation("Form_Load"), [&] {
        auto lines = settings.lines();
        session.settingsLineCount = static_cast<int>(lines.size()) - 1;
        if (!settings.defaultCompany()) {
            settings.writeDefault(session.today(), session.today(), session.dateForm);
            session.store.setDataFolder(SettingsService::FirstCompany);
            session.settingsLineCount = 39;
            if (!fsys::isFolder(session.store.dataPath())) fsys::createFolder(session.store.dataPath());
        }
        session.store.setDataFolder(settings.defaultCompany().value_or(SettingsService::FirstCompany));
    });
    if (unread) {
        if (session.store.dataFolder().empty()) session.store.setDataFolder(SettingsService::FirstCompany);
        tell("The settings file " + std::string(SettingsService::Name) + " could not be used (" + *unread +
                 "). Kestrane opens the company " + session.store.companyName() + " and leaves the file as it is.",
             forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    }
    companyName.setText(session.store.companyName());
    companies.fill();
    // A restore cut short is undone, and a bill whose posting was cut short finished, before
    // anything is read.
    undoCutShortRestore(*this, "Form_Load");
    step("Form_Load", [&] { companyFolder::finishCutShortPosting(session.store); });

    // 4.
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    bringDataUpToDate(*this, landlord);

    // 6.
    step("Form_Load", [&] { companyFolder::createLedgerIfMissing(session.store); });
    // 7.
    if (landlord.ShowGettingStarted == 0) gettingStarted.frame.setVisible(false);
    // 8.
    auto& initial = app.window<InitialMessagefrm>();
    initial.load();
    app.window<ClosingMessagefrm>().show();
    // 9.
    lastTab_ = TabDetails;
    step("Form_Load", [&] { charges.descriptionCount = ChargeDescriptions(session.store).count(); });
    // 10.
    sort.frame.setVisible(false);
    // 11.
    step("Form_Load", [&] { landlord = readLandlord(); });
    session.password = PasswordFlags{};
    menus.editMenu.setVisible(true);
    if (landlord.PasswordOn != 0) {
        session.password.inForce = true;
        app.window<PassWordFrm>().show(forms::ShowMode::Modal);
        if (app.ended()) return;
        if (!session.password.fullAccess && session.password.levelTwo) menus.editMenu.setVisible(false);
    }
    // A restore can bring back a configuration without the passwords: it needs full access.
    menus.restoreItem.setEnabled(!guard::refusedWithoutFullAccess(session.password, landlord.ProtectManager));
    // 12.
    useTerms(landlord);
    // 13.
    session.properties.count = properties_.count("Form_Load");
    if (session.properties.count == 0) adding_ = true;
    // 14.
    tabs.setSelectedIndex(session.properties.startTab);
    lastTab_ = session.properties.startTab;
    session.properties.current = 1;
    details.refillCodeList();
    if (details.code.listCount() > 0) details.code.setListIndex(0);
    if (session.properties.count == 1 && details.code.listCount() > 0 && details.code.item(0).empty()) adding_ = true;
    // 15.
    for (int tab : {TabDetails, TabRental, TabCharges}) fillTab(tab);
    initial.unload();
    // 16.
    reminders.removePastReminders();
    reminders.refresh();
    // 17.
    wizard.resumeIfWaiting();
}

void PropertyEditFrm::Form_Unload(bool& /*cancel*/) {
    // The closing window stays and ends the run.
    details.abandonAdd();
}

void PropertyEditFrm::openPropertyMessage() {
    menus.propertyMessageItem.setEnabled(false);
    app.window<frmChangeMessage>().show(forms::ShowMode::Modal);
    menus.propertyMessageItem.setEnabled(true);
}

void PropertyEditFrm::openTenantEditor(const std::optional<std::string>& newTenantCode) {
    session.properties.selected = session.properties.current;
    session.tenants.presetCode = newTenantCode;
    auto& editor = app.window<TenantFrm>();
    editor.show(forms::ShowMode::Modal);
    editor.unload();
    session.tenants.presetCode.reset();
    // The tenant named on the first tab may exist now.
    details.refreshTenantName();
}

void PropertyEditFrm::propertyMessageWritten(int property, const std::string& message) {
    if (shownProperty(TabRental) != property) return;
    rental.propertyMessage.setText(message);
    rental.save();
}

void PropertyEditFrm::openPropertyInfo() {
    auto& info = app.window<PropertyDefinedFrm>();
    info.show(forms::ShowMode::Modal);
    info.unload();
}

void PropertyEditFrm::useTerms(const LandlordRecord& landlord) {
    const std::string property = trimmed(landlord.PropertyTerm);
    tabs.setTabCaption(TabDetails, property + " Details");
    details.useTerms(property, trimmed(landlord.TenantTerm));
}

void PropertyEditFrm::showPosition() {
    const auto& current = session.properties;
    position.setText("   Record " + plainNumber(current.current) + " of " + plainNumber(current.count));
    previousButton.setEnabled(current.current != 1);
    nextButton.setEnabled(current.current < current.count);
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

bool PropertyEditFrm::changeCheck(Tab tab) {
    lastSaveRefused_ = false;
    switch (tab) {
        case TabDetails: details.checkChanges(); break;
        case TabRental: rental.checkChanges(); break;
        case TabCharges: charges.checkChanges(); break;
        default: break;
    }
    return !lastSaveRefused_;
}

void PropertyEditFrm::askForChanges(Tab tab, const std::vector<bool>& differing, bool firstNoEnds) {
    for (std::size_t i = 0; i < differing.size(); ++i) {
        if (differing[i] && askSaveChanges(tab)) return;
        if (firstNoEnds && i == 0 && lastAnswerNo_) return;
    }
}

bool PropertyEditFrm::leaveTab(int tab, int to) {
    if (tab != TabDetails && tab != TabRental && tab != TabCharges) return true;
    const int changed = differencesOn(tab);
    // A company without properties opens on a new property; the companies tab needs no
    // property, so it is reached without a save when nothing was typed (else a new company
    // could never be left).
    if (tab == TabDetails && adding() && to == TabCompanies && changed == 0) return true;
    const SaveOutcome outcome = saveTab(tab);
    // A new property is not left before its first save: the other tabs have no record for it.
    if (tab == TabDetails && adding()) return false;
    return outcome != SaveOutcome::Refused || changed == 0;
}

void PropertyEditFrm::enableAllTabs() {
    for (int i = 0; i < tabs.tabCount(); ++i) tabs.setTabEnabled(i, true);
}

void PropertyEditFrm::showPropertyOnAllTabs(int n) {
    auto& current = session.properties;
    if (current.count <= 0) {
        current.count = 0;
        current.current = 1;
        adding_ = true;
    } else {
        current.current = std::clamp(n, 1, current.count);
    }
    details.refillCodeList();
    for (int tab : {TabDetails, TabRental, TabCharges}) fillTab(tab);
    details.selectCodeOf(current.current);
}

bool PropertyEditFrm::editingProtected() {
    LandlordRecord landlord;
    step("cmdSAVE1_Click", [&] { landlord = readLandlord(); });
    return guard::refusedWhenProtected(session.password, guard::editingSwitch(landlord));
}

bool PropertyEditFrm::editingRefused() { return refused(editingProtected()); }

bool PropertyEditFrm::askSaveChanges(Tab tab) {
    if (tell("Save Changes ?", MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes) {
        lastSaveRefused_ = saveTab(tab) == SaveOutcome::Refused;
        lastAnswerNo_ = false;
        return true;
    }
    lastAnswerNo_ = true;
    return false;
}

void PropertyEditFrm::page(int stepBy) {
    const Tab tab = selectedTab();
    auto& current = session.properties;
    if (!changeCheck(tab)) return;
    // An add that was not saved ends here; nothing of it stands in the file.
    details.abandonAdd();
    if (stepBy > 0) {
        if (current.current < current.count) {
            ++current.current;
            fillTab(tab);
        }
        if (tab == TabDetails) fillTab(TabDetails);
    } else {
        if (current.current > 1) {
            --current.current;
            fillTab(tab);
        } else if (tab == TabDetails) {
            fillTab(TabDetails);
        }
    }
    if (current.current > std::max(current.count, 1)) {
        // ">>" from an abandoned add: the last property is the nearest one.
        current.current = std::max(current.count, 1);
        fillTab(tab);
    }
    if (tab == TabDetails && current.current >= 1 && current.current <= details.code.listCount()) {
        // The code box follows the property shown, without another look-up.
        details.code.setText(details.code.item(current.current - 1));
    }
}

void PropertyEditFrm::tabClicked() {
    if (returningToTab_) return;
    const int to = tabs.selectedIndex();
    const int left = lastTab_;
    // The tab left is saved, whichever tab comes next (the companies tab included, so that
    // going there and back does not lose what was typed). A save refused by a check keeps
    // the person on that tab with the boxes as typed.
    if (to != left && !leaveTab(left, to)) {
        returningToTab_ = true;
        tabs.setSelectedIndex(left);
        returningToTab_ = false;
        return;
    }
    lastTab_ = to;
    switch (to) {
        case TabDetails:
            menus.fileMenu.setEnabled(true);
            menus.editMenu.setEnabled(true);
            menus.sortItem.setEnabled(true);
            menus.propertyMessageItem.setEnabled(true);
            menus.addItem.setEnabled(true);
            break;
        case TabRental:
            menus.fileMenu.setEnabled(true);
            menus.editMenu.setEnabled(true);
            rental.enter();
            fillTab(TabRental);
            break;
        case TabCharges:
            menus.fileMenu.setEnabled(true);
            menus.editMenu.setEnabled(true);
            fillTab(TabCharges);
            enableAllTabs();
            break;
        case TabCompanies:
            menus.editMenu.setEnabled(false);
            menus.fileMenu.setEnabled(false);
            break;
        default:
            break;
    }
    const int start = session.properties.startTab;
    const bool refresh = (to == TabRental || to == TabCompanies) || (to == TabCharges && start == TabCharges) ||
                         (to == TabDetails && start == TabDetails);
    if (refresh) reminders.refresh();
    else if (to == TabDetails) details.code.setFocus();
}

}  // namespace kestrane
