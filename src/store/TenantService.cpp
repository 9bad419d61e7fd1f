/*
 * Answers questions about tenants by opening Tenant.dat afresh through the inherited opened() on
 * each call, so every answer reflects what other windows last wrote. The property questions open
 * Property.dat instead, directly or through a PropertyService built on the same data store.
 */
#include "store/TenantService.h"

#include "core/files/PropertyFile.h"
#include "core/platform/FileSystem.h"
#include "store/PropertyService.h"

namespace kestrane {

std::vector<std::string> TenantService::codes() { return opened().codes(); }

std::vector<std::string> TenantService::names() { return opened().names(); }

int TenantService::findByCode(const std::string& code) { return opened().findByCode(code); }

int TenantService::findByName(const std::string& name) { return opened().findByName(name); }

void TenantService::sort(TenantFile::SortKey key, const Progress& progress) { opened().sort(key, progress); }

std::string TenantService::rentedProperty(const std::string& tenantCode) {
    // A blank code returns empty before Property.dat is opened, so a blank code is never looked up
    // among the properties.
    if (trimmed(tenantCode).empty()) return "";
    PropertyFile properties(store());
    properties.open();
    const int n = properties.findByTenant(tenantCode);
    // findByTenant gives 0 when no property carries the code, and 0 is taken as none.
    return n ? trimmed(properties.read(n).PropertyName) : "";
}

bool TenantService::isPropertyCode(const std::string& code) { return PropertyService(store()).findByCode(code) > 0; }

void TenantService::removeOldCommentFile(const std::string& tenantCode) {
    const std::string code = trimmed(tenantCode);
    if (code.empty() || code == "." || code.find("..") != std::string::npos ||
        code.find_first_of("/\\:") != std::string::npos)
        return;
    const auto file = store().programFile(code + ".cmt");
    // A missing comment file is not an error; the call then deletes nothing.
    if (fsys::exists(file)) fsys::removeFile(file);
}

}  // namespace kestrane
