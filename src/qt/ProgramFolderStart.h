#pragma once
// The program's start in its program folder: KESTRANE_HOME, an existing ~/Kestrane, or the
// desktop's data folder for Kestrane (~/.local/share/Kestrane), made when missing.
#include <memory>

#include "core/platform/ProgramFolder.h"

namespace kestrane::qt {

// Changes into the program folder and locks it for this run. When the folder cannot be made or
// another copy has it open, says so in a message box and gives none: the program then stops.
std::unique_ptr<FolderLock> enterProgramFolder();

}  // namespace kestrane::qt
