#pragma once
// Backing up the current company's data files into a backup folder, and restoring them from
// it. Every file is written beside its target under a temporary name and renamed into place,
// and read back and compared with its source, so a backup or restore that says it is done has
// every file whole; one that cannot finish stops at the file that failed and says which. Errors
// are thrown as FileError; telling the person is left to the window.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/platform/Clock.h"
#include "core/records/LandlordRecord.h"

namespace kestrane {

namespace backup {
inline constexpr const char* SameFolder =
    "Path/File access error - Source Folder and Backup Folder appear to be the same. Go to 'Configure' and change the "
    "Backup Folder";
inline constexpr const char* NoBackupFolder = "Error 68. The backup Folder does not exist or Disk missing!!";
inline constexpr const char* RestoreUnavailable = "The device to Restore from is unavailable.";
}  // namespace backup

// Why a backup is refused before anything is copied: the backup folder is missing, or the
// company's backup folder would be the data folder or lie inside it.
enum class BackupRefusal { NoFolder, SameFolder };
// Why a restore is refused before anything changes: the backup holds nothing to restore, it
// holds no landlord.dat (no company's whole backup), or it is the data folder itself.
enum class RestoreRefusal { NothingToRestore, NotWhole, SameFolder };

// How far a restore that failed got.
enum class RestoreStop {
    NotStarted,  // the files in use could not be kept: nothing was changed
    Undone,      // the company's files are as they were
    LeftToUndo,  // the files are put back when the company is next opened
};

class BackupService {
public:
    BackupService(DataStore& store, const Clock& clock) : store_(store), clock_(clock) {}

    // The data files a backup copies, in order, each when the data folder holds it; the
    // suppliers and the archived ledger are among them, so that a restore loses neither.
    static const std::vector<std::string>& files();
    // Whether a file of a company backup folder is restored: every "*.dat" and history.old.
    static bool restored(const std::string& fileName);

    // The configuration's backup folder as a path of this system (a relative one is below the
    // program folder).
    std::filesystem::path backupFolderOf(const LandlordRecord& landlord) const;
    // The company's own sub-folder of a backup folder ("MyBus" of ".../Backup").
    std::filesystem::path companyFolder(const std::filesystem::path& backupFolder) const;
    // Whether the company backup folder of `backupFolder` is the company's data folder or
    // lies inside it.
    bool insideDataFolder(const std::filesystem::path& backupFolder) const;

    // Deletes the comment files of earlier versions ("*.cmt") from the program folder.
    void deleteOldCommentFiles();

    // `progress` is given each line to show while copying.
    using Progress = std::function<void(const std::string&)>;
    std::optional<BackupRefusal> backupRefusal(const std::filesystem::path& backupFolder) const;
    // Backs the company up into its sub-folder of `backupFolder` (FileError when refused), with
    // Rprtdata.lst there and in `backupFolder` itself. A file that cannot be copied stops it:
    // FileError, and fileAtFault() names the file.
    void backUp(const std::filesystem::path& backupFolder, const Progress& progress);
    // When the backup in `backupFolder` was made: the time its newest file was written; none
    // when it holds nothing to restore.
    std::optional<DateTime> backupTime(const std::filesystem::path& backupFolder) const;
    std::optional<RestoreRefusal> restoreRefusal(const std::filesystem::path& backupFolder) const;
    // Makes the data folder hold exactly the restored files of the company's sub-folder of
    // `backupFolder` (FileError when refused; see CompanyRestore) and returns the folder that keeps the
    // files that were in use. A file that cannot be copied stops it: FileError, fileAtFault()
    // names the file, restoreStop() says how far it got and keptFolder() where the files in
    // use were to go.
    std::filesystem::path restore(const std::filesystem::path& backupFolder, const Progress& progress);
    // Puts the files back as they were when a restore was cut short; true when there was one.
    bool undoCutShortRestore();

    const std::string& fileAtFault() const { return fileAtFault_; }
    RestoreStop restoreStop() const { return stop_; }
    const std::filesystem::path& keptFolder() const { return kept_; }

private:
    // The files of the company backup folder a restore copies, by name.
    std::vector<std::string> filesToRestore(const std::filesystem::path& from) const;
    // Runs a copy of `file`; any error comes out as FileError, with the file noted.
    template <class F>
    void copying(const std::string& file, F&& copy);

    DataStore& store_;
    const Clock& clock_;
    std::string fileAtFault_;
    RestoreStop stop_ = RestoreStop::NotStarted;
    std::filesystem::path kept_;
};

// The message that says a backup or a restore stopped at a file: `notDone` says what was not
// done, `why` what went wrong.
std::string notCopiedMessage(const std::string& notDone, const std::string& file, const std::string& why);

// The text of a folder as the person reads it.
std::string folderText(const std::filesystem::path& folder);

}  // namespace kestrane
