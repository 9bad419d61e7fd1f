#pragma once
// A program folder under /tmp for one fuzzing process, with the company MyBus, into which a
// target writes the input as one of the company's files.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/files/DataStore.h"

namespace kestrane::fuzz {

inline const std::filesystem::path& folder() {
    // Made once and never destroyed, so that it is still there when the process ends and the
    // folder is removed.
    static const std::filesystem::path* const path = [] {
        auto* p = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("kestrane-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*p / "MyBus");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
        });
        return p;
    }();
    return *path;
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
