/*
 * Describes the fixed layout of one 154-byte expense record. fields() passes each field's name,
 * byte offset, width and member to a visitor, so one table drives every visit over the record.
 */
#pragma once
// One expense: a record of expenses.dat, 154 bytes.
#include <string>

#include "core/records/Fields.h"

namespace kestrane {

struct ExpenseRecord {
    static constexpr std::size_t kSize = 154;

    std::string PropertyId;
    std::string ExpenseDate;  // short date form
    std::string ExpenseText;
    float Cost = 0;
    std::string PayTo;
    std::string ExpenseSpare;

    template <class V, class Self>
    static void fields(V& v, Self& r) {
        // Offsets run on without gaps: 10 + 10 + 30 + 4 + 20 + 80 bytes end exactly at kSize, 154.
        v("PropertyId", 0, 10, r.PropertyId);
        v("ExpenseDate", 10, 10, r.ExpenseDate);
        v("ExpenseText", 20, 30, r.ExpenseText);
        v("Cost", 50, 4, r.Cost);
        v("PayTo", 54, 20, r.PayTo);
        v("ExpenseSpare", 74, 80, r.ExpenseSpare);
    }
};

}  // namespace kestrane
