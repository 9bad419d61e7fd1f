/*
 * Keeps the --company code for the whole command line and uses it to point a data store at a
 * company folder. This happens only after checking that the program folder holds its settings
 * file. The file also reports each conversion of earlier data.
 */
#include "cli/CompanyChoice.h"

#include <ostream>

#include "store/CompanyService.h"
#include "store/EarlierData.h"
#include "store/SettingsService.h"

namespace kestrane::cli {

namespace {
// A function-local static, created on first use and shared by every caller of the two accessors
// below.
std::string& chosen() {
    static std::string code;
    return code;
}
}  // namespace

void setCompanyOption(const std::string& code) { chosen() = code; }
const std::string& companyOption() { return chosen(); }

bool folderSetUp(const DataStore& store, std::ostream& err) {
    if (SettingsService(store).exists()) return true;
    err << "This folder is not set up: " << SettingsService::Name << " is missing. Run kestrane-cli init first.\n";
    return false;
}

std::string notListed(const std::string& code) {
    return "There is no company " + code + ": kestrane-cli company list shows the companies.";
}

bool openCompany(DataStore& store, std::ostream& err) {
    if (!folderSetUp(store, err)) return false;
    if (companyOption().empty()) {
        // With no --company, the settings' default company is passed straight to setDataFolder, or
        // FirstCompany when none is set; the list is not consulted.
        store.setDataFolder(SettingsService(store).defaultCompany().value_or(SettingsService::FirstCompany));
        return true;
    }
    // The code as the list holds it, not as typed, is turned into the folder.
    const auto code = CompanyService(store).listed(companyOption());
    if (!code) {
        err << notListed(companyOption()) << '\n';
        return false;
    }
    store.setDataFolder(companies::folderOf(*code));
    return true;
}

bool bringUpToDate(Session& session, std::ostream& err) {
    const auto done = earlierData::bringUpToDate(session.store, session.log);
    // Conversions that ran are written before failures; any failure makes the result false.
    for (const auto& text : done.converted) err << text << '\n';
    for (const auto& text : done.failed) err << text << '\n';
    return done.failed.empty();
}

}  // namespace kestrane::cli
