/*
 * Computes a property's late fee from the days late and the tax rate as typed. An empty LateFee is
 * returned whenever the fee row comes out blank.
 */
#include "billing/LateFee.h"

#include <algorithm>
#include <cmath>

#include "billing/BillArithmetic.h"
#include "core/text/Numbers.h"

namespace kestrane {

bool periodicLateFee(const PropertyRecord& property) { return !isBlank(property.LateFeeEveryDays); }

std::optional<LateFee> computeLateFee(const PropertyRecord& property, const std::string& daysLate,
                                      const std::string& taxRatePct) {
    const double amount = val(property.LateFeeAmount);
    double fee = amount;
    if (periodicLateFee(property)) {
        const double everyDays = val(property.LateFeeEveryDays);
        if (everyDays == 0) return std::nullopt;
        // Fewer days than one period give no fee; so do days typed below zero.
        fee = std::max(0.0, std::floor(val(daysLate) / everyDays)) * amount;
    }
    LateFee out{fee, lateFeeRow(fee, val(taxRatePct))};
    if (out.row.desc.empty()) return LateFee{};
    return out;
}

}  // namespace kestrane
