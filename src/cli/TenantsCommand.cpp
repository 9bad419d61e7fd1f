/*
 * Lists each tenant of the company opened in the current folder, in the tenant file's order. Each
 * tenant is paired with the first property whose tenant code matches it. A tenant renting nothing
 * gets an empty third column.
 */
#include "cli/TenantsCommand.h"

#include <ostream>

#include "cli/CompanyChoice.h"
#include "core/files/DataStore.h"
#include "core/platform/FileError.h"
#include "store/PropertyService.h"
#include "store/TenantService.h"

namespace kestrane::cli {

int printTenants(std::ostream& out, std::ostream& err) {
    DataStore store(std::filesystem::current_path());
    try {
        if (!openCompany(store, err)) return 1;
        const auto tenants = TenantService(store).existing();
        const auto all = PropertyService(store).existing();
        for (const auto& t : tenants) {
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
