#pragma once
// A captioned frame around other controls: disabling or hiding it does the same to what it
// holds, and the option buttons in it are one group.
#include "forms/Control.h"

namespace kestrane::forms {

class Frame : public Control {
public:
    using Control::Control;
};

}  // namespace kestrane::forms
