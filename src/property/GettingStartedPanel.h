#pragma once
// The getting-started panel on the main window's first tab: read about getting started, set
// the system up with the wizard, or try the sample data.
#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class GettingStartedPanel {
public:
    explicit GettingStartedPanel(PropertyEditFrm& w);

    forms::Form& form;
    forms::Frame frame{form, "ShowGettingStartedFrm"};
    forms::ControlArray<forms::OptionButton> choices{form, "Option1", 3};
    forms::CheckBox dontShowAgain{form, "chkDontShowAgain"};
    forms::CommandButton okButton{form, "cmdGettingStartedOk"};

private:
    void choiceMade();

    PropertyEditFrm& w_;
};

}  // namespace kestrane
