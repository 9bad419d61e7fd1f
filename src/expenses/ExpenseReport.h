#pragma once
// The printed list of expenses: the company's name, the view's title with today's date, the
// listed expenses and their total.
#include <string>
#include <vector>

#include "core/records/ExpenseRecord.h"
#include "core/records/LandlordRecord.h"
#include "expenses/ExpenseService.h"
#include "print/PrintSurface.h"

namespace kestrane {

// Prints the document and ends it. The columns are headed as the list heads them (with the
// landlord's word for a property), on every page the list runs over.
void printExpenseReport(print::PrintSurface& s, const LandlordRecord& landlord, ExpenseView view,
                        const std::string& today, const std::vector<ExpenseRecord>& listed);

}  // namespace kestrane
