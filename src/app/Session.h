#pragma once
// The values that pass between the windows of one run: where the files are, the clock and the
// short date form, the event log, the record counts and current records, the password flags
// and the few program-wide choices. One object, handed to every window.
#include <string>

#include "core/files/DataStore.h"
#include "core/log/EventLog.h"
#include "core/platform/Clock.h"
#include "core/platform/ShortDateForm.h"

namespace kestrane {

struct PasswordFlags {
    bool inForce = false;     // the company's configuration asks for a password
    bool fullAccess = false;  // the full-access password was given
    bool levelTwo = false;    // the second-level password was given
};

// What a window says when the password flags refuse an operation.
inline constexpr const char* AccessDenied = "Access Denied - PassWord Protected";

class Session {
public:
    Session(std::filesystem::path programFolder, const Clock& clock, ShortDateForm dateForm = ShortDateForm::fromEnvironment());

    DataStore store;
    const Clock& clock;
    ShortDateForm dateForm;
    EventLog log;

    Date today() const { return clock.today(); }
    std::string todayText() const { return dateForm.format(today()); }

    int PropertyCount = 0;
    int TenantCount = 0;
    int CurrentProperty = 0;
    int CurrentTenant = 0;
    // The property the toolbar hands to the other windows as their starting property.
    int SelectedProperty = 0;
    // The tab the main window starts on.
    int StartTab = 0;

    // "aus" or "usa": set by the configuration screen's Apply and by the first run only.
    std::string DateOrderText;
    std::string PostReceiptsNow;
    std::string AlwaysPrintReceipts;

    PasswordFlags password;

    bool FirstRun = false;
    // Lines of Rprtdata.lst less one, as counted by the main window's load.
    int SettingsLineCount = 0;

    // Reminders: the selected reminder (0 none), the adding flag and the due-list-shown flag.
    int SelectedReminder = 0;
    bool AddingReminder = false;
    bool DueListShown = false;

    bool WizardResume = false;
    bool WizardFromPanel = false;
    int ReportCaller = 0;

    // Set when something ends the run (a wrong password, data too old, the closing window).
    bool EndRequested = false;
};

}  // namespace kestrane
