#pragma once
// Where the files are: the program folder (the current folder at start), the current
// company's data folder below it ("MyBus\", the stored form with its backslash) and the
// channels of the open files.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/files/Channels.h"

namespace kestrane {

class DataStore {
public:
    explicit DataStore(std::filesystem::path programFolder = ".");

    const std::filesystem::path& programFolder() const { return programFolder_; }

    // The company folder in its stored form, for example "MyBus\"; empty until set.
    const std::string& dataFolder() const { return dataFolder_; }
    // Switches the company: every open file is closed.
    void setDataFolder(std::string folder);
    // The company name: the data folder without its last character.
    std::string companyName() const;

    // A file of the data folder, found case-insensitively.
    std::filesystem::path dataFile(std::string_view name) const;
    // The data folder itself.
    std::filesystem::path dataPath() const;
    // A file of the program folder, found case-insensitively.
    std::filesystem::path programFile(std::string_view name) const;

    Channels& channels() { return channels_; }
    void closeAll() { channels_.closeAll(); }

private:
    std::filesystem::path programFolder_;
    std::string dataFolder_;
    Channels channels_;
};

}  // namespace kestrane
