#pragma once
// The run of the program that a command works in.
#include <iosfwd>

#include "app/App.h"
#include "app/Session.h"
#include "app/Window.h"
#include "cli/CliUi.h"
#include "core/platform/Clock.h"

namespace kestrane::cli {

// The company of the program folder the command is started in (see openCompany), a Ui that
// writes messages to `err`, and the billing screen's name for the event log. `ready` is false,
// and `err` says why, when the folder is not set up or `--company` names no company.
class CompanyRun {
public:
    CompanyRun(const Clock& clock, std::ostream& err);
    bool ready = false;
    Session session;
    CliUi ui;
    App app;
    Window window;
};

}  // namespace kestrane::cli
