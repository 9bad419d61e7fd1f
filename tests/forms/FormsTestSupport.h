#pragma once
// A form with nothing of its own, for tests that need controls, and a log of the events
// those controls raise, written the way the handlers are named ("cmdSave_Click").
#include <string>
#include <utility>
#include <vector>

#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/ScriptedUi.h"

namespace kestrane::forms::test {

class BareForm : public Form {
public:
    explicit BareForm(Ui& ui, std::string name = "TestFrm") : Form(ui, std::move(name)) {}
};

class EventLog {
public:
    void watch(Control& c) {
        c.onClick = [this, &c] { add(c, "Click"); };
        c.onDblClick = [this, &c] { add(c, "DblClick"); };
        c.onChange = [this, &c] { add(c, "Change"); };
        c.onGotFocus = [this, &c] { add(c, "GotFocus"); };
        c.onLostFocus = [this, &c] { add(c, "LostFocus"); };
    }
    // The lines so far, emptying the log.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    void add(const Control& c, const char* event) { lines_.push_back(c.name() + "_" + event); }
    std::vector<std::string> lines_;
};

using Lines = std::vector<std::string>;

}  // namespace kestrane::forms::test
