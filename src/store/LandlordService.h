#pragma once
// landlord.dat, the company's configuration record, as every subsystem reads and writes it.
// Errors are thrown as FileError.
#include "core/files/DataStore.h"
#include "core/records/LandlordRecord.h"

namespace kestrane {

class LandlordService {
public:
    explicit LandlordService(DataStore& store) : store_(store) {}

    LandlordRecord read();
    // Passwords still held in the clear move to their hashes as the record is written.
    void write(const LandlordRecord& record);

private:
    DataStore& store_;
};

// The configuration record a program folder starts with: the sample heading lines, the program
// folder as the source of backups, its "Backup" folder as their destination, and the words
// "Property" and "Tenant".
LandlordRecord startingLandlord(const DataStore& store);

}  // namespace kestrane
