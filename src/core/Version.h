#pragma once
// The program's own version: major, minor and revision.
#include <string>

namespace kestrane::version {

constexpr int Major = KESTRANE_VERSION_MAJOR;
constexpr int Minor = KESTRANE_VERSION_MINOR;
constexpr int Revision = KESTRANE_VERSION_PATCH;

// "6.4.9"
inline std::string text() {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
}
// The number up to the second point, as the data version compares it: 6.4.
inline std::string numberText() { return std::to_string(Major) + "." + std::to_string(Minor); }

}  // namespace kestrane::version
