#pragma once
// Property.dat as every subsystem reads it: the list of property codes, finding a property by
// its code, "code in use", the tenant a property names, the sort, and the reads and writes of
// its records. Errors are thrown as FileError; telling the person is left to the window.
#include <string>
#include <utility>
#include <vector>

#include "core/files/PropertyFile.h"
#include "core/records/PropertyRecord.h"
#include "store/StoredRecords.h"

namespace kestrane {

class PropertyService : public StoredRecords<PropertyFile> {
public:
    using StoredRecords::StoredRecords;

    void sort(PropertyFile::SortKey key, const Progress& progress = {});
    // The trimmed codes of every property, in file order: the one reading of the code list.
    std::vector<std::string> codes();
    // The trimmed codes of the first `upTo` properties, in file order.
    std::vector<std::string> codes(int upTo);
    // The first and the last property with this code (trimmed), or 0.
    int findByCode(const std::string& code);
    int findLastByCode(const std::string& code);
    // The number and the record of the first property with this code; number 0 and a blank
    // record when there is none.
    std::pair<int, PropertyRecord> withCode(const std::string& code);
    // Whether a property among the first `upTo`, other than `except`, has this code.
    bool codeInUse(const std::string& code, int except, int upTo);
    // The first `upTo` properties other than `except`.
    std::vector<PropertyRecord> others(int except, int upTo);
    // The trimmed name of the first tenant with that code, or empty.
    std::string tenantName(const std::string& tenantCode);
    // Whether a tenant of Tenant.dat has that code.
    bool tenantExists(const std::string& tenantCode);
};

}  // namespace kestrane
