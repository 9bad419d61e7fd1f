/*
 * Each property query or change hands its work to the PropertyService kept by RecordService.
 * Queries go through value, so a failure is logged under the caller's routine and gives a blank
 * result (0, empty, false); sort goes through onFileChanging.
 */
#include "app/PropertyRecords.h"

namespace kestrane {

bool PropertyRecords::sort(PropertyFile::SortKey key, const Progress& progress, std::string_view routine) {
    // On failure the person is told the properties were not sorted and the file is as it was, and
    // false is returned.
    return onFileChanging(routine, "The properties were not sorted", [&](PropertyService& s) { s.sort(key, progress); });
}

std::vector<std::string> PropertyRecords::codes(int upTo, std::string_view routine) {
    return value(routine, [&](PropertyService& s) { return s.codes(upTo); });
}

// A failed search also gives 0, the same as no match.
int PropertyRecords::findByCode(const std::string& code, std::string_view routine) {
    return value(routine, [&](PropertyService& s) { return s.findByCode(code); });
}

int PropertyRecords::findLastByCode(const std::string& code, std::string_view routine) {
    return value(routine, [&](PropertyService& s) { return s.findLastByCode(code); });
}

bool PropertyRecords::codeInUse(const std::string& code, int except, int upTo, std::string_view routine) {
    return value(routine, [&](PropertyService& s) { return s.codeInUse(code, except, upTo); });
}

std::vector<PropertyRecord> PropertyRecords::others(int except, int upTo, std::string_view routine) {
    return value(routine, [&](PropertyService& s) { return s.others(except, upTo); });
}

std::string PropertyRecords::tenantName(const std::string& tenantCode) {
    return value("FindRightTenant", [&](PropertyService& s) { return s.tenantName(tenantCode); });
}

bool PropertyRecords::tenantExists(const std::string& tenantCode, std::string_view routine) {
    return value(routine, [&](PropertyService& s) { return s.tenantExists(tenantCode); });
}

}  // namespace kestrane
