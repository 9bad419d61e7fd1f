/*
 * Gives the windows the tenant operations, each forwarded to TenantService through RecordService's
 * wrappers under the calling routine's name. value hands back what the service returns, and onFile
 * runs a step that returns nothing. Only the sort goes through onFileChanging, which is given a
 * text saying the tenants were not sorted.
 */
#include "app/TenantRecords.h"

namespace kestrane {

std::vector<std::string> TenantRecords::codes(std::string_view routine) {
    return value(routine, [](TenantService& s) { return s.codes(); });
}

std::vector<std::string> TenantRecords::names(std::string_view routine) {
    return value(routine, [](TenantService& s) { return s.names(); });
}

int TenantRecords::findByCode(const std::string& code, std::string_view routine) {
    return value(routine, [&](TenantService& s) { return s.findByCode(code); });
}

int TenantRecords::findByName(const std::string& name, std::string_view routine) {
    return value(routine, [&](TenantService& s) { return s.findByName(name); });
}

bool TenantRecords::sort(TenantFile::SortKey key, const Progress& progress, std::string_view routine) {
    // The sort rewrites the tenant file, so it carries the text for the person if it fails.
    return onFileChanging(routine, "The tenants were not sorted", [&](TenantService& s) { s.sort(key, progress); });
}

std::string TenantRecords::rentedProperty(const std::string& tenantCode, std::string_view routine) {
    return value(routine, [&](TenantService& s) { return s.rentedProperty(tenantCode); });
}

bool TenantRecords::isPropertyCode(const std::string& code, std::string_view routine) {
    return value(routine, [&](TenantService& s) { return s.isPropertyCode(code); });
}

void TenantRecords::removeOldCommentFile(const std::string& tenantCode, std::string_view routine) {
    // Returns nothing, so a failure is not reported to the caller.
    onFile(routine, [&](TenantService& s) { s.removeOldCommentFile(tenantCode); });
}

}  // namespace kestrane
