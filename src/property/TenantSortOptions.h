#pragma once
// "Sort Tenants": the key of the tenant sort, by code or by name. A window closed without a
// choice sorts by name.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class TenantSortOptions : public Window {
public:
    explicit TenantSortOptions(App& a);

    forms::Frame frame{*this, "Frame1"};
    forms::ControlArray<forms::OptionButton> keys{*this, "Option1", 2};
    forms::CommandButton okButton{*this, "Command1"};

    bool byCode() const { return byCode_; }

protected:
    void Form_Load() override;

private:
    bool byCode_ = false;
};

}  // namespace kestrane
