/*
 * Answers the windows' questions about Property.dat by running each read inside onFile, or the
 * sort inside onFileChanging, from the RecordService base, passing the caller's routine name
 * along. Tenant lookups instead open Tenant.dat directly inside a window step. Record numbers
 * start at 1, and the listing methods stop at whichever is smaller, upTo or the file's count.
 */
#include "property/PropertyService.h"

#include "core/files/TenantFile.h"

namespace kestrane {

bool PropertyService::sort(PropertyFile::SortKey key, const Progress& progress, std::string_view routine) {
    // The sort changes the file, so it goes through onFileChanging with the message to show when
    // it fails, and that call's result is returned as is.
    return onFileChanging(routine, "The properties were not sorted", [&](PropertyFile& file) { file.sort(key, progress); });
}

std::vector<std::string> PropertyService::codes(int upTo, std::string_view routine) {
    std::vector<std::string> out;
    onFile(routine, [&](PropertyFile& file) {
        // Capping by the file's count means an upTo past the end reads nothing beyond it; an upTo
        // of 0 or less gives an empty list.
        const int n = std::min(upTo, file.count());
        for (int i = 1; i <= n; ++i) out.push_back(trimmed(file.read(i).PropertyId));
    });
    return out;
}

int PropertyService::findByCode(const std::string& code, std::string_view routine) {
    int n = 0;
    // n starts at 0, so 0 is returned if the lambda never sets it.
    onFile(routine, [&](PropertyFile& file) { n = file.findByCode(code); });
    return n;
}

int PropertyService::findLastByCode(const std::string& code, std::string_view routine) {
    int n = 0;
    onFile(routine, [&](PropertyFile& file) { n = file.findLastByCode(code); });
    return n;
}

bool PropertyService::codeInUse(const std::string& code, int except, int upTo, std::string_view routine) {
    // Both sides are trimmed, so "A1 " matches "A1"; the record numbered except is already left
    // out by others.
    for (const auto& other : others(except, upTo, routine))
        if (trimmed(other.PropertyId) == trimmed(code)) return true;
    return false;
}

std::vector<PropertyRecord> PropertyService::others(int except, int upTo, std::string_view routine) {
    std::vector<PropertyRecord> out;
    onFile(routine, [&](PropertyFile& file) {
        const int n = std::min(upTo, file.count());
        for (int i = 1; i <= n; ++i)
            if (i != except) out.push_back(file.read(i));
    });
    return out;
}

std::string PropertyService::tenantName(const std::string& tenantCode) {
    std::string name;
    // A blank code returns the empty name without opening Tenant.dat; the step always carries the
    // routine name "FindRightTenant".
    if (trimmed(tenantCode).empty()) return name;
    window().step("FindRightTenant", [&] {
        TenantFile tenants(window().session.store);
        tenants.open();
        if (int n = tenants.findByCode(tenantCode)) name = trimmed(tenants.read(n).TenantName);
    });
    return name;
}

bool PropertyService::tenantExists(const std::string& tenantCode, std::string_view routine) {
    bool found = false;
    window().step(routine, [&] {
        TenantFile tenants(window().session.store);
        tenants.open();
        // Record numbers start at 1, so any positive result means the code was found.
        found = tenants.findByCode(tenantCode) > 0;
    });
    return found;
}

}  // namespace kestrane
