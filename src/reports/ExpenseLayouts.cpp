#include "reports/ExpenseLayouts.h"

namespace kestrane::reports {

ExpenseTotals writeExpensesReport(ReportWriter& out, const ReportChoice&, const ReportSources&, bool) {
    out.text().title = "Expenses Report";
    return {};
}

void writeIncomeExpensesSummary(ReportWriter&, const ReportSources&, double, double) {}

}  // namespace kestrane::reports
