// The windows of the expenses subsystem.
#include "app/WindowTypes.h"
#include "expenses/ExpensesFrm.h"
#include "expenses/VendorList.h"

namespace kestrane {

void addExpenseWindows(WindowTypes& types) {
    types.add<ExpensesFrm>("ExpensesFrm");
    types.add<VendorList>("VendorList");
}

}  // namespace kestrane
