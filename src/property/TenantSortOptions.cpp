/*
 * Asks for the tenant sort key: OK copies whether the code option is set into byCode_ and hides
 * the window. Form_Load resets byCode_ to false, so closing without OK means sorting by name.
 */
#include "property/TenantSortOptions.h"

namespace kestrane {

TenantSortOptions::TenantSortOptions(App& a) : Window(a, "TenantSortOptions") {
    setCaption("Sort Tenants");
    frame.setCaption("Sort Tenants");
    keys[0].setCaption("Sort by Tenant &Code");
    keys[1].setCaption("Sort by Tenant &Name");
    for (auto& k : keys) k.setContainer(&frame);
    okButton.setCaption("&Ok");
    okButton.setDefault(true);
    okButton.onClick = [this] {
        byCode_ = keys[0].value();
        hide();
    };
}

void TenantSortOptions::Form_Load() {
    logEntry("Form_Load");
    byCode_ = false;
}

}  // namespace kestrane
