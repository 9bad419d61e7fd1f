/*
 * Copies a company's data files into its sub-folder of a backup folder, and restores them from
 * there. The company folder is the backup folder resolved with the store's data folder name. Both
 * directions first ask for a refusal: a missing folder, or a target that is the data folder or
 * lies within it. backUp copies each listed file that exists and records in fileAtFault_ the one
 * in hand, so a failure can name it. restore hands the work to CompanyRestore, which first keeps
 * the files in use in a folder derived from the clock and then replaces them; stop_ records
 * whether a failed replacement was undone. Errors leaving the copy bodies come out as FileError.
 */
#include "admin/BackupService.h"

#include <algorithm>
#include <system_error>

#include "admin/CompanyRestore.h"
#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/text/LetterCase.h"
#include "store/SettingsService.h"

namespace kestrane {

namespace fs = std::filesystem;

namespace {

// The path with symbolic links and "." and ".." resolved, as far as it exists.
fs::path canonicalOf(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(fs::absolute(p), ec);
    // When weakly_canonical fails, the absolute path is only normalized lexically, so in that case
    // symbolic links stay unresolved.
    return ec ? fs::absolute(p).lexically_normal() : c;
}

// Runs `f`; any error it meets comes out as FileError.
template <class F>
void asFileError(F&& f) {
    try {
        f();
    } catch (const FileError&) {
        // A FileError passes through unchanged and keeps its number. Any other std::exception
        // becomes PathFileAccessError carrying its text.
        throw;
    } catch (const std::exception& e) {
        throw FileError(err::PathFileAccessError, std::string(e.what()));
    }
}

}  // namespace

// Normalization here is lexical only, with no links resolved: "/x/./data/../bk" becomes "/x/bk".
std::string folderText(const fs::path& folder) { return folder.lexically_normal().string(); }

// This order is the order of copying and of the progress lines. Files that do not exist are
// skipped.
const std::vector<std::string>& BackupService::files() {
    static const std::vector<std::string> names = {
        "landlord.dat",   "Property.dat",     "expenses.dat",     "expcodes.dat",       "Tenant.dat",
        "History.dat",    "Global.dat",       "comments.dat",     "purchasers.dat",     "chargesdesc.dat",
        "descriptions.dat", "paytocodes.dat", "RentalComments.dat", "reminder.dat",     "Supplier.dat",
        "history.old"};
    return names;
}

bool BackupService::restored(const std::string& fileName) {
    // Case is ignored and any .dat counts, even one missing from files(). So "TENANT.DAT" and
    // "history.old" are restored, while "Posting.tmp" is not.
    return endsWithIgnoringCase(fileName, ".dat") || sameIgnoringCase(fileName, "history.old");
}

fs::path BackupService::backupFolderOf(const LandlordRecord& landlord) const {
    // The landlord's folder is trimmed first, then resolved with the program folder as its base.
    return fsys::resolve(store_.programFolder(), trimmed(landlord.DestinationBackupFolder));
}

fs::path BackupService::companyFolder(const fs::path& backupFolder) const {
    return fsys::resolve(backupFolder, store_.dataFolder());
}

bool BackupService::insideDataFolder(const fs::path& backupFolder) const {
    auto text = [](const fs::path& p) {
        std::string s = canonicalOf(p).generic_string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    const std::string data = text(store_.dataPath());
    const std::string target = text(companyFolder(backupFolder));
    // The prefix must end at a '/'. With data "/x/data", the target "/x/data2" shares the prefix
    // but continues with '2', so it is outside, while "/x/data/b" is inside.
    return target == data || (target.size() > data.size() && target.compare(0, data.size(), data) == 0 &&
                              target[data.size()] == '/');
}

void BackupService::deleteOldCommentFiles() {
    // The files are collected first and removed afterwards, because removing entries during a
    // directory_iteration leaves unspecified which entries it still visits.
    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(store_.programFolder()))
        if (entry.is_regular_file() && endsWithIgnoringCase(entry.path().filename().string(), ".cmt"))
            old.push_back(entry.path());
    for (const auto& file : old) fsys::removeFile(file);
}

template <class F>
void BackupService::copying(const std::string& file, F&& copy) {
    // This is set before the copy, so after a throw it names the file in hand. It is never
    // cleared, so after success it holds the last name.
    fileAtFault_ = file;
    asFileError(std::forward<F>(copy));
}

std::string notCopiedMessage(const std::string& notDone, const std::string& file, const std::string& why) {
    return notDone + ": " + file + " could not be copied (" + why + ").";
}

std::optional<BackupRefusal> BackupService::backupRefusal(const fs::path& backupFolder) const {
    if (!fsys::isFolder(backupFolder)) return BackupRefusal::NoFolder;
    // A backup into the data folder would copy files over themselves, or into the folder it is
    // copying.
    if (insideDataFolder(backupFolder)) return BackupRefusal::SameFolder;
    return std::nullopt;
}

void BackupService::backUp(const fs::path& backupFolder, const Progress& progress) {
    // The refusal is checked here as well, so callers that skip backupRefusal still get
    // DeviceUnavailable for a missing folder and PermissionDenied for the data folder.
    if (const auto refused = backupRefusal(backupFolder))
        throw FileError(*refused == BackupRefusal::NoFolder ? err::DeviceUnavailable : err::PermissionDenied);
    const std::string company = store_.dataFolder();
    store_.closeAll();
    const fs::path target = companyFolder(backupFolder);
    // Creating the company folder is its own step, and its text becomes the file at fault if it
    // fails.
    copying(folderText(target), [&] {
        if (!fsys::isFolder(target)) fsys::createFolder(target);
    });
    for (const std::string& name : files()) {
        const fs::path from = store_.dataFile(name);
        // A listed file that does not exist gets no progress line and no copy.
        if (!fsys::exists(from)) continue;
        progress("  Backing up  " + name + " from " + company);
        copying(name, [&] { copyChecked(from, fsys::findInFolder(target, name)); });
    }
    const fs::path settings = store_.programFile(SettingsService::Name);
    if (fsys::exists(settings)) {
        progress("  Backing up  " + std::string(SettingsService::Name) + " from " + company);
        // The settings file is copied twice: into the company folder and into the backup folder
        // itself.
        for (const fs::path& folder : {target, backupFolder})
            copying(SettingsService::Name, [&] { copyChecked(settings, fsys::findInFolder(folder, SettingsService::Name)); });
    }
    store_.closeAll();
}

std::vector<std::string> BackupService::filesToRestore(const fs::path& from) const {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code form never throws, so a missing or unreadable folder gives the names gathered
    // so far, often none. Sorting is by byte, which puts "Tenant.dat" before "comments.dat".
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && restored(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<DateTime> BackupService::backupTime(const fs::path& backupFolder) const {
    const fs::path from = companyFolder(backupFolder);
    std::vector<fs::path> files;
    for (const std::string& name : filesToRestore(from)) files.push_back(from / name);
    // With nothing restorable there is no backup time.
    if (files.empty()) return std::nullopt;
    return lastWritten(files);
}

bool BackupService::undoCutShortRestore() { return CompanyRestore(store_).undoCutShort(); }

std::optional<RestoreRefusal> BackupService::restoreRefusal(const fs::path& backupFolder) const {
    const std::vector<std::string> names = filesToRestore(companyFolder(backupFolder));
    // The refusals are checked in this order: nothing restorable, then no landlord.dat (case
    // ignored), then the same folder.
    if (names.empty()) return RestoreRefusal::NothingToRestore;
    // The data folder becomes what the backup holds; one without the configuration is no
    // company's backup.
    if (std::none_of(names.begin(), names.end(), [](const std::string& n) { return sameIgnoringCase(n, "landlord.dat"); }))
        return RestoreRefusal::NotWhole;
    if (insideDataFolder(backupFolder)) return RestoreRefusal::SameFolder;
    return std::nullopt;
}

fs::path BackupService::restore(const fs::path& backupFolder, const Progress& progress) {
    // Nothing of the data folder may go for a backup that is no whole one.
    if (const auto refused = restoreRefusal(backupFolder))
        throw FileError(*refused == RestoreRefusal::SameFolder ? err::PermissionDenied : err::FileNotFound);
    const fs::path from = companyFolder(backupFolder);
    const std::vector<std::string> names = filesToRestore(from);
    CompanyRestore restoring(store_);
    // stop_ is reset so that a failure while keeping files reports NotStarted and not a value left
    // from an earlier restore.
    kept_ = restoring.keptFolder(clock_.now());
    stop_ = RestoreStop::NotStarted;
    try {
        asFileError([&] { restoring.keepFilesInUse(kept_, progress); });
    } catch (const FileError&) {
        // When keeping fails, stop_ stays NotStarted and the store is not closed before the
        // rethrow.
        fileAtFault_ = restoring.fileAtFault();
        throw;
    }
    try {
        asFileError([&] { restoring.replaceFiles(from, names, kept_, progress); });
    } catch (const FileError&) {
        fileAtFault_ = restoring.fileAtFault();
        // CompanyRestore reports whether it undid the partial replacement, and the answer decides
        // between Undone and LeftToUndo.
        stop_ = restoring.restoreWasUndone() ? RestoreStop::Undone : RestoreStop::LeftToUndo;
        store_.closeAll();
        throw;
    }
    store_.closeAll();
    // Returns the folder that now holds the files which were in use before the restore.
    return kept_;
}

}  // namespace kestrane
