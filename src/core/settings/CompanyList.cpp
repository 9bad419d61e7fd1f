/*
 * Reads and edits the company lines among the settings file's lines, and checks a code for a new
 * company. A line counts wherever it stands, when its trimmed start is the key. places and entries
 * read the line list, while withEntries and withAdded return a changed copy of it for SettingsFile
 * to write. withAdded fills the slot after the companies that entries counts, so a freed slot is
 * filled before a later one.
 */
#include "core/settings/CompanyList.h"

#include <algorithm>

#include "core/settings/SettingsFile.h"
#include "core/text/Cp1252.h"
#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"

namespace kestrane::companies {

namespace {

// A trimmed "DefaultCompany=" line does not begin with this key, so isCompanyLine leaves it out.
constexpr const char* CompanyKey = "Company";

std::string trimBlanks(const std::string& s) {
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// keyOf(3) is "Company3="; the "=" keeps "Company1=" from matching a "Company10=" line.
std::string keyOf(int k) { return CompanyKey + std::to_string(k) + "="; }

// The text after the "=" of a company line, trimmed.
std::string valueOf(const std::string& line) {
    const std::string t = trimBlanks(line);
    const std::size_t eq = t.find('=');
    return eq == std::string::npos ? std::string() : trimBlanks(t.substr(eq + 1));
}

bool isCompanyLine(const std::string& line) { return lineHasKey(line, CompanyKey); }

}  // namespace

std::array<std::string, MaxCompanies> places(const std::vector<std::string>& lines) {
    std::array<std::string, MaxCompanies> result{};
    int n = 0;
    for (const auto& line : lines) {
        if (!isCompanyLine(line)) continue;
        ++n;
        // Company lines after the ninth are not read.
        if (n > MaxCompanies) break;
        // "Company1=" is 9 characters, so a longer line has something after its "=". A place is
        // filled only when the n-th company line carries key n: if the second company line is
        // "Company3=X", place 1 stays empty.
        if (lineHasKey(line, keyOf(n)) && line.size() > 9) result[static_cast<std::size_t>(n - 1)] = codeOf(valueOf(line));
    }
    return result;
}

std::vector<std::string> entries(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    for (const auto& line : lines) {
        if (!isCompanyLine(line) || line.size() <= 9) continue;
        const std::string value = valueOf(line);
        // A blank value or one ending in "Empty" is not a company in use.
        if (value.empty() || (value.size() >= 5 && value.ends_with("Empty"))) continue;
        result.push_back(value);
    }
    return result;
}

std::vector<std::string> withEntries(std::vector<std::string> lines, const std::vector<std::string>& list) {
    for (int k = 1; k <= MaxCompanies; ++k) {
        const std::string key = keyOf(k);
        // Keys past the end of the list are written with an empty value. Every line with the key
        // is rewritten, duplicates too, and a key missing from the file is not added.
        const std::string value = static_cast<std::size_t>(k) <= list.size() ? list[static_cast<std::size_t>(k - 1)] : "";
        for (auto& line : lines)
            if (lineHasKey(line, key)) line = key + value;
    }
    return lines;
}

std::vector<std::string> withAdded(std::vector<std::string> lines, const std::string& folder) {
    // With two companies in use, the new folder goes to "Company3=".
    const int next = static_cast<int>(entries(lines).size()) + 1;
    const std::string key = keyOf(next);
    bool written = false;
    for (auto& line : lines) {
        if (lineHasKey(line, key)) {
            line = key + folder;
            written = true;
        }
    }
    if (!written) {
        // The base of the reverse iterator points just after the last company line; a file with no
        // company line gets the new line at its end.
        auto last = std::find_if(lines.rbegin(), lines.rend(), isCompanyLine);
        lines.insert(last == lines.rend() ? lines.end() : last.base(), key + folder);
    }
    return lines;
}

std::optional<std::string> codeProblem(const std::string& code) {
    // The checks run in order, and the first that fails gives the message.
    if (code.empty() || trimBlanks(code).empty()) return "Type a code for the new company.";
    if (code != trimBlanks(code)) return "A company code cannot begin or end with a blank.";
    if (code == "." || code == "..") return "\"" + code + "\" cannot be a company code.";
    if (utf8::length(code) > MaxCodeLength)
        return "A company code is at most " + std::to_string(MaxCodeLength) + " characters long.";
    for (const char c : code) {
        // Bytes below 32 and the characters a Windows file name cannot hold are refused. The bytes
        // of multi-byte UTF-8 are all 128 or more, so they pass here and are checked next.
        if (static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            return "A company code cannot hold the character " +
                   (static_cast<unsigned char>(c) < 32 ? std::string("of a control key") : "\"" + std::string(1, c) + "\"") +
                   ": it is the name of the company's folder.";
    }
    if (const auto unstorable = unstorableCharacter(code))
        return "A company code cannot hold the character \"" + *unstorable + "\": the settings file cannot keep it.";
    if (code.back() == '.') return "A company code cannot end with a full stop.";
    // The name before the first full stop counts, lower-cased, so "Con.txt" and "COM1" are refused
    // as device names while "com0" is accepted.
    std::string base = lowerAscii(code.substr(0, code.find('.')));
    static const std::vector<std::string> devices = {"con", "prn", "aux", "nul"};
    const bool device = std::find(devices.begin(), devices.end(), base) != devices.end() ||
                        (base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' &&
                         base[3] <= '9');
    if (device) return "\"" + code + "\" is a name Windows keeps for a device; choose another company code.";
    return std::nullopt;
}

}  // namespace kestrane::companies
