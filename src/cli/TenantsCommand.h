#pragma once
#include <iosfwd>

namespace kestrane::cli {

// One line per tenant of the current company, in file order: the code, the name and the name
// of the property the tenant rents, separated by tabs. Returns the exit status.
int printTenants(std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
