#pragma once
#include <iosfwd>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// The first-run initialisation of the current folder, without any window. Returns the exit
// status.
int initProgramFolder(const Clock& clock, bool withSample, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
