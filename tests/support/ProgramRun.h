#pragma once
// A run of the program started afresh on an existing program folder, as each try of a failure
// point needs: its own session, scripted Ui and windows, the company MyBus, the clock at
// 1 March 2010, 9:00, and dates day first.
#include <filesystem>

#include "app/App.h"
#include "forms/ScriptedUi.h"

namespace kestrane::test {

struct ProgramRun {
    explicit ProgramRun(const std::filesystem::path& folder)
        : clock(DateTime{Date{2010, 3, 1}, 9, 0, 0}),
          session(folder, clock, ShortDateForm(DateOrder::DayMonthYear, '/')),
          app(session, ui) {
        session.store.setDataFolder("MyBus\\");
    }
    // The messages shown from now on.
    void forgetMessages() { ui.messages.asked.clear(); }

    FixedClock clock;
    Session session;
    forms::ScriptedUi ui;
    App app;
};

}  // namespace kestrane::test
