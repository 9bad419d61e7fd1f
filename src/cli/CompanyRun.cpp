#include "cli/CompanyRun.h"

#include <ostream>

#include "store/SettingsService.h"

namespace kestrane::cli {

CompanyRun::CompanyRun(const Clock& clock, std::ostream& err)
    : session(std::filesystem::current_path(), clock), ui(err), app(session, ui), window(app, "BillsPostfrm") {
    SettingsService settings(session.store);
    if (!settings.exists()) {
        err << "This folder is not set up: " << SettingsService::Name << " is missing. Run kestrane-cli init first.\n";
        return;
    }
    session.store.setDataFolder(settings.defaultCompany().value_or(SettingsService::FirstCompany));
    ready = true;
}

}  // namespace kestrane::cli
