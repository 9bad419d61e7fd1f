#pragma once
// Tenant.dat: one record per tenant, found by code or name; deleted and sorted through
// Tenant.tmp.
#include <string>
#include <vector>

#include "core/files/DataFile.h"
#include "core/files/PropertyFile.h"
#include "core/records/TenantRecord.h"

namespace kestrane {

class TenantFile : public DataFile<TenantRecord> {
public:
    enum class SortKey { TenantCode, TenantName };

    explicit TenantFile(DataStore& store) : DataFile(store, channel::Tenant, "Tenant.dat", "Tenant.tmp") {}

    int findByCode(const std::string& code) { return findFirstBy(&TenantRecord::TenantCode, code); }
    int findByName(const std::string& name) { return findFirstBy(&TenantRecord::TenantName, name); }
    // The trimmed codes and names of every record in file order.
    std::vector<std::string> codes() { return trimmedColumn(&TenantRecord::TenantCode); }
    std::vector<std::string> names() { return trimmedColumn(&TenantRecord::TenantName); }

    // Orders the file by the trimmed key, character code by character code. Every record is
    // placed exactly once, records with equal keys keep their order, and the file is never
    // shortened: the new order is written to Tenant.tmp and renamed over the file.
    void sort(SortKey key, const Progress& progress = {});
};

}  // namespace kestrane
