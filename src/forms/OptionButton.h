#pragma once
// An option button. The options of one form with the same container are a group: setting
// one clears the others. Setting an option from code raises Click when it was not set
// already; a person's click raises Click every time, as the classic option does.
#include "forms/Control.h"

namespace kestrane::forms {

class OptionButton : public Control {
public:
    using Control::Control;

    bool value() const { return s_.value; }
    void setValue(bool value);

private:
    struct State {
        bool value = false;
    };
    void performClick() override;
    void select();
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
