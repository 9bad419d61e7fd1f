#pragma once
// The charges arithmetic that the charges tab shows and that billing and receipts use: a
// charge's total with its tax, and the totals of the amount, tax and total columns.
#include <vector>

namespace kestrane {

// Amount plus its tax, in whole cents not above the total plus half a cent, as a stored
// single (33.33 at 10 % is 36.66). Amounts and percentages are taken through their stored
// decimal text first.
float chargeTotal(float amount, float taxPct);

struct ChargeLine {
    double amount = 0;
    double taxPct = 0;
    double total = 0;  // the line's total as shown
};

struct ChargeColumns {
    double amounts = 0;  // the sum of the amounts
    double tax = 0;      // the sum of amount x percentage / 100
    double totals = 0;   // the sum of the lines' totals
};

ChargeColumns chargeColumns(const std::vector<ChargeLine>& lines);

}  // namespace kestrane
