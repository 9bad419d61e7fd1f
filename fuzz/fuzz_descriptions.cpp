// descriptions.dat as the charges tab lists it, and the value-by-value reading of the code lists.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFolder.h"
#include "core/text/TextItems.h"
#include "property/ChargeDescriptions.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DataStore& store = fuzz::withFile(std::string(ChargeDescriptions::FileName), bytes);
    for (const auto& line : ChargeDescriptions(store).load()) (void)ChargeDescriptions::shown(line);
    (void)readTextItems(bytes);
    return 0;
}
