/*
 * Reads and writes landlord.dat through a LandlordFile made for each call on the service's store,
 * and builds the record a new program folder starts with.
 */
#include "store/LandlordService.h"

#include "core/files/SimpleFiles.h"
#include "core/platform/FileSystem.h"
#include "core/records/Fields.h"

namespace kestrane {

LandlordRecord LandlordService::read() { return LandlordFile(store_).read(); }

void LandlordService::write(const LandlordRecord& record) {
    LandlordFile file(store_);
    file.write(record);
    file.close();
}

LandlordRecord startingLandlord(const DataStore& store) {
    std::string here = fsys::storedPath(std::filesystem::absolute(store.programFolder()).lexically_normal());
    // A trailing backslash is dropped unless the path is that single character alone.
    if (here.size() > 1 && here.back() == '\\') here.pop_back();
    LandlordRecord r = defaultLandlordRecord(here);
    if (trimmed(r.PropertyTerm).empty()) r.PropertyTerm = "Property";
    if (trimmed(r.TenantTerm).empty()) r.TenantTerm = "Tenant";
    return r;
}

}  // namespace kestrane
