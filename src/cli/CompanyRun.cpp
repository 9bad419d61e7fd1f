/*
 * Builds the run a command works in, in the members' declared order, so that app gets a built
 * session and ui and window gets a built app.
 */
#include "cli/CompanyRun.h"

#include <ostream>

#include "cli/CompanyChoice.h"

namespace kestrane::cli {

CompanyRun::CompanyRun(const Clock& clock, std::ostream& err)
    : session(std::filesystem::current_path(), clock), ui(err), app(session, ui), window(app, "BillsPostfrm") {
    // bringUpToDate runs only after openCompany succeeds.
    ready = openCompany(session.store, err) && bringUpToDate(session, err);
}

}  // namespace kestrane::cli
