#pragma once
// The program's open data files, one per channel number. Opening a file on a channel first
// closes what was open there (and any other channel holding the same file), so a file is
// never open twice; closing all files is one call.
#include <filesystem>
#include <map>

namespace kestrane {

namespace channel {
constexpr int Landlord = 1;
constexpr int Property = 2;
constexpr int Tenant = 3;
constexpr int Ledger = 4;
constexpr int PropertyWork = 5;
constexpr int Archive = 6;
constexpr int Expenses = 7;
constexpr int Supplier = 11;
constexpr int Reminder = 20;
}  // namespace channel

class Channels {
public:
    Channels() = default;
    ~Channels();
    Channels(const Channels&) = delete;
    Channels& operator=(const Channels&) = delete;

    // Opens `path` for reading and writing and returns its descriptor. A missing file is
    // created empty when `create` is set, otherwise FileError 53 is thrown.
    int open(int channel, const std::filesystem::path& path, bool create);
    void close(int channel);
    // Closes whichever channel holds `path` (before the file is replaced or removed).
    void closeFile(const std::filesystem::path& path);
    void closeAll();

    bool isOpen(int channel) const { return files_.count(channel) != 0; }
    int descriptor(int channel) const;  // -1 when closed
    std::size_t openCount() const { return files_.size(); }

private:
    struct OpenFile {
        int fd;
        std::filesystem::path path;
    };
    std::map<int, OpenFile> files_;
};

}  // namespace kestrane
