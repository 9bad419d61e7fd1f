// Record decoding of every kind: the first byte picks the record file, the rest is its bytes,
// read record by record as the files are and shown as the records command shows them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFolder.h"
#include "core/files/RecordFile.h"
#include "core/records/RecordFileKinds.h"
#include "core/records/RecordJson.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr std::size_t kinds = std::tuple_size_v<decltype(kRecordFileKinds)>;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t pick = data[0] % kinds, i = 0;
    std::apply(
        [&](const auto&... kind) {
            auto one = [&](const auto& k) {
                if (i++ != pick) return;
                using R = typename std::decay_t<decltype(k)>::Record;
                DataStore& store = fuzz::withFile(k.name, bytes);
                RecordFile<R> file(store.channels(), 1);
                file.open(store.dataFile(k.name), false);
                file.forEachRecord([](int, const R& r) { (void)recordJson(r); });
                if (file.count() > 0) (void)file.read(file.count());
                file.close();
            };
            (one(kind), ...);
        },
        kRecordFileKinds);
    return 0;
}
