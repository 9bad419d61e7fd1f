// The expenses window's printing.
#include <algorithm>
#include <iterator>

#include "expenses/ExpenseReport.h"
#include "expenses/ExpensesFrm.h"

namespace kestrane {

void ExpensesFrm::print() {
    logEntry("cmdPrint_Click");
    std::vector<ExpenseRecord> all;
    LandlordRecord landlord;
    step("cmdPrint_Click", [&] {
        all = expenses_.all();
        landlord = readLandlord();
    });
    const ExpenseFilter f = shown_;
    std::vector<ExpenseRecord> listed;
    std::copy_if(all.begin(), all.end(), std::back_inserter(listed),
                 [&](const ExpenseRecord& e) { return f.lists(e, session.dateForm); });
    printer_.forget();
    if (auto surface = printer_.open("cmdPrint_Click"))
        step("cmdPrint_Click",
             [&] { printExpenseReport(*surface, landlord, view_, session.todayText(), listed); });
}

}  // namespace kestrane
