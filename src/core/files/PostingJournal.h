#pragma once
// A posting that appends ledger lines and then changes property records (a bill taking off
// the one-time charges it billed) is one change of two files. Posting.tmp, beside them, holds
// both halves before the lines are written and is removed after the records; a posting stopped
// between the two (a crash, a power cut) is finished when the folder is next opened: if the
// ledger holds the lines where they were to go, the records are written as they were to be,
// otherwise nothing was posted and Posting.tmp is dropped. A billing run posts every bill it
// makes as one such posting.
#include <cstdint>
#include <vector>

#include "core/files/DataStore.h"
#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"

namespace kestrane {

// Record `n` of Property.dat is to be `after`.
struct PropertyChange {
    int n = 0;
    PropertyRecord after;
};

class PostingJournal {
public:
    static constexpr const char* Name = "Posting.tmp";

    explicit PostingJournal(DataStore& store) : store_(store) {}

    // Writes Posting.tmp, flushed: `lines` are to be record `first` on of History.dat, and
    // record `n` of Property.dat is then to be `after`.
    void begin(int first, const std::vector<HistoryRecord>& lines, int n, const PropertyRecord& after);
    // The same for a posting that changes several records (or none).
    void begin(int first, const std::vector<HistoryRecord>& lines, const std::vector<PropertyChange>& changes);
    // The posting is whole: Posting.tmp goes.
    void end();
    // Finishes or drops a posting that was stopped half-way; true when it wrote a record.
    bool finish();

private:
    DataStore& store_;
};

}  // namespace kestrane
