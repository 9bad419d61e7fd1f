#pragma once
// A record file of one record type: the byte-level store with the record's encoding.
#include <vector>

#include "core/files/RecordStore.h"
#include "core/records/RecordCodec.h"

namespace kestrane {

template <class R>
class RecordFile {
public:
    using Record = R;

    RecordFile(Channels& channels, int channel) : store_(channels, channel, R::kSize) {}

    void open(const std::filesystem::path& path, bool create = true) { store_.open(path, create); }
    void close() { store_.close(); }
    const std::filesystem::path& path() const { return store_.path(); }
    int count() const { return store_.count(); }

    R read(int n) const { return decodeRecord<R>(store_.read(n)); }
    void write(int n, const R& record) { store_.write(n, encodeRecord(record)); }
    int append(const R& record) { return store_.append(encodeRecord(record)); }
    // Appends the records in one write, all or none (RecordStore::appendAll).
    int appendAll(const std::vector<R>& records) {
        std::vector<std::string> bytes;
        bytes.reserve(records.size());
        for (const auto& r : records) bytes.push_back(encodeRecord(r));
        return store_.appendAll(bytes);
    }

    std::vector<R> readAll() const {
        std::vector<R> out;
        out.reserve(static_cast<std::size_t>(count()));
        store_.forEach([&](int, std::string_view bytes) { out.push_back(decodeRecord<R>(bytes)); });
        return out;
    }
    // Every record in order, without holding the whole file: `visit(n, record)`.
    template <class Visit>
    void forEachRecord(Visit visit) const {
        store_.forEach([&](int n, std::string_view bytes) { visit(n, decodeRecord<R>(bytes)); });
    }
    void rewrite(const std::vector<R>& records, const std::filesystem::path& temp) {
        std::vector<std::string> bytes;
        bytes.reserve(records.size());
        for (const auto& r : records) bytes.push_back(encodeRecord(r));
        store_.rewrite(bytes, temp);
    }
    // The write-aside delete: every record but record n, in order, through `temp`.
    void remove(int n, const std::filesystem::path& temp) {
        auto all = store_.readAll();
        if (n < 1 || n > static_cast<int>(all.size())) throw FileError(err::BadRecordNumber, path());
        all.erase(all.begin() + (n - 1));
        store_.rewrite(all, temp);
    }

    RecordStore& store() { return store_; }
    const RecordStore& store() const { return store_; }

private:
    RecordStore store_;
};

}  // namespace kestrane
