#pragma once
// The setup wizard: hints in yellow frames that lead a new user through clearing the company
// and entering a first property, its permanent charges and its tenant. The person types into
// the ordinary boxes between the steps; "Next" moves on. `SetupWizard` runs on the main window
// (its first tab and its charges tab), `TenantWizardSteps` in the tenant editor.
#include <filesystem>

#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;
class TenantFrm;

class SetupWizard {
public:
    // The step the main window goes on at when it loads while the wizard waits for it.
    static constexpr int ResumeStep = 23;

    explicit SetupWizard(PropertyEditFrm& w);

    forms::Form& form;
    forms::Frame frame{form, "SWFrame"};
    forms::Label hint{form, "Label7"};
    forms::CommandButton nextButton{form, "SWNextCmd"};
    forms::CommandButton cancelButton{form, "SWCancelCmd"};
    forms::Frame chargesFrame{form, "SWFrameb"};
    forms::Label chargesHint{form, "Label7b"};
    forms::CommandButton chargesNextButton{form, "SWNextCmdb"};
    forms::CommandButton chargesCancelButton{form, "SWCancelCmdb"};

    void start();
    // "Next": the next step.
    void next();
    // "Cancel": the frames go and nothing waits for a later load or the tenant editor.
    void cancel();
    // The main window has loaded: a wizard that waits for it goes on at ResumeStep.
    void resumeIfWaiting();
    // The tenant editor's last step: the person goes back to the property to link the tenant.
    void tenantEntered();

    int step() const { return step_; }
    // The folder the company's files are copied into before they are cleared.
    const std::filesystem::path& keptFolder() const { return kept_; }

private:
    void perform(int step);
    // Step 3: the company's files are copied, then cleared, and the main window loads afresh
    // on the empty company. False when nothing was cleared.
    bool clearCompany();
    // Steps 12 and 15: another permanent charge, or on to the tenant.
    void askForAnotherCharge(int step);
    // From here the tenant editor shows its steps, and a new load of the main window goes on.
    void waitForTenant();
    void hideFrames();

    PropertyEditFrm& w_;
    int step_ = 1;
    std::filesystem::path kept_;
};

class TenantWizardSteps {
public:
    explicit TenantWizardSteps(TenantFrm& w);

    forms::Form& form;
    forms::Frame frame{form, "SWFramec"};
    forms::Label hint{form, "Label7c"};
    forms::CommandButton nextButton{form, "SWNextCmdc"};
    forms::CommandButton cancelButton{form, "SWCancelCmdc"};

    // The tenant editor has loaded: the steps begin anew when the wizard is waiting for a tenant.
    void loaded();
    int step() const { return step_; }

private:
    void perform(int step);

    TenantFrm& w_;
    int step_ = 0;
};

}  // namespace kestrane
