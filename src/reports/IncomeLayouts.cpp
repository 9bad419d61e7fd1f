#include "reports/IncomeLayouts.h"

namespace kestrane::reports {

IncomeTotals writeIncomeReport(ReportWriter& out, const ReportChoice&, const ReportSources&) {
    out.text().title = "Income Report";
    return {};
}

}  // namespace kestrane::reports
