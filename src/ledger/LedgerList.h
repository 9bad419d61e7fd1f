#pragma once
// The ledger as the ledger screen lists it: one text line per listed ledger line, with the
// running balance after it, and the totals line under them. The same lines are printed by the
// ledger report and by the command line.
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/HistoryRecord.h"

namespace kestrane {

namespace ledger {
inline const std::string All = "All";
}

// Which lines are listed: those of one property (or "All"), within a period or not.
struct LedgerFilter {
    std::string property = ledger::All;
    struct Period {
        Date from;
        Date to;
    };
    std::optional<Period> period;

    bool allProperties() const { return property == ledger::All; }
    // A line whose date cannot be read lies outside every period.
    bool lists(const HistoryRecord& line, const ShortDateForm& form) const;
};

// The ledger list has a tax column of 10 characters, the archive view's has 9.
enum class LedgerColumns { Ledger, Archive };

// A listed line and the number of the record it shows, so that what acts on the chosen line
// acts on that record whatever the filter.
struct ListedLine {
    int record = 0;
    std::string text;
};

// The running balance and the totals over the lines listed so far.
class LedgerLister {
public:
    explicit LedgerLister(LedgerColumns columns = LedgerColumns::Ledger) : columns_(columns) {}

    // The text of `line` listed next, with the running balance after it.
    std::string add(const HistoryRecord& line);
    std::string totalsLine() const;
    // The running balance after the last line, in cents.
    double balance() const;

private:
    LedgerColumns columns_;
    double balance_ = 0;
    double charges_ = 0;
    double tax_ = 0;
    double receipts_ = 0;
};

struct LedgerListing {
    std::vector<ListedLine> lines;
    std::string totals;
    double balance = 0;  // the running balance after the last listed line
};

// The heading over the ledger list's columns, each word over its own column.
std::string ledgerHeading(const std::string& taxName);

// The listing of `lines` (record 1 first) through `filter`.
LedgerListing listLedger(const std::vector<HistoryRecord>& lines, const LedgerFilter& filter, const ShortDateForm& form,
                         LedgerColumns columns = LedgerColumns::Ledger);
class LedgerFile;
// The same read from the ledger file, decoding only the lines of the property listed.
LedgerListing listLedger(const LedgerFile& ledger, const LedgerFilter& filter, const ShortDateForm& form,
                         LedgerColumns columns = LedgerColumns::Ledger);

}  // namespace kestrane
