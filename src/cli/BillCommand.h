#pragma once
// kestrane-cli bill and bill-sheet: billing without windows.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Session.h"
#include "app/Window.h"
#include "cli/CliUi.h"
#include "core/platform/Clock.h"

namespace kestrane::cli {

// The run of the program that a billing command works in: the company of the program folder
// it is started in, a Ui that writes messages to `err`, and the billing screen's name for the
// event log. `ready` is false, and `err` says why, when the folder is not set up.
class CliBilling {
public:
    CliBilling(const Clock& clock, std::ostream& err);
    bool ready = false;
    Session session;
    CliUi ui;
    App app;
    Window window;
};

// `bill --mode update|print-all [--period TEXT] [--bill-date DATE] [--again]`: without a period,
// the one the selection window proposes; properties billed for it already are billed again only
// with --again. Returns the exit status.
int runBill(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

// A date of the command line (2010-03-01); false, with a message to `err`, when it is none.
bool parseDateOption(const std::string& option, const std::string& text, Date& date, std::ostream& err);

}  // namespace kestrane::cli
