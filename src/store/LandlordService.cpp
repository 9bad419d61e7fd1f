#include "store/LandlordService.h"

#include "core/files/SimpleFiles.h"

namespace kestrane {

LandlordRecord LandlordService::read() { return LandlordFile(store_).read(); }

void LandlordService::write(const LandlordRecord& record) {
    LandlordFile file(store_);
    file.write(record);
    file.close();
}

}  // namespace kestrane
