/*
 * Tests chargeTotal, which rounds an amount plus its tax percent to whole cents, and
 * chargeColumns, which sums the amount, tax and total columns.
 */
#include "core/money/Charges.h"

#include <gtest/gtest.h>

using namespace kestrane;

TEST(ChargesTest, ATotalIsWholeCentsNotAboveTheTotalPlusHalfACent) {
    struct Case {
        float amount, taxPct, total;
    } cases[] = {
        {100, 10, 110.0f}, {33.33f, 10, 36.66f}, {200, 0, 200.0f}, {0, 10, 0.0f}, {-25, 10, -27.5f}, {19.99f, 12.5f, 22.49f},
    };
    // 33.33 at 10% is 36.663, giving 36.66; 19.99 at 12.5% is 22.48875, giving 22.49.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(chargeTotal(c.amount, c.taxPct), c.total) << c.amount << " at " << c.taxPct;
}

TEST(ChargesTest, ColumnTotalsAddAmountsTaxAndLineTotals) {
    // Tax is summed unrounded from amount times percent, 10 + 3.333, while totals add the given
    // line totals.
    const auto c = chargeColumns({{100, 10, 110}, {33.33, 10, 36.66}, {0, 0, 0}});
    EXPECT_DOUBLE_EQ(c.amounts, 133.33);
    EXPECT_NEAR(c.tax, 13.333, 1e-9);
    EXPECT_DOUBLE_EQ(c.totals, 146.66);
}
