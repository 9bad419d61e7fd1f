#pragma once
// Backing up the current company's data files into a backup folder, and restoring them from
// it. Every file is written beside its target under a temporary name and renamed into place,
// and read back and compared with its source, so a backup or restore that says it is done has
// every file whole; one that cannot finish stops at the file that failed and says which.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Window.h"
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

class BackupService {
public:
    // Messages are shown, and errors logged, by `window`.
    explicit BackupService(Window& window) : window_(window) {}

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

    // The "[Backup]" option of Rprtdata.lst (SettingsService::backupOption); 1 when the file
    // cannot be read.
    int backupOption(std::string_view routine);
    // Deletes the comment files of earlier versions ("*.cmt") from the program folder.
    void deleteOldCommentFiles(std::string_view routine);

    // `progress` is given each line to show while copying.
    using Progress = std::function<void(const std::string&)>;
    // Backs the company up into its sub-folder of `backupFolder`, with Rprtdata.lst there and
    // in `backupFolder` itself. False when it could not be completed: the person has been told
    // why, and which file failed.
    bool backUp(const std::filesystem::path& backupFolder, const Progress& progress, std::string_view routine);
    // When the backup in `backupFolder` was made: the time its newest file was written; none
    // when it holds nothing to restore.
    std::optional<DateTime> backupTime(const std::filesystem::path& backupFolder) const;
    // Makes the data folder hold exactly the restored files of the company's sub-folder of
    // `backupFolder` (see CompanyRestore). Returns the folder that keeps the files that were in
    // use; none, the person told, when there is nothing to restore or a file failed, and the
    // files are then as they were.
    std::optional<std::filesystem::path> restore(const std::filesystem::path& backupFolder, const Progress& progress,
                                                 std::string_view routine);
    // Puts the files back as they were when a restore was cut short, and says so.
    void undoCutShortRestore(std::string_view routine);

private:
    // The files of the company backup folder a restore copies, by name.
    std::vector<std::string> filesToRestore(const std::filesystem::path& from) const;
    void failed(std::string_view routine, const std::string& what, const std::string& file, const std::exception& e);

    Window& window_;
};

// The text of a folder as the person reads it.
std::string folderText(const std::filesystem::path& folder);

}  // namespace kestrane
