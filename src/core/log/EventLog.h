#pragma once
// KT.log in the program folder: a line for every operation that starts and for every error,
// each written by opening the file for appending and closing it again, so the log is whole up
// to its last entry. Items stand in print zones of 14 columns.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Clock.h"
#include "core/platform/ShortDateForm.h"

namespace kestrane {

class FileError;

class EventLog {
public:
    static constexpr const char* Name = "KT.log";

    EventLog(std::filesystem::path file, const Clock& clock, ShortDateForm form = {})
        : file_(std::move(file)), clock_(clock), form_(form) {}

    const std::filesystem::path& path() const { return file_; }

    // Empties the log; only the main window's load does this, at the start of a run.
    void start();
    // "Open " and the operation's name ("ReminderViewFrm_Form_Load").
    void entry(std::string_view operation);
    // The name alone, for the few entries written without "Open ".
    void plainEntry(std::string_view name);
    // The operation's name, the error number and its description.
    void error(std::string_view operation, int number, std::string_view description);
    void error(std::string_view operation, const FileError& e);

    // Items laid out in print zones: each item starts at the next multiple of 14 columns.
    static std::string zoned(const std::vector<std::string>& items);

private:
    void write(const std::vector<std::string>& items);

    std::filesystem::path file_;
    const Clock& clock_;
    ShortDateForm form_;
};

}  // namespace kestrane
