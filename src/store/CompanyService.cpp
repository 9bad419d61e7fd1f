/*
 * Keeps the list of company folders and the default company in the program's settings file, and
 * makes or unlists companies. Each change reads the settings lines afresh with lines(), edits them
 * in memory and writes them back with one writeLines call. add makes the folder, fills it with a
 * landlord record and empty property and tenant files, lists it and makes it the default; if any
 * of that throws, the folder is removed again, and only after success does the store switch to it.
 */
#include "store/CompanyService.h"

#include <algorithm>

#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/text/LetterCase.h"
#include "store/LandlordService.h"

namespace kestrane {

namespace fs = std::filesystem;

CompanyService::CompanyService(DataStore& store)
    : store_(store), settings_(store.programFile(SettingsFile::Name)) {}

std::array<std::string, companies::MaxCompanies> CompanyService::places() const { return companies::places(lines()); }

std::vector<std::string> CompanyService::codes() const {
    std::vector<std::string> result;
    for (const auto& folder : companies::entries(lines())) result.push_back(companies::codeOf(folder));
    return result;
}

std::optional<std::string> CompanyService::current() const {
    const auto folder = settings_.defaultCompany();
    if (!folder) return std::nullopt;
    return companies::codeOf(*folder);
}

std::optional<std::string> CompanyService::listed(const std::string& code) const {
    // Matching ignores case and gives back the listed spelling, so "shop2" finds "Shop2".
    for (const auto& listedCode : codes())
        if (sameIgnoringCase(listedCode, code)) return listedCode;
    return std::nullopt;
}

void CompanyService::choose(const std::string& code) {
    // Writes the default without checking that the code is listed.
    settings_.replace(SettingsFile::DefaultCompanyKey, companies::folderOf(code));
}

CompanyService::AddOutcome CompanyService::add(const std::string& code) {
    if (auto problem = companies::codeProblem(code)) return {Added::Refused, *problem};
    auto settingsLines = lines();
    const auto listedCompanies = companies::entries(settingsLines);
    // Checked before anything is created, so a full list leaves the disk untouched.
    if (listedCompanies.size() >= static_cast<std::size_t>(companies::MaxCompanies)) return {Added::Full, TooMany};
    const fs::path program = store_.programFolder();
    // The files of a folder are found whatever the letter case of its name, so "shop2" would
    // open the folder Shop2: any folder or file of the name, or a listed company, is in use.
    if (listed(code) || fsys::exists(fsys::findInFolder(program, code))) return {Added::FolderInUse, FolderInUse};

    const fs::path folder = program / code;
    try {
        fsys::createFolder(folder);
    } catch (const FileError&) {
        // Nothing was created, so there is nothing to remove.
        return {Added::FolderInUse, FolderInUse};
    }
    AddOutcome outcome;
    try {
        // A new company copies the first listed company's landlord record when it exists;
        // otherwise a starting record is written through a store pointed at the new folder,
        // leaving store_ unchanged until the end.
        const fs::path firstLandlord =
            listedCompanies.empty() ? fs::path() : fsys::resolve(program, listedCompanies.front() + "landlord.dat");
        if (!firstLandlord.empty() && fsys::exists(firstLandlord)) {
            fsys::copyFile(firstLandlord, folder / "landlord.dat");
            outcome.landlordCopied = true;
        } else {
            DataStore fresh(program);
            fresh.setDataFolder(companies::folderOf(code));
            LandlordService(fresh).write(startingLandlord(fresh));
        }
        fsys::createEmptyFileIfMissing(folder / "Property.dat");
        fsys::createEmptyFileIfMissing(folder / "Tenant.dat");
        settingsLines = companies::withAdded(std::move(settingsLines), companies::folderOf(code));
        // Only an existing default-company line is replaced; settings without one get none.
        for (auto& line : settingsLines)
            if (lineHasKey(line, SettingsFile::DefaultCompanyKey))
                line = std::string(SettingsFile::DefaultCompanyKey) + companies::folderOf(code);
        settings_.writeLines(settingsLines);
    } catch (...) {
        // Any failure removes the new folder and all in it, ignoring errors from the removal, and
        // rethrows.
        std::error_code ec;
        fs::remove_all(folder, ec);
        throw;
    }
    store_.setDataFolder(companies::folderOf(code));
    return outcome;
}

CompanyService::Removed CompanyService::remove(const std::string& code) {
    auto settingsLines = lines();
    auto list = companies::entries(settingsLines);
    const auto found = std::find_if(list.begin(), list.end(), [&](const std::string& folder) {
        return sameIgnoringCase(companies::codeOf(folder), code);
    });
    if (found == list.end()) return Removed::NotListed;
    // The last listed company is never removed.
    if (list.size() == 1) return Removed::LastOne;
    const std::string removed = *found;
    list.erase(found);
    settingsLines = companies::withEntries(std::move(settingsLines), list);
    const auto inUse = settings_.defaultCompany();
    // A missing default counts as the removed one, so the default moves to the first company left;
    // the folder itself stays on disk.
    const bool wasInUse = !inUse || sameIgnoringCase(*inUse, removed);
    if (wasInUse)
        for (auto& line : settingsLines)
            if (lineHasKey(line, SettingsFile::DefaultCompanyKey))
                line = std::string(SettingsFile::DefaultCompanyKey) + list.front();
    settings_.writeLines(settingsLines);
    return Removed::Done;
}

}  // namespace kestrane
