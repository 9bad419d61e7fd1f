#pragma once
// The billing period proposed when a run starts.
#include <string>

#include "core/platform/Date.h"

namespace kestrane {

// Billing by the month: the English name of next month, two blanks and its year ("January  2010"
// in December 2009). Otherwise today as "5-Mar-2009".
std::string proposedBillingPeriod(const std::string& chargedBy, const Date& today);

}  // namespace kestrane
