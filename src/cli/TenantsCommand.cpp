#include "cli/TenantsCommand.h"

#include <ostream>

#include "core/files/DataStore.h"
#include "core/files/PropertyFile.h"
#include "core/files/TenantFile.h"
#include "core/platform/FileError.h"
#include "core/settings/SettingsFile.h"

namespace kestrane::cli {

int printTenants(std::ostream& out, std::ostream& err) {
    DataStore store(std::filesystem::current_path());
    SettingsFile settings(store.programFile(SettingsFile::Name));
    if (!settings.exists()) {
        err << "This folder is not set up: " << SettingsFile::Name << " is missing. Run kestrane-cli init first.\n";
        return 1;
    }
    try {
        store.setDataFolder(settings.defaultCompany().value_or(SettingsFile::FirstCompany));
        TenantFile tenants(store);
        tenants.open(false);
        PropertyFile properties(store);
        properties.open(false);
        const auto all = properties.readAll();
        for (const auto& t : tenants.readAll()) {
            std::string rents;
            for (const auto& p : all)
                if (trimmed(p.TenantCode) == trimmed(t.TenantCode)) {
                    rents = trimmed(p.PropertyName);
                    break;
                }
            out << trimmed(t.TenantCode) << '\t' << trimmed(t.TenantName) << '\t' << rents << '\n';
        }
    } catch (const FileError& e) {
        err << "The tenants could not be read: " << e.description() << " (error " << e.number() << ").\n";
        return 1;
    }
    return 0;
}

}  // namespace kestrane::cli
