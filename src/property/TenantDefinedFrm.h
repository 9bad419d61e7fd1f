#pragma once
// "Tenant Info.": eight label and value pairs of the user's own for the tenant the tenant
// editor shows, or for the tenant it is adding (kept by the editor until its first save).
#include "property/InfoPairsWindow.h"

namespace kestrane {

class TenantFrm;

class TenantDefinedFrm : public InfoPairsWindow {
public:
    explicit TenantDefinedFrm(App& a);

protected:
    void Form_Load() override;
    void saveInfo() override;

private:
    TenantFrm& editor();
    // The tenant the window was opened for; 0 for a tenant being added.
    int tenant_ = 0;
};

}  // namespace kestrane
