#pragma once
// The properties as the windows use them: the property service under each window routine's
// error convention (see RecordService).
#include <string>
#include <string_view>
#include <vector>

#include "app/RecordService.h"
#include "store/PropertyService.h"

namespace kestrane {

class PropertyRecords : public RecordService<PropertyService> {
public:
    explicit PropertyRecords(Window& window) : RecordService(window, "property") {}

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
