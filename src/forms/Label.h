#pragma once
// A label. Change is raised when its caption changes.
#include "forms/Control.h"

namespace kestrane::forms {

class Label : public Control {
public:
    using Control::Control;

private:
    void captionChanged() override { raise(onChange); }
};

}  // namespace kestrane::forms
