/*
 * Does the work of a restore on the company's data folder. keepFilesInUse copies the files in use
 * into a folder in the program folder. replaceFiles then writes Restore.tmp, copies the backup in
 * and moves every other file into that folder, and undoCutShort puts the files back from it. file_
 * follows the file being handled, so a failure can name it.
 */
#include "admin/CompanyRestore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/text/LetterCase.h"

namespace kestrane {

namespace fs = std::filesystem;

namespace {

// Names match ignoring letter case, so "LANDLORD.DAT" and "landlord.dat" count as one file.
bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return sameIgnoringCase(n, name); });
}

std::vector<std::string> fileNamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Only regular files are listed. A failing read of the folder stops the loop and is thrown as
    // FileError, and the names come back sorted.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) names.push_back(it->path().filename().string());
    if (ec) throwFileError(ec, folder);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

fs::path CompanyRestore::keptFolder(const DateTime& now, std::string_view purpose) const {
    const std::string base =
        store_.companyName() + " before " + std::string(purpose) + " " + now.date.iso() + " " + hoursAndMinutes(now, '.');
    fs::path folder = store_.programFolder() / base;
    // A name already taken gets a number: the second becomes "... 14.02 (2)", then " (3)", and so
    // on.
    for (int n = 2; fsys::exists(folder); ++n) folder = store_.programFolder() / (base + " (" + std::to_string(n) + ")");
    return folder;
}

std::vector<std::string> CompanyRestore::dataFileNames() const {
    std::vector<std::string> names = fileNamesIn(store_.dataPath());
    // Restore.tmp never counts as a data file, so it is neither kept, moved aside nor deleted with
    // them.
    std::erase_if(names, [](const std::string& n) { return sameIgnoringCase(n, Journal); });
    return names;
}

void CompanyRestore::keepFilesInUse(const fs::path& kept, const Progress& progress) {
    store_.closeAll();
    fs::path partial = kept;
    // The other name is "<kept> (being copied)"; a leftover from an earlier failed attempt is
    // removed before it is made again.
    partial += " (being copied)";
    file_.clear();
    try {
        if (fsys::isFolder(partial)) fs::remove_all(partial);
        fsys::createFolder(partial);
        progress(" Copying the files in use to " + kept.filename().string());
        for (const std::string& name : dataFileNames()) {
            file_ = name;
            fsys::copyFile(store_.dataFile(name), partial / name);
        }
        file_.clear();
        fsys::renameFile(partial, kept);
    } catch (...) {
        std::error_code ec;
        fs::remove_all(partial, ec);
        throw;
    }
}

void CompanyRestore::replaceFiles(const fs::path& from, const std::vector<std::string>& names, const fs::path& kept,
                                  const Progress& progress) {
    store_.closeAll();
    file_ = Journal;
    // Restore.tmp names the folder beside the data folder that holds the files in use.
    fsys::replaceFile(store_.dataPath() / Journal, kept.filename().string() + "\n");
    try {
        for (const std::string& name : names) {
            file_ = name;
            progress("  Restoring  " + name);
            copyChecked(from / name, store_.dataFile(name));
        }
        // The listing is taken after the copies, so it includes the restored files; those are
        // skipped and only the others move into kept.
        for (const std::string& name : dataFileNames()) {
            if (holds(names, name)) continue;
            file_ = name;
            progress("  Moving aside  " + name);
            fsys::moveOver(store_.dataFile(name), kept / name);
        }
        file_ = Journal;
        fsys::removeFile(store_.dataPath() / Journal);
        file_.clear();
    } catch (...) {
        try {
            undoCutShort();
        } catch (const std::exception&) {
            // Restore.tmp stays; the next opening of the company undoes the restore.
        }
        // The error thrown on is the one that stopped the restore, not one from the undo.
        throw;
    }
}

bool CompanyRestore::restoreWasUndone() const { return !fsys::exists(store_.dataPath() / Journal); }

bool CompanyRestore::undoCutShort() {
    const fs::path journal = store_.dataPath() / Journal;
    if (!fsys::exists(journal)) return false;
    store_.closeAll();
    std::string text = fsys::readFile(journal);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const fs::path kept = store_.programFolder() / text;
    // With no folder name, or no such folder, only the journal is removed and the data files stay
    // as they are.
    if (!text.empty() && fsys::isFolder(kept)) {
        const std::vector<std::string> inUse = fileNamesIn(kept);
        for (const std::string& name : inUse) {
            const fs::path here = store_.dataFile(name);
            // Only files that are missing, or whose whole contents differ from the kept copy, are
            // written back.
            if (!fsys::exists(here) || fsys::readFile(here) != fsys::readFile(kept / name)) fsys::copyFile(kept / name, here);
        }
        // Files not among the kept ones were not there before the restore, and are deleted.
        for (const std::string& name : dataFileNames())
            if (!holds(inUse, name)) fsys::removeFile(store_.dataFile(name));
    }
    // The journal goes last, so an undo that fails part-way leaves it for another attempt.
    fsys::removeFile(journal);
    return true;
}

void copyChecked(const fs::path& from, const fs::path& to) {
    const std::string bytes = fsys::readFile(from);
    fsys::replaceFile(to, bytes);
    // Both files are read whole into memory; the read-back catches a copy written short or
    // altered.
    if (fsys::readFile(to) != bytes) throw FileError(err::DeviceIoError, "the copy differs from the original", to);
}

std::string hoursAndMinutes(const DateTime& t, char separator) {
    char text[8];
    // %02d pads each part to two digits, so 9:05 with '.' gives "09.05".
    std::snprintf(text, sizeof text, "%02d%c%02d", t.hour, separator, t.minute);
    return text;
}

DateTime lastWritten(const std::vector<fs::path>& files) {
    fs::file_time_type newest = fs::file_time_type::min();
    for (const fs::path& f : files) {
        std::error_code ec;
        const auto t = fs::last_write_time(f, ec);
        if (!ec) newest = std::max(newest, t);
    }
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(newest)));
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min,
                    local.tm_sec};
}

}  // namespace kestrane
