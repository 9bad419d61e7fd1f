#pragma once
// The values that pass between the windows of one run: where the files are, the clock and the
// short date form, the event log, the record counts and current records, the password flags
// and the few program-wide choices. One object, handed to every window.
#include <optional>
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

    // Properties: how many Property.dat holds, the one the main window shows, the one the
    // toolbar hands to the other windows as their start, and the tab the main window opens on.
    struct Properties {
        int count = 0;
        int current = 0;
        int selected = 0;
        int startTab = 0;
    } properties;
    // Tenants: how many Tenant.dat holds, the one the tenant editor shows, and the code the
    // main window hands the editor to add a tenant with.
    struct Tenants {
        int count = 0;
        int current = 0;
        std::optional<std::string> presetCode;
    } tenants;
    // Receipts: whether a receipt is posted to the ledger at once, and printed always.
    struct Receipts {
        bool postNow = false;
        bool alwaysPrint = false;
    } receipts;
    // Reminders: the reminder chosen on the due list (0 none), whether one is being added, and
    // whether the due list has shown any.
    struct Reminders {
        int selected = 0;
        bool adding = false;
        bool dueListShown = false;
    } reminders;
    // The setup wizard: resumed at the next load of the main window, started from the
    // getting-started panel, and showing its steps in the tenant editor.
    struct Wizard {
        bool resume = false;
        bool fromPanel = false;
        bool tenantActive = false;
    } wizard;

    // "aus" or "usa": set by the configuration screen's Apply and by the first run only.
    std::string dateOrderText;
    PasswordFlags password;

    bool firstRun = false;
    // Lines of Rprtdata.lst less one, as counted by the main window's load.
    int settingsLineCount = 0;
    // Which window opened the reports window.
    int reportCaller = 0;

    // Set when a window replaced the files the open windows were read from (a restore, a
    // backup): once it has closed, the main window loads every window afresh.
    bool reloadWindows = false;

    // Set when something ends the run (a wrong password, data too old, the closing window).
    bool endRequested = false;
};

}  // namespace kestrane
