#pragma once
// The arithmetic of a bill, done on the texts it shows: every amount is shown formatted to
// cents and every sum reads the shown texts back, so that the totals add up what the bill
// shows.
#include <string>

#include "billing/BillSheet.h"
#include "core/records/PropertyRecord.h"

namespace kestrane {

namespace billmask {
inline constexpr const char* Money = "####.00";
inline constexpr const char* Balance = "#####.00";
inline constexpr const char* LateFee = "###.00";
}  // namespace billmask

// Whether an amount is billed at all: one strictly between -0.005 and 0.005 is neither shown
// nor posted.
bool billable(double amount);
// A shown amount read back as a number; a blank reads as 0.
double shownValue(const std::string& text);

// Rows 1 to 6 from charge slots 1 to 6: description, net, tax at the slot's percentage, and
// total. A row whose total is zero shows neither tax nor total.
void fillChargeRows(BillSheet& sheet, const PropertyRecord& property);
// The late-fee row for a fee and a tax rate in percent; blank when its total is zero.
BillRow lateFeeRow(double fee, double taxRatePct);
// The table totals under the rows: nets 1 to 6, taxes 1 to 7.
void fillTableTotals(BillSheet& sheet);
// The totals that make up the amount due. With charges applied, the table net total and the
// net charges are nets 1 to 7 and the summary tax is the table tax total; without, net charges
// and summary tax are "0" and the table totals stay as they are.
void fillTotals(BillSheet& sheet, bool applyCharges);

// The tax a row posts: 0 for a blank or zero tax, else its whole cents after adding 0.006,
// taken down (so a credit's -2.50 posts as -2.50).
double postedTax(const std::string& taxText);

}  // namespace kestrane
