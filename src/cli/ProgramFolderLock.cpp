/*
 * Moves the process into its program folder and, when asked, takes that folder's lock. The result
 * carries both the lock and an exit status. A non-empty KESTRANE_HOME is created when `create` is
 * set, then checked and entered; without it the current folder stays the program folder. The lock
 * is taken after the change of folder, so it guards the folder the command then works in.
 */
#include "cli/ProgramFolderLock.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kestrane::cli {

ProgramFolderEntry enterProgramFolder(bool lock, bool create, std::ostream& err) {
    namespace fs = std::filesystem;
    ProgramFolderEntry entry;
    std::error_code ec;
    if (const char* home = std::getenv("KESTRANE_HOME"); home && *home) {
        if (create) fs::create_directories(home, ec);
        // Errors from create_directories are not looked at: this check reports any folder that is
        // still missing.
        if (!fs::is_directory(home, ec)) {
            err << "KESTRANE_HOME names " << home << ", which is no folder\n";
            entry.status = 1;
            return entry;
        }
        fs::current_path(home, ec);
        if (ec) {
            err << "The program folder " << home << " could not be entered: " << ec.message() << "\n";
            entry.status = 1;
            return entry;
        }
    }
    if (!lock) return entry;
    const fs::path folder = fs::current_path(ec);
    entry.lock = std::make_unique<FolderLock>(folder);
    if (!entry.lock->held()) {
        err << folderLockRefusal(*entry.lock, folder) << "\n";
        // FolderInUse (3) when another copy holds the lock, 1 for any other refusal; the unheld
        // lock object is still returned.
        entry.status = entry.lock->inUse() ? FolderInUse : 1;
    }
    return entry;
}

}  // namespace kestrane::cli
