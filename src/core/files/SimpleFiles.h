#pragma once
// The record files whose operations are the common ones.
#include "core/files/DataFile.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/LandlordRecord.h"
#include "core/records/SupplierRecord.h"
#include "core/security/Passwords.h"

namespace kestrane {

// landlord.dat: the configuration, record 1 only.
class LandlordFile : public DataFile<LandlordRecord> {
public:
    explicit LandlordFile(DataStore& store) : DataFile(store, channel::Landlord, "landlord.dat", "landlord.tmp") {}
    LandlordRecord read() {
        openIfClosed();
        return DataFile::read(1);
    }
    // Passwords still held in the clear move to their hashes as the record is written.
    void write(const LandlordRecord& record) {
        openIfClosed();
        LandlordRecord protectedRecord = record;
        passwords::protect(protectedRecord);
        DataFile::write(1, protectedRecord);
    }
};

// expenses.dat.
class ExpenseFile : public DataFile<ExpenseRecord> {
public:
    explicit ExpenseFile(DataStore& store) : DataFile(store, channel::Expenses, "expenses.dat", "TmpExpenses.dat") {}
};

// Supplier.dat.
class SupplierFile : public DataFile<SupplierRecord> {
public:
    explicit SupplierFile(DataStore& store) : DataFile(store, channel::Supplier, "Supplier.dat", "Supplier.tmp") {}
    int findByName(const std::string& name) { return findFirstBy(&SupplierRecord::SupplierName, name); }
};

}  // namespace kestrane
