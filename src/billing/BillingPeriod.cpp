/*
 * Proposes a billing period. When the trimmed charge basis is exactly "Month", it gives next
 * month's name and year, with December rolling over to January of the next year. Otherwise it
 * gives today's date.
 */
#include "billing/BillingPeriod.h"

#include "core/records/Fields.h"
#include "core/text/DateText.h"

namespace kestrane {

std::string proposedBillingPeriod(const std::string& chargedBy, const Date& today) {
    if (trimmed(chargedBy) != "Month") return formatDate(today, "d-mmm-yyyy");
    const int month = today.month == 12 ? 1 : today.month + 1;
    const int year = today.month == 12 ? today.year + 1 : today.year;
    return monthName(month) + "  " + std::to_string(year);
}

}  // namespace kestrane
