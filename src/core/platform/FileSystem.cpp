/*
 * Wraps POSIX descriptors and std::filesystem into the program's file operations, turning each
 * failure into a FileError through throwErrno or throwFileError. Stored backslash paths are
 * converted and then resolved one component at a time with a case-insensitive look-up. Every write
 * goes through writeStep, and writes, flushes, renames and removes each ask the fault seam first.
 * Whole-file replacement writes a temporary file, flushes it, renames it over the target and then
 * syncs the folder, in that order.
 */
#include "core/platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "core/platform/FileError.h"
#include "core/platform/FileFaults.h"
#include "core/text/LetterCase.h"

namespace kestrane::fsys {

namespace {

// Owns a descriptor and closes it when it leaves scope, so a throw between open and close still
// closes it. release hands the descriptor back when the caller must close it and check the result.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { int f = fd_; fd_ = -1; return f; }

private:
    int fd_;
};

[[noreturn]] void throwFault(Fault fault, const fs::path& path) {
    throwErrno(fault == Fault::DiskFull ? ENOSPC : EIO, path);
}

// Writes all of `bytes` through `put(data, size, done)`, one system write after another; a
// step of the fault seam.
template <class Put>
void writeStep(std::string_view bytes, const fs::path& path, Put put) {
    auto writeFrom = [&](std::string_view part) {
        std::size_t done = 0;
        while (done < part.size()) {
            // put is given the count already written so that positional writers can move their
            // offset on. A short write just loops for the rest.
            const ssize_t n = put(part.data() + done, part.size() - done, done);
            if (n < 0) {
                // An interrupted write is retried. Any other failure throws with the current errno
                // and leaves whatever was already written in the file.
                if (errno == EINTR) continue;
                throwErrno(errno, path);
            }
            done += static_cast<std::size_t>(n);
        }
    };
    if (const Fault fault = faults::at(FileStep::Write); fault != Fault::None) {
        // A planned full disk first writes the lower half, e.g. 5 of 11 bytes, and then throws
        // ENOSPC. An I/O error writes nothing.
        if (fault == Fault::DiskFull) writeFrom(bytes.substr(0, bytes.size() / 2));
        throwFault(fault, path);
    }
    writeFrom(bytes);
}

void writeAll(int fd, std::string_view bytes, const fs::path& path) {
    writeStep(bytes, path, [&](const char* data, std::size_t size, std::size_t) { return ::write(fd, data, size); });
}

void syncFolder(const fs::path& folder) {
    // The renamed file is in place whatever this gives: a failure here is not reported.
    if (faults::at(FileStep::Flush) != Fault::None) return;
    // An empty parent means the current folder. A folder that cannot be opened is skipped without
    // a word, and fsync's result is not checked.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

fs::path nativePath(std::string_view stored) {
    std::string s(stored);
    std::replace(s.begin(), s.end(), '\\', '/');
    return fs::path(s);
}

std::string storedPath(const fs::path& path) {
    std::string s = path.string();
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

fs::path findInFolder(const fs::path& folder, std::string_view name) {
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    std::error_code ec;
    // An exact name is tried first, so it wins over other entries that differ only in case. The
    // path returned keeps `folder` as given, even when "." was searched.
    if (fs::exists(dir / std::string(name), ec)) return folder / std::string(name);
    // A listing error ends the loop and falls through to the name as given. When several names
    // match ignoring case, directory order decides which is returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameIgnoringCase(entry, name)) return folder / entry;
    }
    return folder / std::string(name);
}

fs::path resolve(const fs::path& base, std::string_view stored) {
    const fs::path relative = nativePath(stored);
    // An absolute stored path starts again at its root and ignores base. Each later component is
    // looked up inside the folder already found, so a case correction carries down the path.
    fs::path result = relative.is_absolute() ? relative.root_path() : base;
    for (const fs::path& part : relative.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        // ".." is appended as it is, without a look-up. Empty parts from doubled separators and
        // "." are dropped.
        result = name == ".." ? result / name : findInFolder(result, name);
    }
    return result;
}

bool exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::uintmax_t length(const fs::path& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    if (ec) throwFileError(ec, path);
    return n;
}

std::uintmax_t lengthOrZero(const fs::path& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

void copyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // A missing source gives 53 naming `from` before anything is written, so `to` is untouched.
    if (!fs::exists(from, ec)) throw FileError(err::FileNotFound, from);
    // The whole source is held in memory and goes through replaceFile's temporary file and rename.
    replaceFile(to, readFile(from));
}

void removeFile(const fs::path& path) {
    if (const Fault fault = faults::at(FileStep::Remove); fault != Fault::None) throwFault(fault, path);
    std::error_code ec;
    // remove returns false with no error when nothing was there, and that case becomes 53.
    if (!fs::remove(path, ec)) {
        if (ec) throwFileError(ec, path);
        throw FileError(err::FileNotFound, path);
    }
}

void renameFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) throw FileError(err::FileNotFound, from);
    // Unlike moveOver, an existing target is refused with 58 rather than replaced.
    if (fs::exists(to, ec)) throw FileError(err::FileAlreadyExists, to);
    if (const Fault fault = faults::at(FileStep::Rename); fault != Fault::None) throwFault(fault, to);
    fs::rename(from, to, ec);
    if (ec) throwFileError(ec, to);
}

void moveOver(const fs::path& from, const fs::path& to) {
    if (const Fault fault = faults::at(FileStep::Rename); fault != Fault::None) throwFault(fault, to);
    // ::rename replaces an existing `to` in one step. The folder is then synced so that the new
    // entry reaches the disk.
    if (::rename(from.c_str(), to.c_str()) != 0) throwErrno(errno, to);
    syncFolder(to.parent_path());
}

void createFolder(const fs::path& path) {
    std::error_code ec;
    // Any existing path, folder or file, gives 75 before create_directory is asked.
    if (fs::exists(path, ec)) throw FileError(err::PathFileAccessError, path);
    fs::create_directory(path, ec);
    if (ec) throwFileError(ec, path);
}

void createEmptyFileIfMissing(const fs::path& path) {
    // Without O_TRUNC an existing file keeps its contents. Only a missing file is created, empty,
    // with mode 0644 before the umask.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throwErrno(errno, path);
    ::close(fd);
}

std::string readFile(const fs::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throwErrno(errno, path);
    std::string out;
    // Reads in 64 KiB chunks on the stack until a read returns 0. The total is tallied once at the
    // end.
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            throwErrno(errno, path);
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    reads::read(path, out.size());
    return out;
}

void replaceFile(const fs::path& target, const fs::path& temp, std::string_view bytes) {
    try {
        Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) throwErrno(errno, temp);
        writeAll(fd.get(), bytes, temp);
        // The data is flushed before the rename, so the target name never points at bytes that are
        // not yet on the disk.
        flush(fd.get(), temp);
        // release takes the descriptor out of Fd so that a failing close can be thrown. After that
        // the guard no longer closes it.
        if (::close(fd.release()) != 0) throwErrno(errno, temp);
        if (const Fault fault = faults::at(FileStep::Rename); fault != Fault::None) throwFault(fault, target);
        if (::rename(temp.c_str(), target.c_str()) != 0) throwErrno(errno, target);
    } catch (...) {
        std::error_code ec;
        fs::remove(temp, ec);
        throw;
    }
    // syncFolder runs outside the try block: once the rename has happened, the new file stays even
    // if syncing fails.
    syncFolder(target.parent_path());
}

void replaceFile(const fs::path& target, std::string_view bytes) {
    fs::path temp = target;
    // The temporary name is the target's full name plus ".new", e.g. History.dat.new, in the same
    // folder as the target.
    temp += ".new";
    replaceFile(target, temp, bytes);
}

void appendToFile(const fs::path& path, std::string_view bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (fd.get() < 0) throwErrno(errno, path);
    // O_APPEND puts every write at the end. The length is taken first so that a failed write can
    // be cut back to it.
    const off_t oldLength = ::lseek(fd.get(), 0, SEEK_END);
    try {
        writeAll(fd.get(), bytes, path);
    } catch (const FileError&) {
        // No part of a line stays behind.
        if (oldLength >= 0 && ::ftruncate(fd.get(), oldLength) != 0) {
        }
        throw;
    }
}

std::size_t readAt(int fd, char* data, std::size_t size, std::uint64_t offset, const fs::path& path) {
    std::size_t done = 0;
    while (done < size) {
        // pread leaves the descriptor's file offset alone. Each call reads at offset plus the
        // bytes already read.
        const ssize_t got = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            throwErrno(errno, path);
        }
        // Zero means the end of the file. The count read so far is returned and tallied, and it
        // may be less than size.
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    reads::read(path, done);
    return done;
}

void writeAt(int fd, std::string_view bytes, std::uint64_t offset, const fs::path& path) {
    writeStep(bytes, path, [&](const char* data, std::size_t size, std::size_t done) {
        // Each call writes at offset plus the bytes already done, so a short write resumes at the
        // right place.
        return ::pwrite(fd, data, size, static_cast<off_t>(offset + done));
    });
}

void flush(int fd, const fs::path& path) {
    // A planned fault throws instead of calling fsync.
    if (const Fault fault = faults::at(FileStep::Flush); fault != Fault::None) throwFault(fault, path);
    if (::fsync(fd) != 0) throwErrno(errno, path);
}

}  // namespace kestrane::fsys
