#pragma once
// Bills already in the ledger for a billing period. A bill's end-of-bill marker keeps the
// billing period it was posted for (in the line's reserved text), so that a run can tell which
// properties it would bill a second time. Markers written before they kept it name no period.
#include <map>
#include <string>

#include "core/files/LedgerFile.h"

namespace kestrane {

// Whether two billing periods are the same, whatever the blanks between their words and the
// letter case ("March  2010", "march 2010"). A blank period is the same as none.
bool sameBillingPeriod(const std::string& a, const std::string& b);

// The billing period a marker line keeps; blank when it keeps none.
std::string markerPeriod(const HistoryRecord& marker);

// The latest bill of each property (by trimmed property id) that the ledger holds for a
// billing period: the date text of its marker as stored, the latest by date.
std::map<std::string, std::string> billsOfPeriod(const LedgerFile& ledger, const std::string& billingPeriod,
                                                 const ShortDateForm& form);

// Of two marker date texts, the later one; a text that is no date counts as the earlier.
std::string laterDate(const std::string& a, const std::string& b, const ShortDateForm& form);

}  // namespace kestrane
