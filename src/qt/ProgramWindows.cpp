#include "qt/ProgramWindows.h"

namespace kestrane {

// Each subsystem's list of its windows, in <subsystem>/<Subsystem>Windows.cpp. A new
// subsystem with windows adds its list here.
void addAppWindows(WindowTypes& types);
void addAdminWindows(WindowTypes& types);
void addPropertyWindows(WindowTypes& types);
void addBillingWindows(WindowTypes& types);
void addLedgerWindows(WindowTypes& types);
void addReminderWindows(WindowTypes& types);
void addExpenseWindows(WindowTypes& types);
void addReportWindows(WindowTypes& types);

namespace qt {

const WindowTypes& programWindows() {
    static const WindowTypes all = [] {
        WindowTypes types;
        addAppWindows(types);
        addAdminWindows(types);
        addPropertyWindows(types);
        addBillingWindows(types);
        addLedgerWindows(types);
        addReminderWindows(types);
        addExpenseWindows(types);
        addReportWindows(types);
        return types;
    }();
    return all;
}

}  // namespace qt
}  // namespace kestrane
