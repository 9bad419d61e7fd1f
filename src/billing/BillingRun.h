#pragma once
// A billing run over every property without the billing screen.
#include <functional>

#include "billing/BillingService.h"
#include "core/platform/Date.h"

namespace kestrane {

// Reports the property about to be done, from 1, of `total`.
using RunProgress = std::function<void(int property, int total)>;

// "Update Ledger without Printing": the bill of every property that has a tenant is posted,
// dated `billDate`, and each one without is named in a message; then "Ledger has been Updated".
// A posting that fails stops the run, and the person is told which properties were billed.
// Returns whether every property was done.
bool updateLedgerWithoutPrinting(Window& window, const Date& billDate,
                                   const RunProgress& progress = {});

}  // namespace kestrane
