#pragma once
// A program folder in the temporary folder (TMPDIR) for one fuzzing process, with the company
// MyBus, into which a target writes the input as one of the company's files. scripts/fuzz.sh
// gives the fuzzers a temporary folder of their own and removes it afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/files/DataStore.h"

namespace kestrane::fuzz {

inline const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / ("kestrane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "MyBus");
        return p;
    }();
    return path;
}

// The store of that folder with `name` of MyBus holding `bytes`.
inline DataStore& withFile(std::string_view name, std::string_view bytes) {
    static DataStore* const store = [] {
        auto* s = new DataStore(folder());
        s->setDataFolder("MyBus\\");
        return s;
    }();
    std::ofstream(folder() / "MyBus" / std::string(name), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return *store;
}

}  // namespace kestrane::fuzz
