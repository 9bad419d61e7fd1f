/*
 * Reads and writes two settings of Rprtdata.lst through SettingsFile. For receipts per page the
 * last matching line wins. For the backup option the first matching line wins, and a missing line
 * is added.
 */
#include "store/SettingsService.h"

#include "core/records/Fields.h"

namespace kestrane {

namespace {
constexpr const char* PerPageKey = "ReceiptsPerPage=";
constexpr const char* BackupOptionKey = "BackupOption=";
}  // namespace

int readReceiptsPerPage(const SettingsFile& settings) {
    int perPage = 1;
    for (const auto& line : settings.readLines()) {
        if (!lineHasKey(line, PerPageKey)) continue;
        // The last character of the line is the setting.
        perPage = trimmed(line).back() == '2' ? 2 : 1;
    }
    return perPage;
}

void writeReceiptsPerPage(SettingsFile& settings, int perPage) {
    settings.replace(PerPageKey, perPage == 2 ? "2" : "1");
}

int SettingsService::backupOption() {
    for (const std::string& line : file_.readLines())
        if (lineHasKey(line, BackupOptionKey)) return line == std::string(BackupOptionKey) + "1" ? 1 : 2;
    // The added line makes later reads find option 1 in the file itself.
    file_.append({" ", "[Backup]", std::string(BackupOptionKey) + "1"});
    return 1;
}

}  // namespace kestrane
