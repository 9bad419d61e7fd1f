/*
 * Does a bill's arithmetic on its shown texts: each amount is formatted to cents, then read back
 * with shownValue before it is summed, so the totals match what is printed.
 */
#include "billing/BillArithmetic.h"

#include <cmath>

#include "core/text/Numbers.h"

namespace kestrane {

// For example, 0.004 is not billed, while 0.005 and -0.005 are.
bool billable(double amount) { return amount <= -0.005 || amount >= 0.005; }

double shownValue(const std::string& text) { return val(text); }

namespace {

// Tax and total of a row whose net is set; both blank when the total is zero.
void fillTaxAndTotal(BillRow& row, double taxPct) {
    // The tax is worked from the shown net, not the raw amount.
    row.tax = formatNumber(shownValue(row.net) * taxPct / 100, billmask::Money);
    row.total = formatNumber(shownValue(row.net) + shownValue(row.tax), billmask::Money);
    // A row with no net gets a zero total here and so shows blank tax and total.
    if (shownValue(row.total) == 0) {
        row.tax.clear();
        row.total.clear();
    }
}

}  // namespace

void fillChargeRows(BillSheet& sheet, const PropertyRecord& property) {
    // The record's charge slots run from 1 to 6, while the sheet's rows run from 0 to 5.
    for (std::size_t k = 1; k <= 6; ++k) {
        BillRow& row = sheet.rows[k - 1];
        // Clearing the row first stops text left from an earlier property from staying on the
        // bill.
        row = {};
        const double amount = singleValue(property.ChargeAmount[k]);
        if (billable(amount)) {
            row.desc = trimmed(property.ChargeDesc[k]);
            row.net = formatNumber(amount, billmask::Money);
        }
        fillTaxAndTotal(row, singleValue(property.ChargeTaxPct[k]));
    }
}

BillRow lateFeeRow(double fee, double taxRatePct) {
    BillRow row{"Late Fee", formatNumber(fee, billmask::LateFee), formatNumber(taxRatePct * fee / 100, billmask::Money), {}};
    row.total = formatNumber(fee + shownValue(row.tax), billmask::Money);
    // An empty row is returned, so a zero fee shows no description either.
    if (shownValue(row.total) == 0) return {};
    return row;
}

void fillTableTotals(BillSheet& sheet) {
    double nets = 0;
    double taxes = 0;
    for (std::size_t k = 0; k < BillSheet::Rows; ++k) {
        // Only rows 1 to 6 count toward the nets here, but the taxes of all the rows are added.
        if (k < 6) nets += shownValue(sheet.rows[k].net);
        taxes += shownValue(sheet.rows[k].tax);
    }
    sheet.tableNetTotal = formatNumber(nets, billmask::Money);
    sheet.tableTaxTotal = formatNumber(taxes, billmask::Money);
}

void fillTotals(BillSheet& sheet, bool applyCharges) {
    if (applyCharges) {
        double nets = 0;
        // This replaces the table net total from fillTableTotals with the nets of every row.
        for (const auto& row : sheet.rows) nets += shownValue(row.net);
        sheet.tableNetTotal = formatNumber(nets, billmask::Money);
        sheet.netCharges = sheet.tableNetTotal;
        sheet.summaryTax = sheet.tableTaxTotal;
    } else {
        sheet.netCharges = "0";
        sheet.summaryTax = "0";
    }
    // For example, 100 + 10 + 20 - 30 gives 100.00 due.
    sheet.amountDue = formatNumber(shownValue(sheet.netCharges) + shownValue(sheet.summaryTax) +
                                       shownValue(sheet.previousBalance) - shownValue(sheet.sincePaid),
                                   billmask::Money);
}

double postedTax(const std::string& taxText) {
    const double tax = shownValue(taxText);
    // Example: -2.50 becomes -2.494, then -249.4, floored to -250, which gives -2.50; 2.50 becomes
    // 2.506, then 250.6, floored to 250.
    if (tax == 0) return 0;
    // The shown tax is whole cents, so tax + 0.006 lies well inside a cent and the floor is
    // safe from binary noise.
    return std::floor((tax + 0.006) * 100) / 100;
}

}  // namespace kestrane
