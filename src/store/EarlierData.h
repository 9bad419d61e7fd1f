#pragma once
// Data written by earlier versions, brought up to date when a company's folder is opened. Each
// conversion is keyed on what the folder holds, never on a version number:
// - Supplier.dat missing while expenses.dat holds expenses: the suppliers are built from the
//   expenses' pay-to names (trimmed, blank ones skipped, each kept once in order of first
//   occurrence); the data version becomes at least "6.03".
// - Property.dat of 1226-byte records: each record becomes a 1791-byte record; the data version
//   becomes at least "6.2".
// - Tenant.dat of 280-byte records: each record becomes a 995-byte record.
// A record file is judged by its length alone: whole records of the earlier length only are
// converted; whole records of the present length only are left alone; a length that fits both
// or neither is left as it is and logged.
//
// A conversion cannot be left half-done: the new contents are written, flushed, to a file of
// their own beside the old one (PropNew.dat, TenantNew.dat, SupplierNew.dat); once that file is
// whole the conversion is decided, and the version, the keeping of the old file (as
// Property.dat.1226, Tenant.dat.280) and the renaming of the new file over it follow. The next
// opening drops a new file that was not whole and finishes a decided conversion. A failure
// before the end puts the folder back as it was.
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/log/EventLog.h"

namespace kestrane::earlierData {

inline constexpr const char* Operation = "EarlierData";

struct Upgrade {
    // The files converted, as told ("Property.dat: 3 records of 1226 bytes ...").
    std::vector<std::string> converted;
    // Files left as they are, as logged.
    std::vector<std::string> refused;
    // Conversions that failed and were undone, as told.
    std::vector<std::string> failed;
    // The data version written to landlord.dat; empty when none was.
    std::string dataVersion;
};

// Finishes or drops a conversion that was cut short, then runs every conversion the company
// folder of `store` needs. Refusals and failures are written to `log`.
Upgrade bringUpToDate(DataStore& store, EventLog& log);

// Finishes or drops a conversion that was cut short, and nothing more.
void finishCutShort(DataStore& store);

// The data version as a number: the text read as a decimal number ("6.03" -> 6.03; blank -> 0).
double versionNumber(const std::string& text);

}  // namespace kestrane::earlierData
