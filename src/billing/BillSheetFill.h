#pragma once
// Filling the bill sheet of one property from what the data files hold.
#include <cstddef>
#include <string>
#include <vector>

#include "billing/BillLedger.h"
#include "billing/BillSheet.h"
#include "billing/LateFee.h"
#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/LandlordRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/TenantRecord.h"

namespace kestrane {

// What the person chose for the bill on screen.
struct BillRequest {
    Date billDate;
    std::string billingPeriod;
    bool applyCharges = true;
    LateFee lateFee;  // row 7 as "Recalculate" left it; blank when there is none
};

// What a bill is made from besides its property: read afresh for each bill shown, or once for
// a run of bills.
struct BillSources {
    LandlordRecord landlord;
    std::string globalMessage;
    std::vector<TenantRecord> tenants;
    BillLedger ledger;
};

// The tenant a property names: the first tenant whose code, trimmed, is the property's tenant
// code; none when the property names none.
const TenantRecord* tenantOf(const PropertyRecord& property, const std::vector<TenantRecord>& tenants);

// The bill of `property`: heading, tenant, property, rows, balances and totals.
BillSheet makeBillSheet(const PropertyRecord& property, const BillSources& sources, const BillRequest& request,
                        const ShortDateForm& form);

// A text as its field stores it: cut or padded with blanks to `width` Windows-1252 characters.
std::string storedText(const std::string& text, std::size_t width);

}  // namespace kestrane
