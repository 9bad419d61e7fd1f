#pragma once
// "Tenant Info.": eight label and value pairs of the user's own for the tenant the tenant
// editor shows, or for the tenant it is adding (kept by the editor until its first save).
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class TenantFrm;

class TenantDefinedFrm : public Window {
public:
    static constexpr int Rows = 8;

    explicit TenantDefinedFrm(App& a);

    forms::Label tenantName{*this, "TenantLbl"};
    forms::Label descriptionHeading{*this, "lblDescription"};
    forms::Label dataHeading{*this, "lblData"};
    forms::ControlArray<forms::TextBox> labels{*this, "DescriptionTxt", Rows};
    forms::ControlArray<forms::TextBox> data{*this, "DataTxt", Rows};
    forms::CommandButton saveButton{*this, "SaveCmd"};
    forms::CommandButton exitButton{*this, "ExitCmd"};

protected:
    void Form_Load() override;

private:
    void saveInfo();
    TenantFrm& editor();
    // The tenant the window was opened for; 0 for a tenant being added.
    int tenant_ = 0;
};

}  // namespace kestrane
