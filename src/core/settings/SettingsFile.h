#pragma once
// Rprtdata.lst in the program folder: the settings shared by every company, as "Key=value"
// lines. Keys are found by the beginning of the (trimmed) line wherever they stand; section
// headers, comments and empty lines are kept as they are.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"

namespace kestrane {

class SettingsFile {
public:
    static constexpr const char* Name = "Rprtdata.lst";
    static constexpr const char* DefaultCompanyKey = "DefaultCompany=";
    static constexpr const char* FirstCompany = "MyBus\\";

    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& path() const { return file_; }
    bool exists() const;

    // The 39 lines of a new file; the report start dates take `start`, the end dates `today`.
    static std::vector<std::string> defaultLines(const Date& start, const Date& today, const ShortDateForm& form);

    // Every line, without its line end; FileError 53 when the file is missing.
    std::vector<std::string> readLines() const;
    // Replaces the whole file (written beside it and renamed over it).
    void writeLines(const std::vector<std::string>& lines);
    void writeDefault(const Date& start, const Date& today, const ShortDateForm& form);
    // Adds lines at the end.
    void append(const std::vector<std::string>& lines);
    // Rewrites every line that begins with `key` as `key` + `value`, keeping every other line
    // and the order. A key that is not in the file is not added. Returns the lines replaced.
    int replace(const std::string& key, const std::string& value);

    // The value after the key on the first (or last) trimmed line that begins with it.
    std::optional<std::string> firstValue(const std::string& key) const;
    std::optional<std::string> lastValue(const std::string& key) const;

    // The company in use: the value of the last "DefaultCompany=" line.
    std::optional<std::string> defaultCompany() const { return lastValue(DefaultCompanyKey); }

private:
    std::filesystem::path file_;
};

// Whether a line, trimmed, begins with `key` (letter case counts).
bool lineHasKey(const std::string& line, const std::string& key);

}  // namespace kestrane
