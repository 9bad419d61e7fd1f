#include "core/files/ReminderFile.h"

#include "core/platform/FileSystem.h"

namespace kestrane {

void ReminderFile::remove(int n) {
    openIfClosed();
    fsys::copyFile(file(), workFile());
    auto temp = file();
    temp += ".new";
    RecordFile::remove(n, temp);
    fsys::removeFile(workFile());
}

bool ReminderFile::recover() {
    if (fsys::exists(file()) || !fsys::exists(workFile())) return false;
    fsys::copyFile(workFile(), file());
    return true;
}

}  // namespace kestrane
