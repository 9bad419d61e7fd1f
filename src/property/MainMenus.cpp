/*
 * Wires the main window's toolbar buttons and menu items to the windows they open. Every toolbar
 * job but Tenants first copies the shown property into session.properties.selected. Some then pass
 * a password guard read from the landlord record. Most go through openFromToolbar, which opens the
 * named window modally, reloads the windows if it asked for that, and unloads it. Backup and
 * restore take the same reload path without the name lookup, and Import and Manager/Landlord are
 * built hidden and disabled.
 */
#include "property/MainMenus.h"

#include <utility>

#include "admin/BackUpfrm2.h"
#include "admin/ConfigureFrm.h"
#include "admin/ExportFrm.h"
#include "admin/Guard.h"
#include "admin/Restorefrm.h"
#include "app/StartupWindows.h"
#include "property/GlobalEditFrm.h"
#include "property/HelpTopics.h"
#include "property/PropertyEditFrm.h"

namespace kestrane {

MainMenus::MainMenus(PropertyEditFrm& w) : form(w), w_(w) {
    tenantsButton.setCaption("&Tenants");
    tenantsButton.setToolTip("View Tenants");
    receiptsButton.setCaption("&Receipts");
    receiptsButton.setToolTip("Enter Receipts");
    expensesButton.setCaption("E&xpenses");
    expensesButton.setToolTip("Enter Expenses");
    billingButton.setCaption("&Billing");
    billingButton.setToolTip("Produce Bills");
    ledgerButton.setCaption("&Ledger");
    ledgerButton.setToolTip("View Ledger");
    reportsButton.setCaption("Re&ports");
    reportsButton.setToolTip("Get Reports");
    remindersButton.setCaption("Re&minders");
    remindersButton.setToolTip("Edit Reminders");
    overviewButton.setCaption("&Overview");
    overviewButton.setToolTip("The month at a glance: billed, received, expenses and who is behind");

    // The Jobs menu holds the toolbar's buttons again, so that each job is a menu entry too.
    jobsMenu.setCaption("&Jobs");
    fileMenu.setCaption("&File");
    backupItem.setCaption("&Backup");
    restoreItem.setCaption("&Restore");
    exportItem.setCaption("&Export");
    importItem.setCaption("&Import");
    importItem.setVisible(false);
    importItem.setEnabled(false);
    exitItem.setCaption("&Exit");
    editMenu.setCaption("&Edit");
    propertyMenu.setCaption("&Property");
    addItem.setCaption("&Add");
    deleteItem.setCaption("&Delete");
    sortItem.setCaption("&Sort");
    tenantItem.setCaption("&Tenant");
    managerItem.setCaption("&Manager/Landlord");
    managerItem.setVisible(false);
    managerItem.setEnabled(false);
    ledgerItem.setCaption("&Ledger");
    globalMessageItem.setCaption("&Billing Message(Global)");
    propertyMessageItem.setCaption("&Property Message");
    remindersItem.setCaption("&Reminders");
    configureItem.setCaption("&Configure");
    viewMenu.setCaption("&View");
    overviewItem.setCaption("&Overview");
    helpMenu.setCaption("&Help");
    helpItem.setCaption("&Help");
    gettingStartedItem.setCaption("&Getting Started");
    setupWizardItem.setCaption("&Setup Wizard");
    aboutItem.setCaption("&About");

    tenantsButton.onClick = [this] { w_.openTenantEditor(std::nullopt); };
    receiptsButton.onClick = [this] {
        w_.session.properties.selected = w_.session.properties.current;
        if (toolbarRefused(&LandlordRecord::ProtectReceipts, false)) return;
        // The property count is checked after the guard, so a protected receipts screen is refused
        // before an empty file is mentioned.
        if (w_.session.properties.count == 0) {
            w_.tell("No Properties on file");
            return;
        }
        openFromToolbar("ReceiptsFrm", "Receipts");
        // The rental details of the property shown are saved as they stand after receipts.
        if (w_.app.windowNamed("ReceiptsFrm") != nullptr && !w_.editingProtected()) w_.rental.save();
    };
    expensesButton.onClick = [this] {
        if (toolbarRefused(&LandlordRecord::ProtectExpenses, false)) return;
        openFromToolbar("ExpensesFrm", "Expenses");
    };
    billingButton.onClick = [this] {
        // Billing switches to the details tab first, then applies the stricter test A, while
        // Receipts, Expenses and Ledger use test B.
        w_.selectTab(PropertyEditFrm::TabDetails);
        if (toolbarRefused(&LandlordRecord::ProtectBilling, true)) return;
        openFromToolbar("BillsSelectHowToFrm", "Billing");
    };
    ledgerButton.onClick = [this] {
        if (toolbarRefused(&LandlordRecord::ProtectLedger, false)) return;
        openFromToolbar("PropertyHistoryFrm", "The ledger");
    };
    reportsButton.onClick = [this] {
        w_.session.reportCaller = 1;
        // Modal, so that a late fee the status report puts into a property is read back before
        // the main window can save that property again.
        openFromToolbar("ReportIncomefrm", "Reports");
    };
    // Reminders has no guard and no name lookup; it opens w_.reminders' list directly after
    // copying the shown property.
    remindersButton.onClick = [this] {
        w_.session.properties.selected = w_.session.properties.current;
        w_.reminders.openList();
    };

    backupItem.onClick = [this] { openThenLoadAfresh(w_.app.window<BackUpfrm2>()); };
    restoreItem.onClick = [this] { openThenLoadAfresh(w_.app.window<Restorefrm>()); };
    exportItem.onClick = [this] { w_.app.window<ExportFrm>().show(); };
    // "&Exit" ends the run in one step, through the closing window's question about a backup;
    // the close box only closes the main window.
    exitItem.onClick = [this] {
        if (w_.unload()) w_.app.window<ClosingMessagefrm>().cmdExit_Click();
    };
    addItem.onClick = [this] { w_.details.add(); };
    deleteItem.onClick = [this] {
        // Delete acts only while the details tab is showing; on any other tab the item does
        // nothing.
        if (w_.selectedTab() == PropertyEditFrm::TabDetails) w_.details.remove();
    };
    sortItem.onClick = [this] { w_.sort.open(); };
    tenantItem.onClick = [this] { w_.openTenantEditor(std::nullopt); };
    // The Ledger menu item opens the ledger without the protection guard that the Ledger button
    // applies.
    ledgerItem.onClick = [this] { openFromToolbar("PropertyHistoryFrm", "The ledger"); };
    // The global message and configure items open their windows modally, with no guard.
    globalMessageItem.onClick = [this] { w_.app.window<GlobalEditFrm>().show(forms::ShowMode::Modal); };
    propertyMessageItem.onClick = [this] { w_.openPropertyMessage(); };
    remindersItem.onClick = [this] { w_.reminders.openList(); };
    configureItem.onClick = [this] { w_.app.window<ConfigureFrm>().show(forms::ShowMode::Modal); };
    helpItem.onClick = [this] { w_.ui().showHelp(forms::HelpIndex); };
    gettingStartedItem.onClick = [this] { w_.ui().showHelp(help::GettingStarted); };
    setupWizardItem.onClick = [this] { w_.wizard.start(); };
    aboutItem.onClick = [this] { w_.app.window<frmAbout>().show(); };
    overviewButton.onClick = [this] { openFromToolbar("OverviewFrm", "The overview"); };
    overviewItem.onClick = [this] { openFromToolbar("OverviewFrm", "The overview"); };
}

// The member pointer picks the switch. For Expenses, &LandlordRecord::ProtectExpenses makes
// itemSwitch the record's ProtectExpenses value. That value and the session password go to test A
// (refusedWithoutFullAccess) or test B (refusedWhenProtected), and w_.refused turns the outcome
// into the return value.
bool MainMenus::toolbarRefused(std::int16_t LandlordRecord::*item, bool testA) {
    w_.session.properties.selected = w_.session.properties.current;
    LandlordRecord landlord;
    w_.step("Toolbar1_ButtonClick", [&] { landlord = w_.readLandlord(); });
    const std::int16_t itemSwitch = landlord.*item;
    return w_.refused(testA ? guard::refusedWithoutFullAccess(w_.session.password, itemSwitch)
                            : guard::refusedWhenProtected(w_.session.password, itemSwitch));
}

void MainMenus::openThenLoadAfresh(forms::Form& window) {
    // The modal show returns only after the window has closed, so the reload check below sees what
    // that window asked for; std::exchange clears the flag as it reads it, so one request gives
    // one reload.
    window.show(forms::ShowMode::Modal);
    // A window that replaced the files, or changed a record the main window holds, asks for
    // this once it has closed, so that nothing read before can be written back over them.
    if (std::exchange(w_.session.reloadWindows, false))
        w_.app.loadAfresh(w_, w_.app.window<ClosingMessagefrm>());
}

void MainMenus::openFromToolbar(std::string_view window, const std::string& what) {
    w_.session.properties.selected = w_.session.properties.current;
    forms::Form* opened = w_.app.windowNamed(window);
    if (opened == nullptr) {
        w_.notAvailableYet(what);
        return;
    }
    openThenLoadAfresh(*opened);
    // The window is unloaded after each run, so it does not stay loaded between clicks.
    opened->unload();
}

}  // namespace kestrane
