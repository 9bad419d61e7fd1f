#pragma once
// What posting a bill writes: its ledger lines, and the property record with the one-time
// items it has billed taken off.
#include <string>
#include <vector>

#include "billing/LateFee.h"
#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"

namespace kestrane {

// The ledger lines of a property's bill, in order: one for each charge of slots 1 to 6 that is
// billed (the amount in cents, the tax the row posts), dated the bill date; one for the late
// fee when its row shows a net, dated today; then the end-of-bill marker, dated the bill date,
// which keeps the billing period the bill was posted for.
std::vector<HistoryRecord> billLines(const PropertyRecord& property, const LateFee& lateFee, const Date& billDate,
                                     const Date& today, const ShortDateForm& form,
                                     const std::string& billingPeriod = {});

// The record after its bill is posted: the amounts and tax percentages of the one-time
// charges (slots 4 to 6) are 0, their descriptions stay, and a message meant for the next bill
// only is blank.
PropertyRecord withOneTimeItemsBilled(PropertyRecord property);

}  // namespace kestrane
