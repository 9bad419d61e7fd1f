#pragma once
// Typical receipts for the printing tests: the landlord heading, a tenant with two address
// lines, and a reference longer than the 16 characters the ledger keeps.
#include <string>

#include "billing/ReceiptLayout.h"

namespace kestrane::test {

inline ReceiptForm sampleReceipt(const std::string& tenant = "Jo Tenant") {
    ReceiptForm r;
    r.landlordName = "Harbour Lets                  ";
    r.landlordAddress = "12 Quay Street, Port Town 4000";
    r.date = "05/03/2010";
    r.tenantName = tenant;
    r.tenantAddress1 = "3 Elm Road";
    r.tenantAddress2 = "Bayside 4001";
    r.amount = "1320.5";
    r.reference = "  Cheque 004417 Westpac Bank   ";
    r.paidTo = "31/03/2010";
    r.balance = "12.5";
    return r;
}

}  // namespace kestrane::test
