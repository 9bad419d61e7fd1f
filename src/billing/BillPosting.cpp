/*
 * Builds the ledger lines a bill posts and strips the billed one-time items from the record.
 * billLines runs the property through fillChargeRows to get each row's tax, then turns each
 * posting into ledger lines through makeLedgerLines, appending them in order.
 */
#include "billing/BillPosting.h"

#include "billing/BillArithmetic.h"
#include "core/files/LedgerFile.h"
#include "core/text/Numbers.h"

namespace kestrane {

std::vector<HistoryRecord> billLines(const PropertyRecord& property, const LateFee& lateFee, const Date& billDate,
                                     const Date& today, const ShortDateForm& form, const std::string& billingPeriod) {
    BillSheet sheet;
    fillChargeRows(sheet, property);
    std::vector<HistoryRecord> lines;
    auto line = [&](const Date& date, const std::string& description, double charges, double tax) {
        LedgerPosting posting;
        posting.propId = property.PropertyId;
        posting.tenantId = property.TenantCode;
        posting.date = date;
        posting.description = description;
        posting.charges = charges;
        posting.tax = tax;
        for (auto& held : makeLedgerLines(posting, form)) lines.push_back(std::move(held));
    };
    // Record slot k is row k - 1 of the sheet.
    for (std::size_t k = 1; k <= 6; ++k) {
        const double amount = singleValue(property.ChargeAmount[k]);
        if (billable(amount)) line(billDate, property.ChargeDesc[k], roundCents(amount), postedTax(sheet.rows[k - 1].tax));
    }
    if (billable(shownValue(lateFee.row.net)))
        line(today, lateFee.row.desc, roundCents(lateFee.fee), postedTax(lateFee.row.tax));
    line(billDate, ledger::BillProcessed, 0, 0);
    // The last line pushed belongs to the marker's posting, so back() takes its Filler.
    lines.back().Filler = trimmed(billingPeriod);
    return lines;
}

PropertyRecord withOneTimeItemsBilled(PropertyRecord property) {
    for (std::size_t k = 4; k <= 6; ++k) {
        property.ChargeAmount[k] = 0;
        property.ChargeTaxPct[k] = 0;
    }
    // Only message mode 1 clears the message; other modes keep it for later bills.
    if (property.MessageMode == 1) property.PropertyMessage.clear();
    return property;
}

}  // namespace kestrane
