#pragma once
// kestrane-cli bill-sheet: the bill of one property as the billing screen shows it.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `bill-sheet --property N [--bill-date DATE] [--days-late N [--late-tax PCT]]
// [--no-apply-charges]`: one JSON object of texts. Returns the exit status.
int printBillSheet(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
