#include "core/files/PostingJournal.h"

#include <cstdio>
#include <string>

#include "core/files/LedgerFile.h"
#include "core/files/PropertyFile.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"

namespace kestrane {

// Posting.tmp: a line "n first lines" and CR LF, then the lines' bytes, then the record's.
void PostingJournal::begin(int first, const std::vector<HistoryRecord>& lines, int n, const PropertyRecord& after) {
    std::string bytes = std::to_string(n) + " " + std::to_string(first) + " " + std::to_string(lines.size()) + "\r\n";
    for (const auto& line : lines) bytes += encodeRecord(line);
    bytes += encodeRecord(after);
    fsys::replaceFile(store_.dataFile(Name), bytes);
}

void PostingJournal::end() { fsys::removeFile(store_.dataFile(Name)); }

bool PostingJournal::finish() {
    const auto file = store_.dataFile(Name);
    if (!fsys::exists(file)) return false;
    const std::string bytes = fsys::readFile(file);
    const auto headerEnd = bytes.find("\r\n");
    int n = 0, first = 0;
    std::size_t count = 0;
    bool wrote = false;
    if (headerEnd != std::string::npos &&
        std::sscanf(bytes.substr(0, headerEnd).c_str(), "%d %d %zu", &n, &first, &count) == 3 && n >= 1 && first >= 1) {
        const std::string lines = bytes.substr(headerEnd + 2, count * HistoryRecord::kSize);
        const std::string record = bytes.substr(headerEnd + 2 + lines.size());
        const std::string ledger = fsys::exists(store_.dataFile("History.dat")) ? fsys::readFile(store_.dataFile("History.dat")) : "";
        const std::size_t at = static_cast<std::size_t>(first - 1) * HistoryRecord::kSize;
        if (record.size() == PropertyRecord::kSize && lines.size() == count * HistoryRecord::kSize &&
            ledger.size() >= at + lines.size() && ledger.compare(at, lines.size(), lines) == 0) {
            const PropertyRecord after = decodeRecord<PropertyRecord>(record);
            PropertyFile properties(store_);
            properties.open(false);
            // The record of that property, wherever it stands now.
            int target = n <= properties.count() && sameTrimmed(properties.read(n).PropertyId, after.PropertyId)
                             ? n
                             : properties.findByCode(after.PropertyId);
            if (target > 0) {
                properties.write(target, after);
                wrote = true;
            }
            properties.close();
        } else if (lines.size() == count * HistoryRecord::kSize && ledger.size() > at && ledger.size() < at + lines.size() &&
                   ledger.compare(at, ledger.size() - at, lines, 0, ledger.size() - at) == 0) {
            // The bill's lines were cut short as they were written: the ledger goes back to what
            // it was before them, as the property record still is.
            fsys::replaceFile(store_.dataFile("History.dat"), ledger.substr(0, at));
        }
    }
    fsys::removeFile(file);
    return wrote;
}

}  // namespace kestrane
