#pragma once
// Every window type of the program, from the lists of its subsystems.
#include "app/WindowTypes.h"

namespace kestrane::qt {

const WindowTypes& programWindows();

}  // namespace kestrane::qt
