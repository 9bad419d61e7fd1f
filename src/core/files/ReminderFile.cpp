/*
 * Reminder deletes and rewrites keep a whole copy of the file in the work file until the new
 * records have replaced it; recover restores that copy when the file is gone.
 */
#include "core/files/ReminderFile.h"

#include "core/platform/FileSystem.h"

namespace kestrane {

void ReminderFile::remove(int n) {
    openIfClosed();
    auto records = readAll();
    if (n < 1 || n > static_cast<int>(records.size())) throw FileError(err::BadRecordNumber, path());
    records.erase(records.begin() + (n - 1));
    rewriteKeepingCopy(records);
}

void ReminderFile::rewriteKeepingCopy(const std::vector<ReminderRecord>& records) {
    openIfClosed();
    fsys::copyFile(file(), workFile());
    auto temp = file();
    temp += ".new";
    RecordFile::rewrite(records, temp);
    // Reached only after the rename has succeeded, so a rewrite that throws leaves the copy in
    // place for recover.
    fsys::removeFile(workFile());
}

bool ReminderFile::recover() {
    if (fsys::exists(file()) || !fsys::exists(workFile())) return false;
    fsys::copyFile(workFile(), file());
    return true;
}

}  // namespace kestrane
