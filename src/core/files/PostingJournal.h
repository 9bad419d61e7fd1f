#pragma once
// A posting that appends ledger lines and then changes a property record (a bill taking off
// the one-time charges it billed) is one change of two files. Posting.tmp, beside them, holds
// both halves before the lines are written and is removed after the record; a run stopped
// between the two (a crash, a power cut) is finished when the folder is next opened: if the
// ledger holds the lines where they were to go, the record is written as it was to be,
// otherwise nothing was posted and Posting.tmp is dropped.
#include <cstdint>
#include <vector>

#include "core/files/DataStore.h"
#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"

namespace kestrane {

class PostingJournal {
public:
    static constexpr const char* Name = "Posting.tmp";

    explicit PostingJournal(DataStore& store) : store_(store) {}

    // Writes Posting.tmp, flushed: `lines` are to be record `first` on of History.dat, and
    // record `n` of Property.dat is then to be `after`.
    void begin(int first, const std::vector<HistoryRecord>& lines, int n, const PropertyRecord& after);
    // The posting is whole: Posting.tmp goes.
    void end();
    // Finishes or drops a posting that was stopped half-way; true when it wrote the record.
    bool finish();

private:
    DataStore& store_;
};

}  // namespace kestrane
