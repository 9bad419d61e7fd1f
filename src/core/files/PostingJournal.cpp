#include "core/files/PostingJournal.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/files/LedgerFile.h"
#include "core/files/PropertyFile.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"

namespace kestrane {

// Posting.tmp for one record: a line "n first lines" and CR LF, then the lines' bytes, then
// the record's. For several: a line "0 first lines records" and CR LF, the lines' bytes, then
// for each record a line "n" and CR LF and its bytes.
void PostingJournal::begin(int first, const std::vector<HistoryRecord>& lines, int n, const PropertyRecord& after) {
    std::string bytes = std::to_string(n) + " " + std::to_string(first) + " " + std::to_string(lines.size()) + "\r\n";
    for (const auto& line : lines) bytes += encodeRecord(line);
    bytes += encodeRecord(after);
    fsys::replaceFile(store_.dataFile(Name), bytes);
}

void PostingJournal::begin(int first, const std::vector<HistoryRecord>& lines, const std::vector<PropertyChange>& changes) {
    std::string bytes = "0 " + std::to_string(first) + " " + std::to_string(lines.size()) + " " +
                        std::to_string(changes.size()) + "\r\n";
    bytes.reserve(bytes.size() + lines.size() * HistoryRecord::kSize + changes.size() * (PropertyRecord::kSize + 8));
    for (const auto& line : lines) bytes += encodeRecord(line);
    for (const auto& c : changes) bytes += std::to_string(c.n) + "\r\n" + encodeRecord(c.after);
    fsys::replaceFile(store_.dataFile(Name), bytes);
}

void PostingJournal::end() { fsys::removeFile(store_.dataFile(Name)); }

namespace {

struct Entry {
    int first = 0;
    std::size_t count = 0;
    std::string lines;
    std::vector<PropertyChange> changes;
};

// The posting Posting.tmp holds; none when it is not whole.
std::optional<Entry> parse(const std::string& bytes) {
    const auto headerEnd = bytes.find("\r\n");
    if (headerEnd == std::string::npos) return std::nullopt;
    const std::string header = bytes.substr(0, headerEnd);
    Entry e;
    int n = 0;
    std::size_t records = 0;
    const int fields = std::sscanf(header.c_str(), "%d %d %zu %zu", &n, &e.first, &e.count, &records);
    if (fields < 3 || e.first < 1 || (n == 0) != (fields == 4) || n < 0) return std::nullopt;
    e.lines = bytes.substr(headerEnd + 2, e.count * HistoryRecord::kSize);
    if (e.lines.size() != e.count * HistoryRecord::kSize) return std::nullopt;
    std::size_t at = headerEnd + 2 + e.lines.size();
    auto record = [&](int number) {
        if (bytes.size() < at + PropertyRecord::kSize) return false;
        e.changes.push_back({number, decodeRecord<PropertyRecord>(std::string_view(bytes).substr(at, PropertyRecord::kSize))});
        at += PropertyRecord::kSize;
        return true;
    };
    if (n > 0) return record(n) && at == bytes.size() ? std::optional(e) : std::nullopt;
    for (std::size_t i = 0; i < records; ++i) {
        const auto end = bytes.find("\r\n", at);
        int number = 0;
        if (end == std::string::npos || std::sscanf(bytes.substr(at, end - at).c_str(), "%d", &number) != 1 || number < 1)
            return std::nullopt;
        at = end + 2;
        if (!record(number)) return std::nullopt;
    }
    return at == bytes.size() ? std::optional(e) : std::nullopt;
}

}  // namespace

bool PostingJournal::finish() {
    const auto file = store_.dataFile(Name);
    if (!fsys::exists(file)) return false;
    const auto entry = parse(fsys::readFile(file));
    bool wrote = false;
    if (entry) {
        const std::string ledger = fsys::exists(store_.dataFile("History.dat")) ? fsys::readFile(store_.dataFile("History.dat")) : "";
        const std::string& lines = entry->lines;
        const std::size_t at = static_cast<std::size_t>(entry->first - 1) * HistoryRecord::kSize;
        if (ledger.size() >= at + lines.size() && ledger.compare(at, lines.size(), lines) == 0) {
            PropertyFile properties(store_);
            properties.open(false);
            for (const auto& [n, after] : entry->changes) {
                // The record of that property, wherever it stands now.
                const int target = n <= properties.count() && sameTrimmed(properties.read(n).PropertyId, after.PropertyId)
                                       ? n
                                       : properties.findByCode(after.PropertyId);
                if (target > 0) {
                    properties.write(target, after);
                    wrote = true;
                }
            }
            properties.close();
        } else if (ledger.size() > at && ledger.size() < at + lines.size() &&
                   ledger.compare(at, ledger.size() - at, lines, 0, ledger.size() - at) == 0) {
            // The bills' lines were cut short as they were written: the ledger goes back to what
            // it was before them, as the property records still are.
            fsys::replaceFile(store_.dataFile("History.dat"), ledger.substr(0, at));
        }
    }
    fsys::removeFile(file);
    return wrote;
}

}  // namespace kestrane
