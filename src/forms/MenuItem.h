#pragma once
// A menu item, or a toolbar button named by its key ("BtnBilling"). A click does not tick
// the item: the form model sets checked itself.
#include "forms/Control.h"

namespace kestrane::forms {

class MenuItem : public Control {
public:
    using Control::Control;

    bool checked() const { return s_.checked; }
    void setChecked(bool checked) {
        if (checked == s_.checked) return;
        s_.checked = checked;
        changed(Property::Value);
    }

private:
    struct State {
        bool checked = false;
    };
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
