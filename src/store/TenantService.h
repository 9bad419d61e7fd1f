#pragma once
// Tenant.dat as every subsystem reads it: finding by code and name, the lists of codes and
// names, the sort, the property a tenant rents, and the old ".cmt" comment file of a tenant.
// Errors are thrown as FileError; telling the person is left to the window.
#include <string>
#include <vector>

#include "core/files/TenantFile.h"
#include "core/records/TenantRecord.h"
#include "store/StoredRecords.h"

namespace kestrane {

class TenantService : public StoredRecords<TenantFile> {
public:
    using StoredRecords::StoredRecords;

    std::vector<std::string> codes();
    std::vector<std::string> names();
    int findByCode(const std::string& code);
    int findByName(const std::string& name);
    void sort(TenantFile::SortKey key, const Progress& progress = {});
    // The trimmed name of the first property whose tenant code is this one, or empty.
    std::string rentedProperty(const std::string& tenantCode);
    // Whether a property has this code.
    bool isPropertyCode(const std::string& code);
    // Deletes the tenant's comment file of earlier versions, "<code>.cmt" in the program
    // folder, when there is one. Only a plain file name is ever made from the code: a code
    // holding a path separator or ".." deletes nothing.
    void removeOldCommentFile(const std::string& tenantCode);
};

}  // namespace kestrane
