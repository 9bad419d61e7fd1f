#pragma once
// The ledger's own operations: the lines as they stand, an edited line written back, a blank
// line added, a line deleted, the sort and the archive. Every rewrite of History.dat goes
// through a file beside it and a rename, so a failure leaves the old ledger whole; errors are
// thrown as FileError and nothing is written after the first one. The texts and rules of a
// ledger line (LedgerFile.h) come with it.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/DataStore.h"
#include "core/files/LedgerFile.h"
#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/HistoryRecord.h"
#include "ledger/LedgerList.h"

namespace kestrane {

enum class LedgerSortKey { Date, Property, Tenant };

namespace ledger {
inline const std::string NotArchived = "The lines were not archived; the ledger and the archive are as they were.";
inline const std::string ArchiveLeftToFinish =
    "The lines were archived, but history.old could not be completed yet. It will be when the ledger is next opened.";
}  // namespace ledger

// Told the id of each property whose balance the archive works out, in turn.
using ArchiveProgress = std::function<void(const std::string& propertyId)>;

// What the ledger editor writes into a line: the amounts are taken as typed ("1,320.00" is
// 1320), checked by the editor first, and stored rounded to cents.
struct LedgerEdit {
    std::string propId;
    std::string tenantId;
    Date date;
    std::string description;
    std::string charges;
    std::string tax;
    std::string receipts;
    std::string ref;
};

struct ArchiveResult {
    int archived = 0;        // lines appended to history.old
    int broughtForward = 0;  // properties whose balance was brought forward to the new ledger
    bool archiveDone = false;  // false: history.old is completed when the ledger is next opened
};

class LedgerService {
public:
    LedgerService(DataStore& store, const ShortDateForm& form) : store_(store), form_(form) {}

    int count();
    std::vector<HistoryRecord> lines();
    // The ledger as listed through `filter` (see listLedger).
    LedgerListing listing(const LedgerFilter& filter);
    HistoryRecord line(int n);
    std::vector<HistoryRecord> archivedLines();

    // The smallest date of the ledger's lines and `today`.
    Date earliestDate(const Date& today);

    // Writes the editor's fields over line n, read afresh so that the fields the editor does
    // not show keep what they hold. Refused (FileError) when line n is not on file.
    void save(int n, const LedgerEdit& edit);
    // Appends an empty line dated `today` and returns its number.
    int addBlank(const Date& today);
    // Deletes line n; the ledger of one line becomes empty.
    void remove(int n);

    // Sorts the whole ledger, stably, by `key` and writes it back: every date in the short date
    // form, tax and receipts in whole cents, a reference "0" blank. A line whose date cannot be
    // read keeps its date text and sorts before the dated lines. Returns the old line number of
    // each line in its new order.
    std::vector<int> sort(LedgerSortKey key);

    // Moves lines 1 to `last` to history.old (all but balance-brought-forward lines) and puts
    // balance-brought-forward lines at the top of the ledger for each property of `propertyIds`
    // (in that order) whose archived lines leave a balance: one line, or as many as hold the
    // balance exactly between them. Both new files are written whole beside the old ones first; a
    // failure or a crash leaves the ledger and the archive both old or, once the new ledger has
    // taken its place, both new (see recover()). A failure throws FileError naming History.dat or
    // history.old, never a file of the archive's own.
    ArchiveResult archive(int last, const std::vector<std::string>& propertyIds, const ArchiveProgress& progress = {});
    // Finishes or undoes an archive that a crash cut short; true when there was one.
    bool recover();

    // The lines of a ledger after an archive of lines 1 to `last`, without writing anything.
    static std::vector<HistoryRecord> afterArchive(const std::vector<HistoryRecord>& lines, int last,
                                                   const std::vector<std::string>& propertyIds);
    // The earliest and the latest date among lines 1 to `last`, as the short date form writes
    // them; a line whose date cannot be read is left out, and nothing is given when none can be.
    static std::optional<std::pair<std::string, std::string>> datesOf(const std::vector<HistoryRecord>& lines, int last,
                                                                      const ShortDateForm& form);
    static std::vector<int> sortLines(std::vector<HistoryRecord>& lines, LedgerSortKey key, const ShortDateForm& form);

private:
    DataStore& store_;
    ShortDateForm form_;
};

// The copy receipt's amount due: the balance of the line's property over the lines before it,
// by the running-balance rule.
double amountDueBefore(const std::vector<HistoryRecord>& lines, int record);

}  // namespace kestrane
