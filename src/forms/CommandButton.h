#pragma once
// A push button. The default button is pressed by Enter, the cancel button by Escape; the
// front end maps those keys to click().
#include "forms/Control.h"

namespace kestrane::forms {

class CommandButton : public Control {
public:
    using Control::Control;

    bool isDefault() const { return s_.isDefault; }
    void setDefault(bool isDefault) {
        s_.isDefault = isDefault;
        changed(Property::Appearance);
    }
    bool isCancel() const { return s_.isCancel; }
    void setCancel(bool isCancel) {
        s_.isCancel = isCancel;
        changed(Property::Appearance);
    }

private:
    struct State {
        bool isDefault = false;
        bool isCancel = false;
    };
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
