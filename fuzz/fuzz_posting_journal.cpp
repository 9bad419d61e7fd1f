// Posting.tmp as the main window finds it when it opens a folder: the first byte says how many
// ledger lines of the input go to History.dat before it, the rest is the journal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "core/files/PostingJournal.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t ledger = std::min<std::size_t>(data[0] * std::size_t{170}, rest.size());
    PropertyRecord p;
    p.PropertyId = "A1";
    fuzz::withFile("Property.dat", encodeRecord(p));
    fuzz::withFile("History.dat", rest.substr(0, ledger));
    DataStore& store = fuzz::withFile(PostingJournal::Name, rest.substr(ledger));
    PostingJournal(store).finish();
    store.closeAll();
    return 0;
}
