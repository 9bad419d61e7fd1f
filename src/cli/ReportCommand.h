#pragma once
// kestrane-cli report and status: the reports of the report screen and the status screen
// without their windows.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `report --type income|expenses|both --by tenant|property|description [--charges] [--receipts]
// [--totals-only] --from DATE --to DATE [--pdf FILE] [--csv FILE]`: the report text as the report
// screen shows it, printed to FILE, or its lines as comma-separated values.
int runReport(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);
// `status [--unpaid] [--pdf FILE] [--csv FILE]`: the status screen's lines.
int runStatus(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
