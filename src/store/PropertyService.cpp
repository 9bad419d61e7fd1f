/*
 * Answers questions about Property.dat by reading the PropertyFile that opened() gives for each
 * call. Tenant lookups go to Tenant.dat through a TenantService on the same store. Record numbers
 * start at 1, and 0 means none was found.
 */
#include "store/PropertyService.h"

#include <algorithm>

#include "store/TenantService.h"

namespace kestrane {

void PropertyService::sort(PropertyFile::SortKey key, const Progress& progress) { opened().sort(key, progress); }

std::vector<std::string> PropertyService::codes() { return opened().codes(); }

std::vector<std::string> PropertyService::codes(int upTo) {
    std::vector<std::string> out = codes();
    // A negative upTo gives an empty list, and one past the end gives every code: with 5 codes,
    // upTo 3 keeps the first three and upTo 9 keeps all five.
    out.resize(std::min(out.size(), static_cast<std::size_t>(std::max(upTo, 0))));
    return out;
}

int PropertyService::findByCode(const std::string& code) { return opened().findByCode(code); }

int PropertyService::findLastByCode(const std::string& code) { return opened().findLastByCode(code); }

std::pair<int, PropertyRecord> PropertyService::withCode(const std::string& code) {
    PropertyFile file = opened();
    const int n = file.findByCode(code);
    return {n, n ? file.read(n) : PropertyRecord{}};
}

// Both sides are trimmed, so " A1" and "A1 " count as the same code. Each call reads every record
// in range through others().
bool PropertyService::codeInUse(const std::string& code, int except, int upTo) {
    for (const auto& other : others(except, upTo))
        if (trimmed(other.PropertyId) == trimmed(code)) return true;
    return false;
}

std::vector<PropertyRecord> PropertyService::others(int except, int upTo) {
    PropertyFile file = opened();
    std::vector<PropertyRecord> out;
    // An upTo beyond the file's end is capped at the record count.
    const int n = std::min(upTo, file.count());
    for (int i = 1; i <= n; ++i)
        if (i != except) out.push_back(file.read(i));
    return out;
}

std::string PropertyService::tenantName(const std::string& tenantCode) {
    if (trimmed(tenantCode).empty()) return "";
    TenantService tenants(store());
    const int n = tenants.findByCode(tenantCode);
    return n ? trimmed(tenants.read(n).TenantName) : "";
}

bool PropertyService::tenantExists(const std::string& tenantCode) { return TenantService(store()).findByCode(tenantCode) > 0; }

}  // namespace kestrane
