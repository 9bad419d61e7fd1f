#pragma once
// A billing run over every property without the billing screen.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "billing/BillingService.h"
#include "core/platform/Date.h"

namespace kestrane {

// Reports the property about to be done, from 1, of `total`.
using RunProgress = std::function<void(int property, int total)>;

// "N properties were already billed for <period> (last on <date>).", for properties found by
// BillingService::alreadyBilled.
std::string alreadyBilledText(const AlreadyBilled& billed, const std::string& billingPeriod);

// Before a run posts: when properties were billed for the billing period already, the person is
// asked once whether to bill them again (No by default). Returns the property numbers the run
// leaves out: those, after a No; none otherwise.
std::set<int> leftOutAsBilled(Window& window, const std::string& billingPeriod, std::string_view routine);

// "Update Ledger without Printing": the bill of every property that has a tenant is posted,
// dated `billDate`, for `billingPeriod` (a property billed for it already only when the person
// says so), and each one without a tenant is named in a message; then "Ledger has been
// Updated". A posting that fails stops the run, and the person is told which properties were
// billed. Returns whether every property was done.
bool updateLedgerWithoutPrinting(Window& window, const Date& billDate, const std::string& billingPeriod,
                                 const RunProgress& progress = {});

}  // namespace kestrane
