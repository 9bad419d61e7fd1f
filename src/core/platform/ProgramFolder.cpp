/*
 * Chooses the program folder and holds an exclusive flock on its lock file, and builds the message
 * shown when a start is refused. The FolderLock constructor either keeps the locked descriptor in
 * fd_ or records why not in inUse_ and error_. The destructor's close releases the lock.
 */
#include "core/platform/ProgramFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace kestrane {

std::filesystem::path chooseProgramFolder(const char* kestraneHome, const std::filesystem::path& home,
                                          const std::filesystem::path& dataFolder) {
    // A KESTRANE_HOME that is set but empty counts as unset.
    if (kestraneHome && *kestraneHome) return kestraneHome;
    std::error_code ec;
    // Kestrane under home is used only if it already exists as a folder. An error while checking
    // counts as absent.
    if (!home.empty() && std::filesystem::is_directory(home / "Kestrane", ec)) return home / "Kestrane";
    return dataFolder;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    int result = 0;
    // The lock is non-blocking, so a second copy gets EWOULDBLOCK at once instead of waiting.
    // Interrupted calls are retried.
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Only EWOULDBLOCK counts as another copy. Any other flock failure is reported through
        // error_ with inUse_ false.
        inUse_ = errno == EWOULDBLOCK;
        error_ = std::strerror(errno);
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string folderLockRefusal(const FolderLock& lock, const std::filesystem::path& folder) {
    if (lock.inUse())
        return "The program folder " + folder.string() +
               " is in use by another copy of Kestrane. Close that one first, or set KESTRANE_HOME to another folder.";
    return "The program folder " + folder.string() + " could not be locked (" + (folder / FolderLock::FileName).string() +
           ": " + lock.error() + ").";
}

}  // namespace kestrane
