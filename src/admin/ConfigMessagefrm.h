#pragma once
// The small window in front of the configuration screen on the first run.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class ConfigMessagefrm : public Window {
public:
    explicit ConfigMessagefrm(App& a);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton cmdOK{*this, "cmdOK"};
};

}  // namespace kestrane
