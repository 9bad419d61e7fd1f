#pragma once
// Rprtdata.lst, the settings file of the program folder, as the windows and the command line
// use it: whether the folder is set up, the company in use, the default file of a first run
// and the receipts printed a page. Errors are thrown as FileError.
#include <optional>
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"
#include "core/settings/SettingsFile.h"

namespace kestrane {

// Receipts per page from the "ReceiptsPerPage=" lines of the settings file: 2, or 1 for any
// other value or without such a line. FileError when the file cannot be read.
int readReceiptsPerPage(const SettingsFile& settings);
// Rewrites the "ReceiptsPerPage=" lines as 1 or 2 per page; a file without one is left as it is.
void writeReceiptsPerPage(SettingsFile& settings, int perPage);

class SettingsService {
public:
    explicit SettingsService(const DataStore& store) : file_(store.programFile(SettingsFile::Name)) {}

    static constexpr const char* Name = SettingsFile::Name;
    static constexpr const char* FirstCompany = SettingsFile::FirstCompany;

    bool exists() const { return file_.exists(); }
    // Every line; FileError 53 when the file is missing.
    std::vector<std::string> lines() const { return file_.readLines(); }
    // The company in use, from the last "DefaultCompany=" line.
    std::optional<std::string> defaultCompany() const { return file_.defaultCompany(); }
    // Replaces the file by the default one of a first run.
    void writeDefault(const Date& start, const Date& today, const ShortDateForm& form) {
        file_.writeDefault(start, today, form);
    }

    // The "[Backup]" option: 1 when the first "BackupOption=" line is exactly "BackupOption=1",
    // else 2. A file without one gets the lines " ", "[Backup]", "BackupOption=1" added, and 1
    // is returned.
    int backupOption();

    int receiptsPerPage() const { return readReceiptsPerPage(file_); }
    void setReceiptsPerPage(int perPage) { writeReceiptsPerPage(file_, perPage); }

private:
    SettingsFile file_;
};

}  // namespace kestrane
