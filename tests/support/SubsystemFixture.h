#pragma once
// A program folder through its first run (see MainWindowFixture) whose run knows the windows of
// the subsystems a test names, so that the main window's buttons open them, and prints on
// recording printers:
//     class LedgerScreen : public test::SubsystemFixture {
//     protected:
//         LedgerScreen() : SubsystemFixture({addLedgerWindows}) {}
//     };
// A test program links the libraries of the subsystems it names.
#include <initializer_list>
#include <vector>

#include "app/WindowTypes.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingPrinters.h"

namespace kestrane {
// Each subsystem's list of its windows, in <subsystem>/<Subsystem>Windows.cpp.
void addAdminWindows(WindowTypes& types);
void addBillingWindows(WindowTypes& types);
void addExpenseWindows(WindowTypes& types);
void addLedgerWindows(WindowTypes& types);
void addReminderWindows(WindowTypes& types);
void addReportWindows(WindowTypes& types);
}  // namespace kestrane

namespace kestrane::test {

class SubsystemFixture : public MainWindowFixture {
protected:
    using AddWindows = void (*)(WindowTypes&);
    explicit SubsystemFixture(std::initializer_list<AddWindows> subsystems = {}) : subsystems_(subsystems) {}

    void SetUp() override {
        MainWindowFixture::SetUp();
        for (AddWindows add : subsystems_) add(types);
        app.useWindowTypes(types);
        app.usePrinters(printers);
    }

    WindowTypes types;
    RecordingPrinters printers;

private:
    std::vector<AddWindows> subsystems_;
};

}  // namespace kestrane::test
