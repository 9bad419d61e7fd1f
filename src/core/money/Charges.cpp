#include "core/money/Charges.h"

#include <cmath>

#include "core/text/Numbers.h"

namespace kestrane {

float chargeTotal(float amount, float taxPct) {
    const double a = singleValue(amount);
    const double t = a + a * singleValue(taxPct) / 100;
    // The cents are taken on the decimal value, so that binary noise (199.99999999999997 for
    // 200) does not lose one.
    return toSingle(std::floor(roundHalfAway((t + 0.005) * 100, 9)) / 100);
}

ChargeColumns chargeColumns(const std::vector<ChargeLine>& lines) {
    ChargeColumns c;
    for (const auto& line : lines) {
        c.amounts += line.amount;
        c.tax += line.amount * line.taxPct / 100;
        c.totals += line.total;
    }
    return c;
}

}  // namespace kestrane
