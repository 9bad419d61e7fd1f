#pragma once
// The printed list of expenses: the company's name, the view's title with today's date, the
// listed expenses and their total.
#include <string>
#include <vector>

#include "core/records/ExpenseRecord.h"
#include "expenses/ExpenseService.h"
#include "print/PrintSurface.h"

namespace kestrane {

// Prints the document and ends it.
void printExpenseReport(print::PrintSurface& s, const std::string& headingName, ExpenseView view,
                        const std::string& today, const std::vector<ExpenseRecord>& listed);

}  // namespace kestrane
