#pragma once
// The file-system edge: stored paths in the backslash form ("MyBus\Property.dat") become this
// system's paths here, names are found case-insensitively in their folder, and failures are
// reported as FileError with the classic numbers. Every write, flush, rename and remove is a step
// of the fault seam (FileFaults.h).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrane::fsys {

namespace fs = std::filesystem;

// "MyBus\Property.dat" -> MyBus/Property.dat (no look-up).
fs::path nativePath(std::string_view stored);
// A path of this system in the stored backslash form.
std::string storedPath(const fs::path& path);

// The entry of `folder` whose name equals `name` ignoring letter case; an exact match wins.
// When there is none, folder / name as given (the name a new file will get).
fs::path findInFolder(const fs::path& folder, std::string_view name);
// A stored relative or absolute path resolved under `base`, every component found
// case-insensitively ("mybus\history.dat" finds MyBus/History.dat).
fs::path resolve(const fs::path& base, std::string_view stored);

bool exists(const fs::path& path);
bool isFolder(const fs::path& path);
// Length in bytes; throws 53 when the file is missing.
std::uintmax_t length(const fs::path& path);
// Length in bytes, 0 when the file is missing.
std::uintmax_t lengthOrZero(const fs::path& path);

// Overwrites `to` as replaceFile does: a failure leaves it whole.
void copyFile(const fs::path& from, const fs::path& to);
void removeFile(const fs::path& path);                    // 53 when missing
void renameFile(const fs::path& from, const fs::path& to);
// Puts `from` in the place of `to` in one step, whether `to` exists or not.
void moveOver(const fs::path& from, const fs::path& to);
void createFolder(const fs::path& path);  // 75 when it exists already
void createEmptyFileIfMissing(const fs::path& path);

std::string readFile(const fs::path& path);  // 53 when missing
// Writes `bytes` to `temp` (beside `target`), flushes it to the disk and renames it over
// `target`, so that a crash or a full disk leaves the old file whole. On failure the temporary
// file is removed, `target` is as it was, and FileError is thrown.
void replaceFile(const fs::path& target, const fs::path& temp, std::string_view bytes);
// The same with a temporary name of its own beside the target.
void replaceFile(const fs::path& target, std::string_view bytes);
// Adds `bytes` at the end; a write that fails part-way takes back what it added.
void appendToFile(const fs::path& path, std::string_view bytes);

// Reads up to `size` bytes at `offset` of the open file `fd`, going on after interruptions and
// short reads; it returns fewer only at the end of the file. A failure throws FileError naming
// `path`.
std::size_t readAt(int fd, char* data, std::size_t size, std::uint64_t offset, const fs::path& path);
// Writes all of `bytes` at `offset` of the open file `fd`, going on after interruptions and
// short writes.
void writeAt(int fd, std::string_view bytes, std::uint64_t offset, const fs::path& path);
// Flushes the open file `fd` to the disk.
void flush(int fd, const fs::path& path);

}  // namespace kestrane::fsys
