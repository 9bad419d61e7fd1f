#pragma once
// What opening a company's folder puts right before its records are read. Errors are thrown as
// FileError.
#include "core/files/DataStore.h"

namespace kestrane::companyFolder {

// Finishes, or drops, a posting of a bill that a crash cut short (see PostingJournal).
void finishCutShortPosting(DataStore& store);
// Makes an empty ledger History.dat when the folder has none.
void createLedgerIfMissing(const DataStore& store);

}  // namespace kestrane::companyFolder
