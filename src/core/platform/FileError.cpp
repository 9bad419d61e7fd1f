/*
 * Maps error numbers to their classic descriptions and system error codes to those numbers, and
 * builds the FileError exceptions the file-system edge throws. errorNumberFor picks a number from
 * an errno-style code. throwFileError and throwErrno pass that number and the path to FileError,
 * whose what() text joins the description and the path.
 */
#include "core/platform/FileError.h"

#include <cerrno>

namespace kestrane {

std::string errorDescription(int number) {
    switch (number) {
        case err::Overflow: return "Overflow";
        case err::TypeMismatch: return "Type mismatch";
        case err::BadFileNameOrNumber: return "Bad file name or number";
        case err::FileNotFound: return "File not found";
        case err::BadFileMode: return "Bad file mode";
        case err::FileAlreadyOpen: return "File already open";
        case err::DeviceIoError: return "Device I/O error";
        case err::FileAlreadyExists: return "File already exists";
        case err::BadRecordLength: return "Bad record length";
        case err::DiskFull: return "Disk full";
        case err::InputPastEndOfFile: return "Input past end of file";
        case err::BadRecordNumber: return "Bad record number";
        case err::DeviceUnavailable: return "Device unavailable";
        case err::PermissionDenied: return "Permission denied";
        case err::DiskNotReady: return "Disk not ready";
        case err::PathFileAccessError: return "Path/File access error";
        case err::PathNotFound: return "Path not found";
        // Any number not listed here lands on this generic text, so a FileError built from any
        // number still has a description.
        default: return "Application-defined or object-defined error";
    }
}

// The what() text is the description, then ": " and the full path when a path is given, e.g. "Disk
// full: data/history.old". With an empty path it is the description alone.
FileError::FileError(int number, std::string description, std::filesystem::path path)
    : std::runtime_error(description + (path.empty() ? "" : ": " + path.string())),
      number_(number),
      description_(std::move(description)),
      path_(std::move(path)) {}

// The description is looked up from the number, so FileError(53, p) reads "File not found: p".
FileError::FileError(int number, std::filesystem::path path)
    : FileError(number, errorDescription(number), std::move(path)) {}

std::string FileError::forPerson() const {
    std::string text = description_;
    const std::string name = path_.filename().string();
    // Only the file name is put in front, never its folders, and only when the description does
    // not already contain it. For example, "Disk full" with path data/history.old gives
    // "history.old: Disk full.".
    if (!name.empty() && text.find(name) == std::string::npos) text = name + ": " + text;
    // One final period is added unless the text already ends in one. An empty description with an
    // empty file name stays empty.
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

int errorNumberFor(const std::error_code& ec, const std::filesystem::path& path) {
    switch (ec.value()) {
        case ENOENT: {
            std::error_code ignored;
            const auto parent = path.parent_path();
            // ENOENT is split by whether the parent is a folder. A parent that is missing, is not
            // a folder or cannot be checked gives PathNotFound (76). A bare name or an existing
            // parent gives FileNotFound (53).
            if (!parent.empty() && !std::filesystem::is_directory(parent, ignored)) return err::PathNotFound;
            return err::FileNotFound;
        }
        case ENOTDIR: return err::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return err::PermissionDenied;
        // A system EEXIST gives 75. The 58 FileAlreadyExists comes only from callers that check
        // first, as renameFile does.
        case EEXIST: return err::PathFileAccessError;
        case ENOSPC:
        case EDQUOT: return err::DiskFull;
        case EIO: return err::DeviceIoError;
        case ENODEV:
        case ENXIO:
        case ENOMEDIUM: return err::DeviceUnavailable;
        case EMFILE:
        case ENFILE: return err::FileAlreadyOpen;
        case ENAMETOOLONG: return err::BadFileNameOrNumber;
        default: return err::PathFileAccessError;
    }
}

void throwFileError(const std::error_code& ec, const std::filesystem::path& path) {
    throw FileError(errorNumberFor(ec, path), path);
}

void throwErrno(int errnoValue, const std::filesystem::path& path) {
    // The value is wrapped in the generic category so that errorNumberFor's comparisons against
    // the <cerrno> constants hold.
    throwFileError(std::error_code(errnoValue, std::generic_category()), path);
}

}  // namespace kestrane
