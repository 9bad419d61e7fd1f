#pragma once
// File-system failures carry the classic error numbers and descriptions, which the event log
// records and a few windows tell apart (53 file not found, 68 device unavailable, ...).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kestrane {

namespace err {
constexpr int Overflow = 6;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIoError = 57;
constexpr int FileAlreadyExists = 58;
constexpr int BadRecordLength = 59;
constexpr int DiskFull = 61;
constexpr int InputPastEndOfFile = 62;
constexpr int BadRecordNumber = 63;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
}  // namespace err

// The classic description of an error number ("File not found" for 53).
std::string errorDescription(int number);

class FileError : public std::runtime_error {
public:
    FileError(int number, std::string description, std::filesystem::path path = {});
    FileError(int number, std::filesystem::path path = {});

    int number() const { return number_; }
    const std::string& description() const { return description_; }
    const std::filesystem::path& path() const { return path_; }
    // The error as the person is told it: the file's name and what went wrong, as a sentence
    // ("history.old: Disk full."); a description that names its file stands alone.
    std::string forPerson() const;

private:
    int number_;
    std::string description_;
    std::filesystem::path path_;
};

// The error number of a system error met while working on a file.
int errorNumberFor(const std::error_code& ec, const std::filesystem::path& path);
[[noreturn]] void throwFileError(const std::error_code& ec, const std::filesystem::path& path);
[[noreturn]] void throwErrno(int errnoValue, const std::filesystem::path& path);

}  // namespace kestrane
