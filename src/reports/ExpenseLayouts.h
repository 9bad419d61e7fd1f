#pragma once
// The expenses report's text in its four forms (by property or by description, each in detail
// or with totals only), and the summary that closes the combined income and expenses report.
#include <string>
#include <vector>

#include "reports/ReportChoice.h"
#include "reports/ReportSources.h"
#include "reports/ReportText.h"

namespace kestrane::reports {

struct ExpenseTotals {
    double total = 0;  // the grand total of the expenses reported
    // The lines of DescTotals.lst when the form writes that file (by description, and by
    // property with totals only); nothing is written otherwise.
    bool writesDescTotals = false;
    std::vector<std::string> descTotals;
};

// Writes the expenses of `choice`'s range in the form its grouping and totals choose, and sets
// the report's title and subtitle. Without `grandTotal` the "Total Expenses" line is left out
// (the combined report closes with its summary instead).
ExpenseTotals writeExpensesReport(ReportWriter& out, const ReportChoice& choice, const ReportSources& sources,
                                  bool grandTotal);

// The summary of the combined report: receipts, expenses and the income over expenditure.
void writeIncomeExpensesSummary(ReportWriter& out, const ReportSources& sources, double receipts, double expenses);

}  // namespace kestrane::reports
