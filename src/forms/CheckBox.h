#pragma once
// A check box: 0 unchecked, 1 checked, 2 grayed. Click is raised whenever the value
// changes, from code or from a click; a click on a checked box clears it, any other click
// checks it.
#include "forms/Control.h"

namespace kestrane::forms {

class CheckBox : public Control {
public:
    static constexpr int Unchecked = 0;
    static constexpr int Checked = 1;
    static constexpr int Grayed = 2;

    using Control::Control;

    int value() const { return s_.value; }
    // Throws std::out_of_range for a value other than 0, 1 or 2.
    void setValue(int value);

private:
    struct State {
        int value = Unchecked;
    };
    void performClick() override { setValue(s_.value == Checked ? Unchecked : Checked); }
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
