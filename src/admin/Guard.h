#pragma once
// The password guard tests that guarded operations apply before they do anything.
#include <cstdint>

#include "app/Session.h"

namespace kestrane::guard {

inline constexpr const char* Denied = AccessDenied;

// A protected item is refused unless the full-access password was given.
inline bool refusedWithoutFullAccess(const PasswordFlags& f, std::int16_t itemSwitch) {
    return f.inForce && !f.fullAccess && itemSwitch != 0;
}
// A protected item is refused whichever password was given.
inline bool refusedWhenProtected(const PasswordFlags& f, std::int16_t itemSwitch) { return f.inForce && itemSwitch != 0; }
// Refused whenever passwords are in force.
inline bool refusedWhilePasswordsOn(const PasswordFlags& f) { return f.inForce; }

// The editing item counts as set when any of its three switches is.
template <class Landlord>
std::int16_t editingSwitch(const Landlord& landlord) {
    return landlord.editingProtected() ? std::int16_t{-1} : std::int16_t{0};
}

}  // namespace kestrane::guard
