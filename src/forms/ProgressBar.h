#pragma once
// A progress bar: a value from min to max. It raises no events.
#include "forms/Control.h"

namespace kestrane::forms {

class ProgressBar : public Control {
public:
    using Control::Control;

    int min() const { return s_.min; }
    int max() const { return s_.max; }
    int value() const { return s_.value; }
    // min < max, otherwise std::invalid_argument; the value is brought into the range.
    void setRange(int min, int max);
    // A value outside min .. max throws std::out_of_range.
    void setValue(int value);

private:
    struct State {
        int min = 0;
        int max = 100;
        int value = 0;
    };
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
