/*
 * Wraps Tenant.dat reads in onFile, which hands an open TenantFile to a lambda whose result is
 * copied out, and runs the sort through onFileChanging with the message to show if it fails. The
 * property lookups open PropertyFile themselves inside window().step under the caller's routine
 * name. Each result starts as an empty list, 0, false or an empty name and is set only inside its
 * lambda, so the caller gets that default whenever the lambda never sets it.
 */
#include "property/TenantService.h"

#include "core/files/PropertyFile.h"
#include "core/platform/FileSystem.h"

namespace kestrane {

std::vector<std::string> TenantService::codes(std::string_view routine) {
    std::vector<std::string> out;
    onFile(routine, [&](TenantFile& file) { out = file.codes(); });
    return out;
}

std::vector<std::string> TenantService::names(std::string_view routine) {
    std::vector<std::string> out;
    onFile(routine, [&](TenantFile& file) { out = file.names(); });
    return out;
}

// The record number stays 0 unless the file finds the code, so 0 means not found.
int TenantService::findByCode(const std::string& code, std::string_view routine) {
    int n = 0;
    onFile(routine, [&](TenantFile& file) { n = file.findByCode(code); });
    return n;
}

int TenantService::findByName(const std::string& name, std::string_view routine) {
    int n = 0;
    onFile(routine, [&](TenantFile& file) { n = file.findByName(name); });
    return n;
}

bool TenantService::sort(TenantFile::SortKey key, const Progress& progress, std::string_view routine) {
    return onFileChanging(routine, "The tenants were not sorted", [&](TenantFile& file) { file.sort(key, progress); });
}

std::string TenantService::rentedProperty(const std::string& tenantCode, std::string_view routine) {
    std::string name;
    // A blank or all-space code returns empty before the property file is opened.
    if (trimmed(tenantCode).empty()) return name;
    window().step(routine, [&] {
        PropertyFile properties(window().session.store);
        properties.open();
        // findByTenant gives 0 when no property names this tenant, and the name then stays empty.
        if (const int n = properties.findByTenant(tenantCode)) name = trimmed(properties.read(n).PropertyName);
    });
    return name;
}

bool TenantService::isPropertyCode(const std::string& code, std::string_view routine) {
    bool found = false;
    window().step(routine, [&] {
        PropertyFile properties(window().session.store);
        properties.open();
        // findByCode gives a record number, positive only for a match.
        found = properties.findByCode(code) > 0;
    });
    return found;
}

void TenantService::removeOldCommentFile(const std::string& tenantCode, std::string_view routine) {
    const std::string code = trimmed(tenantCode);
    // Rejects ".", any "..", and "/", "\" or ":", so "SMITH01" gives "SMITH01.cmt" while "A/../B"
    // deletes nothing.
    if (code.empty() || code == "." || code.find("..") != std::string::npos ||
        code.find_first_of("/\\:") != std::string::npos)
        return;
    window().step(routine, [&] {
        const auto file = window().session.store.programFile(code + ".cmt");
        // The existence check lets a tenant without an old comment file pass quietly.
        if (fsys::exists(file)) fsys::removeFile(file);
    });
}

}  // namespace kestrane
