#pragma once
// The reports' figures computed the way the first design of the reports did, for the benchmarks
// to set against the reports built by grouping in one pass: the group list built first, then for
// each group (tenant, property, description) a scan of the whole ledger or of every expense to
// gather that group's lines. Only the section totals are computed, not the text around them.
#include <string>
#include <vector>

#include "reports/ReportChoice.h"
#include "reports/ReportSources.h"
#include "reports/ReportText.h"
#include "reports/StatusReport.h"

namespace kestrane::bench {

// The section totals of a report, one text per section total in the report's order: the group,
// then the charges, receipts and expenses of its total line as its data line gives them (empty
// where the line has none): "Tenant 4|1355.71|2000.50|".
using SectionTotals = std::vector<std::string>;

SectionTotals literalReport(const reports::ReportChoice& choice, const reports::ReportSources& sources);
// The status report's balances, "<property id>|<balance>" for every property of Property.dat.
SectionTotals literalStatus(const reports::ReportSources& sources);

// The same figures read from a report as built.
SectionTotals sectionTotals(const reports::ReportText& text);
SectionTotals statusTotals(const reports::StatusReport& report);

}  // namespace kestrane::bench
