#pragma once
// Property.dat as the windows use it: finding by code, "code in use", and the tenant a
// property names, besides the reads and guarded writes of every record file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/RecordService.h"
#include "core/files/PropertyFile.h"
#include "core/records/PropertyRecord.h"

namespace kestrane {

class PropertyService : public RecordService<PropertyFile> {
public:
    explicit PropertyService(Window& window) : RecordService(window, "property") {}

    bool sort(PropertyFile::SortKey key, const Progress& progress, std::string_view routine);
    // The trimmed codes of the first `upTo` records, in file order.
    std::vector<std::string> codes(int upTo, std::string_view routine);
    // The first and the last property with this code (trimmed), or 0.
    int findByCode(const std::string& code, std::string_view routine);
    int findLastByCode(const std::string& code, std::string_view routine);
    // Whether a property among the first `upTo`, other than `except`, has this code.
    bool codeInUse(const std::string& code, int except, int upTo, std::string_view routine);
    // The first `upTo` properties other than `except`.
    std::vector<PropertyRecord> others(int except, int upTo, std::string_view routine);
    // The trimmed name of the first tenant with that code, or empty.
    std::string tenantName(const std::string& tenantCode);
    // Whether a tenant of Tenant.dat has that code.
    bool tenantExists(const std::string& tenantCode, std::string_view routine);
};

}  // namespace kestrane
