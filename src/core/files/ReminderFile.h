#pragma once
// reminder.dat: the reminders in list order. A delete first keeps a copy of the file as
// reminder.tmp, so that an interrupted delete loses nothing.
#include "core/files/DataFile.h"
#include "core/records/ReminderRecord.h"

namespace kestrane {

class ReminderFile : public DataFile<ReminderRecord> {
public:
    explicit ReminderFile(DataStore& store) : DataFile(store, channel::Reminder, "reminder.dat", "reminder.tmp") {}

    // Removes record n: reminder.tmp takes a copy of the file, the remaining records are
    // written beside the file and renamed over it, and reminder.tmp is removed.
    void remove(int n);
    // Replaces the file by `records` the same way.
    void rewriteKeepingCopy(const std::vector<ReminderRecord>& records);
    // At start-up: when reminder.dat is missing and reminder.tmp exists, the copy comes back.
    // Returns true when it did.
    bool recover();
};

}  // namespace kestrane
