#pragma once
// What the billing screen holds: the bill shown, and what the person types or ticks beside it.
#include <string>

#include "billing/BillSheet.h"

namespace kestrane {

struct BillOnScreen {
    BillSheet sheet;          // the messages as the person left them
    std::string daysLate;     // as typed
    std::string lateTaxPct;   // as typed
    bool applyCharges = true;
};

}  // namespace kestrane
