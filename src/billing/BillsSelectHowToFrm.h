#pragma once
// "Select Process": how to bill (print every bill, view each bill, or update the ledger without
// printing) and the billing period the bills carry.
#include <string>

#include "app/Window.h"
#include "billing/BillingMode.h"
#include "forms/Controls.h"

namespace kestrane {

class BillsSelectHowToFrm : public Window {
public:
    explicit BillsSelectHowToFrm(App& a);

    forms::Frame modesFrame{*this, "Frame1"};
    forms::ControlArray<forms::OptionButton> modes{*this, "optGroup", 3, 1};  // optGroup(1) .. optGroup(3)
    forms::Label periodLabel{*this, "lblBillingPeriod"};
    forms::TextBox period{*this, "txtBillingPeriod"};
    forms::Label periodHint{*this, "lblChangeHint"};
    forms::CommandButton proceedButton{*this, "cmdProceed"};
    forms::CommandButton cancelButton{*this, "cmdExit"};

    // The mode chosen.
    BillingMode mode() const;

protected:
    void Form_Load() override;

private:
    void proceed();
};

}  // namespace kestrane
