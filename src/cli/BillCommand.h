#pragma once
// kestrane-cli bill: a billing run without windows.
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CompanyRun.h"
#include "cli/Options.h"
#include "core/platform/Clock.h"

namespace kestrane::cli {

// The run object's old name, for the commands not moved to CompanyRun yet.

// `bill --mode update|print-all [--pdf FILE] [--post|--no-post] [--period TEXT] [--bill-date DATE]
// [--again]`: without a period, the one the selection window proposes; properties billed for it
// already are billed again only with --again. Print-all prints every bill with a tenant into one
// PDF, in property order, and posts them too with --post. Returns the exit status.
int runBill(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
