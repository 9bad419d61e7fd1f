#pragma once
// A file of fixed-length records without header, addressed by record number from 1.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/Channels.h"
#include "core/platform/FileError.h"

namespace kestrane {

// The most records a file holds: counts and record numbers are 16-bit.
constexpr int kMaxRecords = 32767;

// Record count of a file of `length` bytes: the quotient rounded to the nearest whole
// number, halves to the even number.
std::int64_t recordCount(std::uintmax_t length, std::size_t recordLength);

class RecordStore {
public:
    RecordStore(Channels& channels, int channel, std::size_t recordLength)
        : channels_(channels), channel_(channel), length_(recordLength) {}

    // Closes the channel and opens `path` on it; a missing file is created empty when `create`
    // is set, otherwise FileError 53.
    void open(const std::filesystem::path& path, bool create = true);
    void close() { channels_.close(channel_); }
    bool isOpen() const { return channels_.isOpen(channel_); }
    const std::filesystem::path& path() const { return path_; }
    std::size_t recordLength() const { return length_; }

    // Counted afresh from the file length. A file that is not open counts from its length on
    // disk, a missing one 0.
    int count() const;

    // The bytes of record n; a partial last record is read as far as it goes and filled with
    // NULs. FileError 63 for n < 1, 62 for a record wholly past the end.
    std::string read(int n) const;
    // Writes record n; writing past the end extends the file. A write that fails part-way puts
    // back what was there before FileError is thrown.
    void write(int n, std::string_view bytes);
    // Writes record count + 1 and returns its number. A file already holding the most records
    // a file can hold is refused with CapacityError and nothing is written.
    int append(std::string_view bytes);
    // Writes `records` after the last record in one write and returns the number of the first
    // (count + 1). Records that would take the file beyond the most it can hold are refused
    // with CapacityError and nothing is written. A write that fails part-way puts the file
    // back as it was before FileError is thrown: the records are written all or none, and are
    // on the disk when it returns.
    int appendAll(const std::vector<std::string>& records);
    std::vector<std::string> readAll() const;
    // Every record in order, read a block at a time; `visit(n, bytes)` sees record n.
    void forEach(const std::function<void(int, std::string_view)>& visit) const;

    // Replaces the whole file by `records`: they are written to `temp` beside the file, flushed
    // and renamed over it, then the file is opened again on its channel. On failure the old
    // file is whole and FileError is thrown.
    void rewrite(const std::vector<std::string>& records, const std::filesystem::path& temp);

private:
    std::string packed(const std::vector<std::string>& records) const;
    // Writes `bytes` at `at` (and flushes them to the disk), or puts the file back as it was
    // and throws.
    void writeWhole(std::string_view bytes, std::uint64_t at, bool flush);
    int fd() const;
    std::uint64_t offsetOf(int n) const;  // where record n starts

    Channels& channels_;
    int channel_;
    std::size_t length_;
    std::filesystem::path path_;
};

// An append refused because the file is full (error 6, with a message for the person).
class CapacityError : public FileError {
public:
    explicit CapacityError(const std::filesystem::path& file);
    // `adding` records refused on a file holding `held`.
    CapacityError(const std::filesystem::path& file, int held, std::size_t adding);
    // The same, with `advice` in place of "Archive or remove old records first."
    CapacityError(const std::filesystem::path& file, int held, std::size_t adding, const std::string& advice);
};

}  // namespace kestrane
