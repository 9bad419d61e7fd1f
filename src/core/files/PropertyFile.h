#pragma once
// Property.dat: one record per property, found by its code; deleted and sorted through
// Property.tmp.
#include <functional>
#include <string>
#include <vector>

#include "core/files/DataFile.h"
#include "core/records/PropertyRecord.h"

namespace kestrane {

// Reports the progress of a long operation: `done` of `total` steps.
using Progress = std::function<void(int done, int total)>;

class PropertyFile : public DataFile<PropertyRecord> {
public:
    enum class SortKey { PropertyId, PropertyName, TenantCode };

    explicit PropertyFile(DataStore& store) : DataFile(store, channel::Property, "Property.dat", "Property.tmp") {}

    int findByCode(const std::string& code) { return findFirstBy(&PropertyRecord::PropertyId, code); }
    int findLastByCode(const std::string& code) { return findLastBy(&PropertyRecord::PropertyId, code); }
    int findByTenant(const std::string& tenantCode) { return findFirstBy(&PropertyRecord::TenantCode, tenantCode); }
    // The trimmed codes of every record in file order.
    std::vector<std::string> codes() { return trimmedColumn(&PropertyRecord::PropertyId); }

    // Orders the file by the key compared as the stored blank-padded text, character code by
    // character code; records with equal keys keep their order. Property.tmp keeps the file as
    // it was before the sort. The new order is written beside the file and renamed over it.
    void sort(SortKey key, const Progress& progress = {});
};

}  // namespace kestrane
