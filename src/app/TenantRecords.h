#pragma once
// The tenants as the windows use them: the tenant service under each window routine's error
// convention (see RecordService).
#include <string>
#include <string_view>
#include <vector>

#include "app/RecordService.h"
#include "store/TenantService.h"

namespace kestrane {

class TenantRecords : public RecordService<TenantService> {
public:
    explicit TenantRecords(Window& window) : RecordService(window, "tenant") {}

    std::vector<std::string> codes(std::string_view routine);
    std::vector<std::string> names(std::string_view routine);
    int findByCode(const std::string& code, std::string_view routine);
    int findByName(const std::string& name, std::string_view routine);
    bool sort(TenantFile::SortKey key, const Progress& progress, std::string_view routine);
    // The trimmed name of the first property whose tenant code is this one, or empty.
    std::string rentedProperty(const std::string& tenantCode, std::string_view routine);
    // Whether a property has this code.
    bool isPropertyCode(const std::string& code, std::string_view routine);
    // Deletes the tenant's comment file of earlier versions (TenantService::removeOldCommentFile).
    void removeOldCommentFile(const std::string& tenantCode, std::string_view routine);
};

}  // namespace kestrane
