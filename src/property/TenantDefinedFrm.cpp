/*
 * Loads and saves the tenant-info label and value pairs through `InfoPairsWindow`. `Form_Load`
 * asks the tenant editor whether it is adding. An existing tenant is served through
 * `session.tenants.current`. A tenant being added has `tenant_` 0 and uses the editor's
 * `newTenantInfo` buffer. `saveInfo` writes back to the same place the pairs were read from.
 */
#include "property/TenantDefinedFrm.h"

#include "admin/Guard.h"
#include "core/records/FieldWidth.h"
#include "property/TenantFrm.h"

namespace kestrane {

TenantDefinedFrm::TenantDefinedFrm(App& a)
    : InfoPairsWindow(a, "TenantDefinedFrm", "TenantLbl", "Tenant Info.", fieldWidth(&TenantRecord::UserLabel),
                      fieldWidth(&TenantRecord::UserData)) {}

TenantFrm& TenantDefinedFrm::editor() { return app.window<TenantFrm>(); }

void TenantDefinedFrm::Form_Load() {
    logEntry("Form_Load");
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    // A landlord record that cannot be read stays default-constructed, and that default decides
    // the save button.
    saveButton.setEnabled(!guard::refusedWithoutFullAccess(session.password, guard::editingSwitch(landlord)));
    TenantFrm& tenants = editor();
    // `tenant_` is fixed at load, so a save always goes to the tenant the window was opened for.
    tenant_ = tenants.adding() ? 0 : session.tenants.current;
    if (tenant_ == 0) {
        const auto& info = tenants.newTenantInfo();
        owner.setCaption(tenants.name.text());
        for (int i = 0; i < Rows; ++i) {
            labels[i].setText(info.labels[static_cast<std::size_t>(i)]);
            data[i].setText(info.data[static_cast<std::size_t>(i)]);
        }
        return;
    }
    const TenantRecord r = tenants.tenants().read(tenant_, "Form_Load");
    owner.setCaption(trimmed(r.TenantName));
    showPairs(r.UserLabel, r.UserData);
}

void TenantDefinedFrm::saveInfo() {
    if (refused(guard::refusedWhenProtected(session.password, guard::editingSwitch(readLandlord())))) return;
    TenantFrm& tenants = editor();
    // The pairs stay in the editor's buffer; `TenantFrm::save` copies them into the new record
    // when it appends.
    if (tenant_ == 0) {
        // The tenant being added takes them with its first save.
        auto& info = tenants.newTenantInfo();
        for (int i = 0; i < Rows; ++i) {
            info.labels[static_cast<std::size_t>(i)] = labels[i].text();
            info.data[static_cast<std::size_t>(i)] = data[i].text();
        }
        return;
    }
    auto r = tenants.tenants().readToChange(tenant_, "SaveCmd_Click");
    // A record that cannot be read for change is left unwritten.
    if (!r) return;
    readPairs(r->UserLabel, r->UserData);
    tenants.tenants().write(tenant_, *r, "SaveCmd_Click");
}

}  // namespace kestrane
