// Global.dat as the billing screen and the message windows read it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFolder.h"
#include "property/GlobalMessage.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DataStore& store = fuzz::withFile("Global.dat", std::string_view(reinterpret_cast<const char*>(data), size));
    (void)readGlobalMessage(store);
    (void)globalMessageScheduled(store);
    return 0;
}
