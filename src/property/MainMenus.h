#pragma once
// The main window's toolbar and menus: the buttons and items that open every other window.
#include <cstdint>
#include <string>

#include "core/records/LandlordRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class MainMenus {
public:
    explicit MainMenus(PropertyEditFrm& w);

    forms::Form& form;
    // Toolbar buttons, by key; the Jobs menu shows them as its items.
    forms::MenuItem tenantsButton{form, "BtnTenants"};
    forms::MenuItem receiptsButton{form, "BtnReceipts"};
    forms::MenuItem expensesButton{form, "BtnExpenses"};
    forms::MenuItem billingButton{form, "BtnBilling"};
    forms::MenuItem ledgerButton{form, "BtnLedger"};
    forms::MenuItem reportsButton{form, "BtnReports"};
    forms::MenuItem remindersButton{form, "BtnReminders"};
    forms::MenuItem overviewButton{form, "BtnOverview"};

    forms::MenuItem jobsMenu{form, "mnuJobs"};
    forms::MenuItem fileMenu{form, "mnuFile"};
    forms::MenuItem backupItem{form, "mnuBackup"};
    forms::MenuItem restoreItem{form, "mnuRestore"};
    forms::MenuItem exportItem{form, "mnuExport"};
    forms::MenuItem importItem{form, "mnuImport"};
    forms::MenuItem exitItem{form, "mnuExit"};
    forms::MenuItem editMenu{form, "mnuEdit"};
    forms::MenuItem propertyMenu{form, "mnuProperty"};
    forms::MenuItem addItem{form, "mnuAdd"};
    forms::MenuItem deleteItem{form, "mnuDelete"};
    forms::MenuItem sortItem{form, "mnuSort"};
    forms::MenuItem tenantItem{form, "mnuTenant"};
    forms::MenuItem managerItem{form, "mnuManager"};
    forms::MenuItem ledgerItem{form, "mnuLedger"};
    forms::MenuItem globalMessageItem{form, "mnuGlobalMessage"};
    forms::MenuItem propertyMessageItem{form, "mnuPropertyMessage"};
    forms::MenuItem remindersItem{form, "mnuReminders"};
    forms::MenuItem configureItem{form, "mnuConfigure"};
    forms::MenuItem viewMenu{form, "mnuView"};
    forms::MenuItem overviewItem{form, "mnuOverview"};
    forms::MenuItem helpMenu{form, "mnuHelpMenu"};
    forms::MenuItem helpItem{form, "mnuHelp"};
    forms::MenuItem gettingStartedItem{form, "mnuGettingStarted"};
    forms::MenuItem setupWizardItem{form, "mnuSetupWizard"};
    forms::MenuItem aboutItem{form, "mnuAbout"};

private:
    // Runs a toolbar button: a window of a subsystem above this one, opened modally by its name,
    // starting from the property shown; one the program does not have yet is said to be
    // unavailable.
    void openFromToolbar(std::string_view window, const std::string& what);
    // Opens a window that may replace the files (backup, restore) or change a record the main
    // window holds; the windows are then loaded afresh when it asks for that.
    void openThenLoadAfresh(forms::Form& window);
    // The guard of a toolbar button, against the configuration read afresh: test A or B.
    bool toolbarRefused(std::int16_t LandlordRecord::*item, bool testA);

    PropertyEditFrm& w_;
};

}  // namespace kestrane
