#pragma once
// A date picker. Change is raised whenever the date changes, from code or from the person.
#include "core/platform/Date.h"
#include "forms/Control.h"

namespace kestrane::forms {

class DatePicker : public Control {
public:
    using Control::Control;

    const Date& value() const { return s_.value; }
    // Throws std::invalid_argument for a date that does not exist.
    void setValue(const Date& value);
    // Ignored when the control cannot be reached.
    void userSetValue(const Date& value);

private:
    struct State {
        Date value{2000, 1, 1};
    };
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
