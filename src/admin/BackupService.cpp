#include "admin/BackupService.h"

#include <algorithm>
#include <system_error>

#include "admin/CompanyRestore.h"
#include "core/platform/FileSystem.h"
#include "core/text/LetterCase.h"
#include "store/SettingsService.h"

namespace kestrane {

namespace fs = std::filesystem;

namespace {

std::string describe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const FileError*>(&e)) return f->description();
    return e.what();
}

// The path with symbolic links and "." and ".." resolved, as far as it exists.
fs::path canonicalOf(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(fs::absolute(p), ec);
    return ec ? fs::absolute(p).lexically_normal() : c;
}

}  // namespace

std::string folderText(const fs::path& folder) { return folder.lexically_normal().string(); }

const std::vector<std::string>& BackupService::files() {
    static const std::vector<std::string> names = {
        "landlord.dat",   "Property.dat",     "expenses.dat",     "expcodes.dat",       "Tenant.dat",
        "History.dat",    "Global.dat",       "comments.dat",     "purchasers.dat",     "chargesdesc.dat",
        "descriptions.dat", "paytocodes.dat", "RentalComments.dat", "reminder.dat",     "Supplier.dat",
        "history.old"};
    return names;
}

bool BackupService::restored(const std::string& fileName) {
    return endsWithIgnoringCase(fileName, ".dat") || sameIgnoringCase(fileName, "history.old");
}

fs::path BackupService::backupFolderOf(const LandlordRecord& landlord) const {
    return fsys::resolve(window_.session.store.programFolder(), trimmed(landlord.DestinationBackupFolder));
}

fs::path BackupService::companyFolder(const fs::path& backupFolder) const {
    return fsys::resolve(backupFolder, window_.session.store.dataFolder());
}

bool BackupService::insideDataFolder(const fs::path& backupFolder) const {
    auto text = [](const fs::path& p) {
        std::string s = canonicalOf(p).generic_string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    const std::string data = text(window_.session.store.dataPath());
    const std::string target = text(companyFolder(backupFolder));
    return target == data || (target.size() > data.size() && target.compare(0, data.size(), data) == 0 &&
                              target[data.size()] == '/');
}

int BackupService::backupOption(std::string_view routine) {
    int option = 1;
    window_.step(routine, [&] { option = SettingsService(window_.session.store).backupOption(); });
    return option;
}

void BackupService::deleteOldCommentFiles(std::string_view routine) {
    window_.step(routine, [&] {
        std::vector<fs::path> old;
        for (const auto& entry : fs::directory_iterator(window_.session.store.programFolder()))
            if (entry.is_regular_file() && endsWithIgnoringCase(entry.path().filename().string(), ".cmt"))
                old.push_back(entry.path());
        for (const auto& file : old) fsys::removeFile(file);
    });
}

void BackupService::failed(std::string_view routine, const std::string& what, const std::string& file,
                           const std::exception& e) {
    if (const auto* f = dynamic_cast<const FileError*>(&e)) window_.session.log.error(window_.operation(routine), *f);
    else window_.session.log.error(window_.operation(routine), err::PathFileAccessError, e.what());
    window_.tell(what + ": " + file + " could not be copied (" + describe(e) + ").", forms::MsgButtons::OK,
                 forms::MsgIcon::Critical);
}

bool BackupService::backUp(const fs::path& backupFolder, const Progress& progress, std::string_view routine) {
    DataStore& store = window_.session.store;
    const std::string company = store.dataFolder();
    if (!fsys::isFolder(backupFolder)) {
        window_.session.log.error(window_.operation(routine), err::DeviceUnavailable,
                                  errorDescription(err::DeviceUnavailable));
        window_.tell(backup::NoBackupFolder);
        return false;
    }
    // Refused before anything is copied: a backup into the data folder would copy files
    // over themselves, or into the folder it is copying.
    if (insideDataFolder(backupFolder)) {
        window_.session.log.error(window_.operation(routine), err::PermissionDenied,
                                  errorDescription(err::PermissionDenied));
        window_.tell(backup::SameFolder);
        return false;
    }
    store.closeAll();
    const fs::path target = companyFolder(backupFolder);
    const std::string notDone = "The backup of " + company + " could not be completed";
    try {
        if (!fsys::isFolder(target)) fsys::createFolder(target);
    } catch (const std::exception& e) {
        failed(routine, notDone, folderText(target), e);
        return false;
    }
    for (const std::string& name : files()) {
        const fs::path from = store.dataFile(name);
        if (!fsys::exists(from)) continue;
        progress("  Backing up  " + name + " from " + company);
        try {
            copyChecked(from, fsys::findInFolder(target, name));
        } catch (const std::exception& e) {
            failed(routine, notDone, name, e);
            return false;
        }
    }
    const fs::path settings = store.programFile(SettingsService::Name);
    if (fsys::exists(settings)) {
        progress("  Backing up  " + std::string(SettingsService::Name) + " from " + company);
        for (const fs::path& folder : {target, backupFolder}) {
            try {
                copyChecked(settings, fsys::findInFolder(folder, SettingsService::Name));
            } catch (const std::exception& e) {
                failed(routine, notDone, SettingsService::Name, e);
                return false;
            }
        }
    }
    store.closeAll();
    return true;
}

std::vector<std::string> BackupService::filesToRestore(const fs::path& from) const {
    std::vector<std::string> names;
    std::error_code ec;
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
    if (files.empty()) return std::nullopt;
    return lastWritten(files);
}

void BackupService::undoCutShortRestore(std::string_view routine) {
    bool undone = false;
    window_.step(routine, [&] { undone = CompanyRestore(window_.session.store).undoCutShort(); });
    if (undone)
        window_.tell("A restore of " + window_.session.store.dataFolder() +
                         " was cut short; the company's files have been put back as they were before it.",
                     forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
}

std::optional<fs::path> BackupService::restore(const fs::path& backupFolder, const Progress& progress,
                                               std::string_view routine) {
    DataStore& store = window_.session.store;
    const std::string company = store.dataFolder();
    const fs::path from = companyFolder(backupFolder);
    const std::vector<std::string> names = filesToRestore(from);
    if (names.empty()) {
        window_.tell("There is no backup of " + company + " in " + folderText(backupFolder) + ": nothing was restored.",
                     forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return std::nullopt;
    }
    // The data folder becomes what the backup holds; one without the configuration is no
    // company's backup.
    if (std::none_of(names.begin(), names.end(), [](const std::string& n) { return sameIgnoringCase(n, "landlord.dat"); })) {
        window_.tell("The backup of " + company + " in " + folderText(backupFolder) +
                         " holds no landlord.dat: it is not a whole backup, and nothing was restored.",
                     forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return std::nullopt;
    }
    if (insideDataFolder(backupFolder)) {
        window_.tell(backup::SameFolder);
        return std::nullopt;
    }
    undoCutShortRestore(routine);
    CompanyRestore restoring(store);
    const fs::path kept = restoring.keptFolder(window_.session.clock.now());
    try {
        restoring.keepFilesInUse(kept, progress);
    } catch (const std::exception& e) {
        failed(routine,
               "The restore of " + company + " was not started, and nothing was changed: the files in use could not be "
               "copied to " + folderText(kept),
               restoring.fileAtFault(), e);
        return std::nullopt;
    }
    try {
        restoring.replaceFiles(from, names, kept, progress);
    } catch (const std::exception& e) {
        failed(routine,
               "The restore of " + company + " stopped, and " +
                   (restoring.restoreWasUndone()
                        ? std::string("the company's files are as they were")
                        : "the company's files are put back as they were when Kestrane next opens it"),
               restoring.fileAtFault(), e);
        store.closeAll();
        return std::nullopt;
    }
    store.closeAll();
    return kept;
}

}  // namespace kestrane
