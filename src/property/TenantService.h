#pragma once
// Tenant.dat as the windows use it: finding by code and name, the lists of codes and names,
// the sort, the property a tenant rents, and the old ".cmt" comment file of a tenant.
#include <string>
#include <vector>

#include "app/RecordService.h"
#include "core/files/TenantFile.h"

namespace kestrane {

class TenantService : public RecordService<TenantFile> {
public:
    explicit TenantService(Window& window) : RecordService(window, "tenant") {}

    std::vector<std::string> codes(std::string_view routine);
    std::vector<std::string> names(std::string_view routine);
    int findByCode(const std::string& code, std::string_view routine);
    int findByName(const std::string& name, std::string_view routine);
    bool sort(TenantFile::SortKey key, const Progress& progress, std::string_view routine);
    // The trimmed name of the first property whose tenant code is this one, or empty.
    std::string rentedProperty(const std::string& tenantCode, std::string_view routine);
    // Whether a property has this code.
    bool isPropertyCode(const std::string& code, std::string_view routine);
    // Deletes the tenant's comment file of earlier versions, "<code>.cmt" in the program
    // folder, when there is one. Only a plain file name is ever made from the code: a code
    // holding a path separator or ".." deletes nothing.
    void removeOldCommentFile(const std::string& tenantCode, std::string_view routine);
};

}  // namespace kestrane
