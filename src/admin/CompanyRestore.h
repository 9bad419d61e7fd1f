#pragma once
// A restore makes the company's data folder hold exactly the files of its backup, and can be
// undone. Before anything changes, every file of the data folder is copied into a dated folder
// beside it ("MyBus before restore 2010-03-05 14.02"); the files of the backup are then copied
// over, and every other file of the data folder is moved into that folder. While the data
// folder changes, Restore.tmp in it names that folder: a restore stopped half-way (a failing
// copy, a crash) is undone from it, at once or when the company is next opened.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/DataStore.h"
#include "core/platform/Clock.h"

namespace kestrane {

class CompanyRestore {
public:
    static constexpr const char* Journal = "Restore.tmp";
    using Progress = std::function<void(const std::string&)>;

    explicit CompanyRestore(DataStore& store) : store_(store) {}

    // The folder, not there yet, beside the data folder that a restore (or another `purpose`)
    // begun at `now` keeps the files in use in: "MyBus before restore 2010-03-05 14.02".
    std::filesystem::path keptFolder(const DateTime& now, std::string_view purpose = "restore") const;
    // Copies every file of the data folder into `kept`: made whole under another name and then
    // given its own, so that `kept` is complete when it exists. Throws FileError, with nothing
    // of the data folder changed.
    void keepFilesInUse(const std::filesystem::path& kept, const Progress& progress);
    // Copies `names` of `from` over the data folder's files and moves every other file into
    // `kept`. Throws FileError after putting the files in use back (or leaving Restore.tmp for
    // the next opening to do so, when that failed too: see restoreWasUndone()).
    void replaceFiles(const std::filesystem::path& from, const std::vector<std::string>& names,
                      const std::filesystem::path& kept, const Progress& progress);
    // Undoes a restore that was stopped half-way; true when there was one.
    bool undoCutShort();

    // The file being copied or moved when a step failed.
    const std::string& fileAtFault() const { return file_; }
    // Whether the data folder holds the files in use again after a failed replaceFiles().
    bool restoreWasUndone() const;

private:
    std::vector<std::string> dataFileNames() const;

    DataStore& store_;
    std::string file_;
};

// Writes `from` over `to` through a temporary file beside it, then reads the copy back:
// FileError when it cannot be written or differs from its source.
void copyChecked(const std::filesystem::path& from, const std::filesystem::path& to);
// "14.02" ('.') or "14:02" (':').
std::string hoursAndMinutes(const DateTime& t, char separator);
// The time the newest of `files` was last written, in local time.
DateTime lastWritten(const std::vector<std::filesystem::path>& files);

}  // namespace kestrane
