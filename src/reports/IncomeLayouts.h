#pragma once
// The income report's text: the column heading, one heading per tenant or property, the detail
// lines, the section totals and the summary, in the six kinds the grouping and the included
// amounts choose (tenant: charges and receipts, charges, receipts; property: the same three).
#include "reports/ReportChoice.h"
#include "reports/ReportSources.h"
#include "reports/ReportText.h"

namespace kestrane::reports {

// The grand totals of an income report: the charges without tax (the summary's "Charges"
// line), the tax, and the receipts.
struct IncomeTotals {
    double charges = 0;
    double tax = 0;
    double receipts = 0;
};

// Writes the income report of `choice` over the ledger lines dated in its range (both ends
// included), grouped in one pass over the ledger, and sets the report's title and subtitle.
IncomeTotals writeIncomeReport(ReportWriter& out, const ReportChoice& choice, const ReportSources& sources);

}  // namespace kestrane::reports
