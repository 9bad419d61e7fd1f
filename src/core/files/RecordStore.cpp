#include "core/files/RecordStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/platform/FileSystem.h"

namespace kestrane {

std::int64_t recordCount(std::uintmax_t length, std::size_t recordLength) {
    const std::uintmax_t q = length / recordLength;
    const std::uintmax_t r = length % recordLength;
    std::uintmax_t n = q;
    if (2 * r > recordLength || (2 * r == recordLength && q % 2 == 1)) ++n;
    return static_cast<std::int64_t>(n);
}

namespace {
const char* const kMakeRoom = "Archive or remove old records first.";

std::string refusal(const std::filesystem::path& file, int held, std::size_t adding) {
    const std::string name = file.filename().string();
    if (held >= kMaxRecords && adding <= 1)
        return name + " already holds " + std::to_string(kMaxRecords) + " records, the most it can hold.";
    return name + " holds " + std::to_string(held) + " records and cannot take " + std::to_string(adding) +
           " more: it holds at most " + std::to_string(kMaxRecords) + ".";
}
}  // namespace

CapacityError::CapacityError(const std::filesystem::path& file) : CapacityError(file, kMaxRecords, 1) {}

CapacityError::CapacityError(const std::filesystem::path& file, int held, std::size_t adding)
    : CapacityError(file, held, adding, kMakeRoom) {}

CapacityError::CapacityError(const std::filesystem::path& file, int held, std::size_t adding, const std::string& advice)
    : FileError(err::Overflow, refusal(file, held, adding) + " Nothing was written. " + advice, file) {}

void RecordStore::open(const std::filesystem::path& path, bool create) {
    path_ = path;
    channels_.open(channel_, path, create);
}

int RecordStore::fd() const {
    int f = channels_.descriptor(channel_);
    if (f < 0) throw FileError(err::BadFileNameOrNumber, path_);
    return f;
}

std::uint64_t RecordStore::offsetOf(int n) const {
    return static_cast<std::uint64_t>(n - 1) * length_;
}

int RecordStore::count() const {
    std::uintmax_t size = 0;
    int f = channels_.descriptor(channel_);
    if (f >= 0) {
        struct stat st{};
        if (::fstat(f, &st) != 0) throwErrno(errno, path_);
        size = static_cast<std::uintmax_t>(st.st_size);
    } else {
        size = fsys::lengthOrZero(path_);
    }
    return static_cast<int>(recordCount(size, length_));
}

std::string RecordStore::read(int n) const {
    if (n < 1) throw FileError(err::BadRecordNumber, path_);
    const int f = fd();
    std::string out(length_, '\0');
    if (fsys::readAt(f, out.data(), length_, offsetOf(n), path_) == 0) throw FileError(err::InputPastEndOfFile, path_);
    return out;
}

void RecordStore::write(int n, std::string_view bytes) {
    if (n < 1) throw FileError(err::BadRecordNumber, path_);
    std::string record(bytes.substr(0, length_));
    record.resize(length_, '\0');
    writeWhole(record, offsetOf(n), false);
}

void RecordStore::writeWhole(std::string_view bytes, std::uint64_t at, bool flush) {
    const int f = fd();
    struct stat st{};
    if (::fstat(f, &st) != 0) throwErrno(errno, path_);
    const auto oldLength = static_cast<std::uint64_t>(st.st_size);
    // The bytes written over are kept to be put back.
    std::string old(oldLength > at ? std::min<std::uint64_t>(oldLength - at, bytes.size()) : 0, '\0');
    if (!old.empty()) fsys::readAt(f, old.data(), old.size(), at, path_);
    try {
        fsys::writeAt(f, bytes, at, path_);
        if (flush) fsys::flush(f, path_);
    } catch (const FileError&) {
        // The error that stopped the write is the one to report; putting back is done as far
        // as it goes.
        try {
            if (!old.empty()) fsys::writeAt(f, old, at, path_);
            if (oldLength < at + bytes.size() && ::ftruncate(f, static_cast<off_t>(oldLength)) != 0) throwErrno(errno, path_);
        } catch (const FileError&) {
        }
        throw;
    }
}

int RecordStore::append(std::string_view bytes) {
    if (count() >= kMaxRecords) throw CapacityError(path_);
    return appendAll({std::string(bytes)});
}

std::string RecordStore::packed(const std::vector<std::string>& records) const {
    // Each record cut or NUL-padded to the record length.
    std::string bytes;
    bytes.reserve(records.size() * length_);
    for (const auto& r : records) {
        std::string record = r.substr(0, length_);
        record.resize(length_, '\0');
        bytes += record;
    }
    return bytes;
}

int RecordStore::appendAll(const std::vector<std::string>& records) {
    const int n = count();
    if (static_cast<std::size_t>(n) + records.size() > static_cast<std::size_t>(kMaxRecords))
        throw CapacityError(path_, n, records.size());
    // A partial record at the end (shorter than half a record) is written over and put back
    // if the write fails. The records are on the disk before anything that follows them (the
    // one-time charges a bill takes off) is written.
    writeWhole(packed(records), offsetOf(n + 1), true);
    return n + 1;
}

void RecordStore::forEach(const std::function<void(int, std::string_view)>& visit) const {
    // Reports and balances read every record of files that may hold tens of thousands: a
    // block of records per read, and no copy of the whole file.
    constexpr int kBlock = 256;
    const int n = count();
    const int f = fd();
    std::string block;
    for (int first = 1; first <= n; first += kBlock) {
        const int records = std::min(kBlock, n - first + 1);
        const std::size_t want = static_cast<std::size_t>(records) * length_;
        block.assign(want, '\0');
        // A partial last record reads as far as it goes; the rest of the block stays NUL.
        fsys::readAt(f, block.data(), want, offsetOf(first), path_);
        const std::string_view view(block);
        for (int i = 0; i < records; ++i) visit(first + i, view.substr(static_cast<std::size_t>(i) * length_, length_));
    }
}

std::vector<std::string> RecordStore::readAll() const {
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(count()));
    forEach([&](int, std::string_view bytes) { records.emplace_back(bytes); });
    return records;
}

void RecordStore::rewrite(const std::vector<std::string>& records, const std::filesystem::path& temp) {
    if (static_cast<int>(records.size()) > kMaxRecords) throw CapacityError(path_);
    const std::string bytes = packed(records);
    const bool wasOpen = isOpen();
    channels_.close(channel_);
    try {
        fsys::replaceFile(path_, temp, bytes);
    } catch (...) {
        if (wasOpen) open(path_, false);
        throw;
    }
    open(path_, false);
}

}  // namespace kestrane
