#pragma once
// Ledger lines for tests, written the way the program writes them (day-first dates).
#include <string>

#include "core/records/HistoryRecord.h"

namespace kestrane::test {

inline HistoryRecord ledgerLine(const std::string& prop, const std::string& tenant, const std::string& date,
                                const std::string& description, float charges = 0, float tax = 0, float receipts = 0,
                                const std::string& ref = "") {
    HistoryRecord r;
    r.PropId = prop;
    r.TenantId = tenant;
    r.EntryDate = date;
    r.Description = description;
    r.Charges = charges;
    r.Tax = tax;
    r.Receipts = receipts;
    r.Ref = ref;
    return r;
}

}  // namespace kestrane::test
