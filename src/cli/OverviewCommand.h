#pragma once
// kestrane-cli overview: the month at a glance without its window.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `overview [--month YYYY-MM] [--json]`: what was billed, received and spent in the month (the
// month of today unless named), what is owing at its end, the vacant properties, the twelve
// months up to it, the year so far against the year before and who is behind.
int runOverview(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
