/*
 * Reads and writes the settings file as a list of lines, and finds values by key. Each lookup and
 * each replace reads the whole file again, so it sees the file as it stands on disk. replace
 * writes the file back only when some line matched. Keys match the start of the trimmed line, so
 * indented lines count and the section a line stands in makes no difference.
 */
#include "core/settings/SettingsFile.h"

#include "core/platform/FileSystem.h"
#include "core/records/Fields.h"
#include "core/files/TextFile.h"

namespace kestrane {

namespace {
std::string trimBlanks(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

// rfind with position 0 tests only the start. "Company" matches every "CompanyN=" line, while
// "Company1=" does not match "Company10=".
bool lineHasKey(const std::string& line, const std::string& key) { return trimBlanks(line).rfind(key, 0) == 0; }

bool SettingsFile::exists() const { return fsys::exists(file_); }

std::vector<std::string> SettingsFile::defaultLines(const Date& start, const Date& today, const ShortDateForm& form) {
    const std::string s = form.format(start);
    const std::string t = form.format(today);
    std::vector<std::string> lines = {
        ";Rprtdata.lst", "", "[Income]", "Tenant=no", "Property=yes", "Description=no", "IncludeCharges=yes",
        "IncludeReceipts=no", "SortIncomeBy=Property ID", "Totals=no", "DateStart=" + s, "DateEnd=" + t, "",
        "[Expenses]", "DateStartExpenses=" + s, "DateEndExpenses=" + t, "ExpenseTotals=no",
        "ReportExpensesBy=Description", "", "[Description]", "DateStartDescription=" + s,
        "DateEndDescription=" + t, "TotalsDescription=no", "", "[Report]", "LastReportBy=Property",
        "LastReportType=Income", "", "[Companies]", std::string("Company1=") + FirstCompany};
    // The 30 lines above, then Company2= to Company9= empty, then the default company line: 39
    // lines in all.
    for (int i = 2; i <= 9; ++i) lines.push_back("Company" + std::to_string(i) + "=");
    lines.push_back(std::string(DefaultCompanyKey) + FirstCompany);
    return lines;
}

std::vector<std::string> SettingsFile::readLines() const {
    return textfile::readLines(file_);
}

void SettingsFile::writeLines(const std::vector<std::string>& lines) { textfile::writeLines(file_, lines); }

void SettingsFile::writeDefault(const Date& start, const Date& today, const ShortDateForm& form) {
    writeLines(defaultLines(start, today, form));
}

void SettingsFile::append(const std::vector<std::string>& lines) { textfile::appendLines(file_, lines); }

int SettingsFile::replace(const std::string& key, const std::string& value) {
    auto lines = readLines();
    int replaced = 0;
    for (auto& line : lines) {
        if (lineHasKey(line, key)) {
            // The whole line is rewritten, so its leading blanks and anything after the key are
            // lost.
            line = key + value;
            ++replaced;
        }
    }
    // A key found on no line leaves the file untouched.
    if (replaced) writeLines(lines);
    return replaced;
}

std::optional<std::string> SettingsFile::firstValue(const std::string& key) const {
    for (const auto& line : readLines())
        if (lineHasKey(line, key)) return trimBlanks(line).substr(key.size());
    return std::nullopt;
}

std::optional<std::string> SettingsFile::lastValue(const std::string& key) const {
    std::optional<std::string> found;
    for (const auto& line : readLines())
        if (lineHasKey(line, key)) found = trimBlanks(line).substr(key.size());
    return found;
}

}  // namespace kestrane
