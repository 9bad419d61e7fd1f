#pragma once
// The two passwords of a company. They are never kept in the clear: each is stored as a salted
// password hash in the reserved bytes of the configuration record, marked and with its length,
// and the record's two password fields stay blank. Reserved bytes without such a hash (the
// blanks or NULs of the earlier program) hold no password: the record's passwords are then the
// fields in the clear, as the earlier program stored them, and they move to hashes the next
// time the record is written. Hashes stored by the first builds of this program, without the
// marker, are still read.
#include <string>

#include "core/records/LandlordRecord.h"

namespace kestrane::passwords {

// Sets both passwords (each trimmed; an empty one is a valid password too).
void set(LandlordRecord& record, const std::string& level1, const std::string& level2);

// Sets one password, level 1 or 2 (trimmed), and keeps the other as stored.
void setLevel(LandlordRecord& record, int level, const std::string& password);

// Whether the typed text, trimmed, is that password; letter case counts.
bool isLevel1(const LandlordRecord& record, const std::string& typed);
bool isLevel2(const LandlordRecord& record, const std::string& typed);

// Moves passwords held in the clear to hashes; a record without them is left as it is.
void protect(LandlordRecord& record);

}  // namespace kestrane::passwords
