#pragma once
// Where the program keeps its files (its program folder), and the lock that keeps a second
// running copy off a folder already in use.
#include <filesystem>
#include <string>

namespace kestrane {

// The program's own folder of the person's files: `kestraneHome` (KESTRANE_HOME) when given;
// otherwise an existing `home`/Kestrane, the folder earlier versions were run in; otherwise
// `dataFolder`, the desktop's folder for the program's data (such as ~/.local/share/Kestrane).
std::filesystem::path chooseProgramFolder(const char* kestraneHome, const std::filesystem::path& home,
                                          const std::filesystem::path& dataFolder);

// An exclusive lock on a program folder, held while this object lives. It is an flock on the
// file Kestrane.lock in the folder: the system lets go of it when the process ends in any way,
// so a crash never leaves the folder locked. The file itself stays; it holds nothing.
class FolderLock {
public:
    static constexpr const char* FileName = "Kestrane.lock";

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock is not held: another copy holds it, or the lock file could not be opened.
    bool inUse() const { return inUse_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool inUse_ = false;
    std::string error_;
};

// What a second copy says when it finds `folder` locked, or its lock file not to be had.
std::string folderLockRefusal(const FolderLock& lock, const std::filesystem::path& folder);

}  // namespace kestrane
