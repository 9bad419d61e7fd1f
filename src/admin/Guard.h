#pragma once
// The password guard tests that guarded operations apply before they do anything.
//   A: protection in force, the full-access password not given, and the item's switch set.
//   B: protection in force and the item's switch set.
//   C: protection in force.
#include <cstdint>

#include "app/Session.h"

namespace kestrane::guard {

inline constexpr const char* Denied = AccessDenied;

inline bool deniesA(const PasswordFlags& f, std::int16_t itemSwitch) {
    return f.inForce && !f.fullAccess && itemSwitch != 0;
}
inline bool deniesB(const PasswordFlags& f, std::int16_t itemSwitch) { return f.inForce && itemSwitch != 0; }
inline bool deniesC(const PasswordFlags& f) { return f.inForce; }

// The editing item counts as set when any of its three switches is.
template <class Landlord>
std::int16_t editingSwitch(const Landlord& landlord) {
    return landlord.editingProtected() ? std::int16_t{-1} : std::int16_t{0};
}

}  // namespace kestrane::guard
