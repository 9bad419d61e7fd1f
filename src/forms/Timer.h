#pragma once
// A timer. The front end raises its Timer event every interval while it is enabled and
// its interval is above 0, through fire(); tests call fire() themselves.
#include <functional>

#include "forms/Control.h"

namespace kestrane::forms {

class Timer : public Control {
public:
    using Control::Control;

    int interval() const { return s_.interval; }  // milliseconds
    void setInterval(int interval);

    std::function<void()> onTimer;

    // Raises Timer when enabled with an interval; returns whether it did.
    bool fire();

private:
    struct State {
        int interval = 0;
    };
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
