// The expenses window's printing: the listed expenses, printed or previewed.
#include <algorithm>
#include <iterator>

#include "expenses/ExpenseReport.h"
#include "expenses/ExpensesFrm.h"

namespace kestrane {

// Reads every expense and the landlord inside step(routine, ...), then keeps only those that the
// last listing's filter (shown_) lists, so the report matches what the list shows, not the filter
// boxes as typed.
print::Drawing ExpensesFrm::report(std::string_view routine) {
    std::vector<ExpenseRecord> all;
    LandlordRecord landlord;
    step(routine, [&] {
        all = expenses_.all();
        landlord = readLandlord();
    });
    const ExpenseFilter f = shown_;
    std::vector<ExpenseRecord> listed;
    std::copy_if(all.begin(), all.end(), std::back_inserter(listed),
                 [&](const ExpenseRecord& e) { return f.lists(e, session.dateForm); });
    // The drawing captures its own copies of the view, today's text and the listed expenses, so it
    // can be drawn later without reading the store again.
    return [landlord, view = view_, today = session.todayText(),
            listed = std::move(listed)](print::PrintSurface& surface) {
        printExpenseReport(surface, landlord, view, today, listed);
    };
}

void ExpensesFrm::print() {
    logEntry("cmdPrint_Click");
    const print::Drawing draw = report("cmdPrint_Click");
    printer_.forget();
    printer_.print("cmdPrint_Click", draw);
}

void ExpensesFrm::preview() {
    logEntry("cmdPreview_Click");
    printer_.preview("cmdPreview_Click", report("cmdPreview_Click"));
}

}  // namespace kestrane
