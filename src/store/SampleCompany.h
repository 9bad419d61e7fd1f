#pragma once
// The sample company: a dozen properties (houses, flats, a shop, a garage) with their tenants,
// rents, permanent and one-time charges with tax, both late-fee rules and lease dates, and a
// few months of ledger lines, receipts, expenses, suppliers, reminders and comments. It is
// made from readable source data (samples/company.json, compiled in) and dated from the day it
// is made, in the computer's short date form, so that every window and report shows something
// current at once. Errors are thrown as FileError.
#include "core/files/DataStore.h"
#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"

namespace kestrane::sample {

// The code of the company the sample goes into when the company in use holds data of its own.
inline constexpr const char* CompanyCode = "Sample";

// Writes the sample's files into the store's data folder, each written afresh. The company's
// configuration (landlord.dat) is left as it is.
void writeCompany(DataStore& store, const Date& today, const ShortDateForm& form);

// Whether the company holds properties, tenants or ledger lines that the sample would replace.
bool holdsData(const DataStore& store);

}  // namespace kestrane::sample
