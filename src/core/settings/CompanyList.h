#pragma once
// The companies of Rprtdata.lst: up to nine, each a folder of the program folder named by its
// code, listed by the lines "Company1=" to "Company9=" as the code followed by a backslash
// ("Company2=Shop2\"); "DefaultCompany=" names the one in use. These functions work on the
// file's lines; SettingsFile reads and writes them.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kestrane::companies {

inline constexpr int MaxCompanies = 9;
inline constexpr std::size_t MaxCodeLength = 30;

// The nine places of the companies tab: place k − 1 holds the name of the k-th line that begins
// with "Company" when that line begins with "Company" k "=" and is longer than 9 characters;
// the others are empty.
std::array<std::string, MaxCompanies> places(const std::vector<std::string>& lines);

// The companies in use, in order, as folder texts with their backslash: the lines that begin
// with "Company", are longer than 9 characters and do not end with "Empty".
std::vector<std::string> entries(const std::vector<std::string>& lines);

// The lines with every "Company" k "=" line (k = 1 to 9) holding entry k, or nothing.
std::vector<std::string> withEntries(std::vector<std::string> lines, const std::vector<std::string>& entries);

// The lines with `folder` (with its backslash) as company n + 1 after the n in use. A file
// without a "Company" n + 1 "=" line gets one after the last company line, so that a company
// is never created without being listed.
std::vector<std::string> withAdded(std::vector<std::string> lines, const std::string& folder);

// Why `code` cannot name a company's folder, or nothing when it can. A code is the folder's
// name below the program folder: it must not be empty, nor begin or end with a blank, nor
// hold a path separator, a character a file system (of this system or of Windows, where the
// files may be taken) cannot take in a name, or one the settings file cannot hold; it must not
// be "." or "..", nor a name Windows keeps for a device, nor longer than MaxCodeLength.
std::optional<std::string> codeProblem(const std::string& code);

// The folder text of a code: the code followed by a backslash.
inline std::string folderOf(const std::string& code) { return code + "\\"; }
// The code of a folder text: without its last character.
inline std::string codeOf(const std::string& folder) { return folder.empty() ? folder : folder.substr(0, folder.size() - 1); }

}  // namespace kestrane::companies
