#pragma once
// The status report: every property with its tenant and the balance of its account in the
// ledger, and the grand total, as the status screen lists it, as it is printed (the "Ledger
// Status Report", which differs from the screen in the points noted in the .cpp) and as data.
#include <string>
#include <vector>

#include "reports/ReportSources.h"
#include "reports/ReportText.h"

namespace kestrane::reports {

struct StatusLine {
    std::string text;
    int property = 0;  // the number of the property listed, from 1; 0 on the dots and total lines
    std::string tenantCode;  // trimmed; empty for a property without a tenant
    std::string tenantName;
};

struct StatusReport {
    std::vector<StatusLine> lines;  // the properties, then the dots line and the total line
    std::string total;              // the screen's total, "#######.00"
    ReportText text;                // the printout and the data lines
};

// The column heading of the screen's list.
std::string statusHeading();

// The report over `sources`: every property, or those owing money (`unpaidOnly`); `today` is
// the date the printout carries ("05-December-2009"). The paper steps only when `paper`, the
// data lines only when `data`.
StatusReport buildStatusReport(const ReportSources& sources, bool unpaidOnly, const std::string& today, bool paper,
                               bool data = true);

}  // namespace kestrane::reports
