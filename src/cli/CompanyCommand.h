#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace kestrane::cli {

// The companies of the program folder: `list`, `add CODE`, `use CODE` and `remove CODE`, each
// through the companies' service as the companies tab keeps them. Returns the exit status.
int runCompany(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
