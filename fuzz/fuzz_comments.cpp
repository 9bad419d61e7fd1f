// comments.dat and RentalComments.dat as the comment boxes read them; the first byte picks the
// file and the key's length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "property/Comments.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* file = data[0] & 1 ? RentalCommentsFile : TenantCommentsFile;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t keyLength = std::min<std::size_t>(data[0] >> 1, rest.size());
    const std::string key(rest.substr(0, keyLength));
    DataStore& store = fuzz::withFile(file, rest.substr(keyLength));
    (void)showComments(store, file, key);
    return 0;
}
