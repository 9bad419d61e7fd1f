/*
 * Builds expense and supplier records for test data, setting only the fields a test names and
 * leaving every other field as a default-constructed record has it.
 */
#pragma once
// Expenses and suppliers for test data.
#include <string>

#include "core/records/ExpenseRecord.h"
#include "core/records/SupplierRecord.h"

namespace kestrane::test {

inline ExpenseRecord expense(const std::string& prop, const std::string& date, const std::string& text, float cost,
                             const std::string& payTo) {
    ExpenseRecord e;
    e.PropertyId = prop;
    e.ExpenseDate = date;
    e.ExpenseText = text;
    e.Cost = cost;
    e.PayTo = payTo;
    return e;
}

// The contact defaults to empty, so a test can name just the supplier.
inline SupplierRecord supplier(const std::string& name, const std::string& contact = "") {
    SupplierRecord s;
    s.SupplierName = name;
    s.Contact = contact;
    return s;
}

}  // namespace kestrane::test
