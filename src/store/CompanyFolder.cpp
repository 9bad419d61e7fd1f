/*
 * Two repairs made when a company folder is opened, each one a single call to PostingJournal or
 * the file system.
 */
#include "store/CompanyFolder.h"

#include "core/files/PostingJournal.h"
#include "core/platform/FileSystem.h"

namespace kestrane::companyFolder {

void finishCutShortPosting(DataStore& store) { PostingJournal(store).finish(); }

void createLedgerIfMissing(const DataStore& store) { fsys::createEmptyFileIfMissing(store.dataFile("History.dat")); }

}  // namespace kestrane::companyFolder
