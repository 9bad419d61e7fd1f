#pragma once
// The program folder of a command: KESTRANE_HOME when set, otherwise the folder the command is
// started in (scripts run it in the folder they work on). The command works in it and, except
// for a plain read of one named file, holds its lock while it runs, as the program does.
#include <memory>
#include <ostream>

#include "core/platform/ProgramFolder.h"

namespace kestrane::cli {

// The exit status of a command refused because another copy has the program folder open.
inline constexpr int FolderInUse = 3;

struct ProgramFolderEntry {
    std::unique_ptr<FolderLock> lock;  // none for a command that needs none
    int status = 0;                    // non-zero: the command must stop with it
};

// Changes into the program folder and takes its lock when `lock`; `create` makes a missing
// KESTRANE_HOME folder (the first run).
ProgramFolderEntry enterProgramFolder(bool lock, bool create, std::ostream& err);

}  // namespace kestrane::cli
