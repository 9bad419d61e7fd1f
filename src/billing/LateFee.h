#pragma once
// The late fee that a bill may carry as its row 7: under the periodic rule the fee for every
// whole period of days late, under the due-day rule the fee once.
#include <optional>
#include <string>

#include "billing/BillSheet.h"
#include "core/records/PropertyRecord.h"

namespace kestrane {

struct LateFee {
    double fee = 0;  // as computed, before it is shown or posted in cents; 0 when there is none
    BillRow row;     // row 7 of the bill; blank when there is no fee
};

// Whether the property's late fee follows the periodic rule (its days per period are filled
// in) rather than the due-day rule.
bool periodicLateFee(const PropertyRecord& property);
// The late fee for the days late and the tax rate in percent, as typed. Nothing when the
// periodic rule's days per period read as 0: there is no fee to compute.
std::optional<LateFee> computeLateFee(const PropertyRecord& property, const std::string& daysLate,
                                      const std::string& taxRatePct);

}  // namespace kestrane
