/*
 * Carries out the ledger's operations on History.dat and its archive, history.old, through the
 * DataStore and the short date form given at construction. Each method opens its own LedgerFile or
 * ArchiveFile over the store, so no file object is kept between calls. Editing, adding, deleting
 * and sorting go through LedgerFile. archive() works out the lines to archive and the
 * balance-brought-forward lines (broughtForward, then joined), and writes both new files beside
 * the old ones. It renames the new ledger into place, then lets recover() move the new archive
 * over history.old. recover() also settles a staged archive that a crash left behind, and
 * archive() calls it first.
 */
#include "ledger/LedgerService.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <unordered_map>

#include "core/files/LedgerFile.h"
#include "core/files/RecordStore.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"
#include "core/records/Fields.h"
#include "core/text/NumberEntry.h"
#include "core/text/Numbers.h"

namespace kestrane {

namespace {

// Format mask that cents() puts each amount through before it is stored as a single-precision
// value.
constexpr const char* kMask = "#######.00";

// A zero, most amounts of a line, is kept as it is without its trip through the mask.
float cents(double value) {
    // The bit test matches only positive zero; a negative zero and every other value go through
    // viaMask and toSingle.
    return std::bit_cast<std::uint64_t>(value) == 0 ? 0.0f : toSingle(viaMask(value, kMask));
}

}  // namespace

// Each accessor below opens a fresh LedgerFile on the store and reads from it; nothing is cached
// between calls.
int LedgerService::count() {
    LedgerFile file(store_);
    file.open();
    return file.count();
}

std::vector<HistoryRecord> LedgerService::lines() {
    LedgerFile file(store_);
    file.open();
    return file.readAll();
}

LedgerListing LedgerService::listing(const LedgerFilter& filter) {
    LedgerFile file(store_);
    file.open();
    return listLedger(file, filter, form_);
}

HistoryRecord LedgerService::line(int n) {
    LedgerFile file(store_);
    file.open();
    return file.read(n);
}

std::vector<HistoryRecord> LedgerService::archivedLines() {
    ArchiveFile file(store_);
    file.open();
    return file.readAll();
}

// Starts from today, so the result is never later than today. Each line's date is read straight
// from its stored bytes, and a line whose date cannot be read is passed over.
Date LedgerService::earliestDate(const Date& today) {
    Date earliest = today;
    LedgerFile file(store_);
    file.open();
    file.store().forEach([&](int, std::string_view bytes) {
        if (const auto date = StoredLedgerLine(bytes).date(form_); date && *date < earliest) earliest = *date;
    });
    return earliest;
}

void LedgerService::save(int n, const LedgerEdit& edit) {
    LedgerFile file(store_);
    file.open();
    // The range check comes before any write, so a number outside 1 to the line count leaves the
    // file untouched.
    if (n < 1 || n > file.count())
        throw FileError(err::BadRecordNumber, "Line " + std::to_string(n) + " is not in the ledger; nothing was written");
    // Starting from the stored line keeps every field the edit does not set; the amounts are read
    // from the typed text by boxValue and rounded through cents().
    HistoryRecord line = file.read(n);
    line.PropId = trimmed(edit.propId);
    line.TenantId = trimmed(edit.tenantId);
    line.EntryDate = dateText(edit.date, form_);
    line.Description = trimmed(edit.description);
    line.Charges = cents(boxValue(edit.charges));
    line.Tax = cents(boxValue(edit.tax));
    line.Receipts = cents(boxValue(edit.receipts));
    line.Ref = trimmed(edit.ref);
    file.write(n, line);
}

int LedgerService::addBlank(const Date& today) {
    // A default record with only its date set, in the short date form; append gives back its
    // number.
    HistoryRecord line;
    line.EntryDate = dateText(today, form_);
    LedgerFile file(store_);
    file.open();
    return file.append(line);
}

void LedgerService::remove(int n) {
    LedgerFile file(store_);
    file.open();
    // When the only line is deleted, the file is rewritten empty instead of having its record
    // removed.
    if (file.count() == 1 && n == 1) {
        file.rewrite({});
        return;
    }
    file.remove(n);
}

// Sorts lines in memory and tidies each line as it moves: ids and description trimmed, a readable
// date rewritten in the short date form, tax and receipts through cents(), the reference as
// shownRef gives it. For lines dated 3 Mar, 1 Mar and unreadable, a Date sort returns {3, 2, 1},
// since std::optional orders an empty date before any date.
std::vector<int> LedgerService::sortLines(std::vector<HistoryRecord>& lines, LedgerSortKey key, const ShortDateForm& form) {
    // The rows sorted hold only their keys; each line moves once, into its new place.
    struct Row {
        std::optional<Date> date;
        std::string key;
        int number = 0;
    };
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (const auto& line : lines) {
        // number is the line's old 1-based position, used below to fetch it from source.
        Row row{lineDate(line, form), {}, static_cast<int>(rows.size()) + 1};
        if (key == LedgerSortKey::Property) row.key = trimmed(line.PropId);
        if (key == LedgerSortKey::Tenant) row.key = trimmed(line.TenantId);
        rows.push_back(std::move(row));
    }
    // stable_sort keeps lines with equal keys in their old order; property and tenant ids compare
    // as plain strings.
    if (key == LedgerSortKey::Date)
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.date < b.date; });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    // After the move, lines is in an unspecified state, so it is cleared before the sorted lines
    // are pushed back.
    std::vector<HistoryRecord> source = std::move(lines);
    lines.clear();
    lines.reserve(source.size());
    std::vector<int> order;
    order.reserve(source.size());
    for (auto& row : rows) {
        order.push_back(row.number);
        // Each row's number occurs once, so every source line is moved exactly once.
        HistoryRecord line = std::move(source[static_cast<std::size_t>(row.number - 1)]);
        line.PropId = trimmed(line.PropId);
        line.TenantId = trimmed(line.TenantId);
        if (row.date) line.EntryDate = dateText(*row.date, form);
        line.Description = trimmed(line.Description);
        line.Tax = cents(storedAmount(line.Tax));
        line.Receipts = cents(storedAmount(line.Receipts));
        line.Ref = shownRef(line);
        lines.push_back(std::move(line));
    }
    return order;
}

std::vector<int> LedgerService::sort(LedgerSortKey key) {
    LedgerFile file(store_);
    file.open();
    auto all = file.readAll();
    std::vector<int> order = sortLines(all, key, form_);
    file.rewrite(all);
    return order;
}

namespace {
// The balance-brought-forward lines of each property of `propertyIds` (in that order) whose lines
// 1 to `last` leave a balance: one line, or several when one cannot hold the balance exactly.
std::vector<std::vector<HistoryRecord>> broughtForward(const std::vector<HistoryRecord>& lines, int last,
                                                       const std::vector<std::string>& propertyIds,
                                                       const ArchiveProgress& progress) {
    // latest points into lines, so it is valid only while the caller's vector lives and is
    // unchanged.
    struct Account {
        double balance = 0;
        const HistoryRecord* latest = nullptr;
    };
    std::unordered_map<std::string, Account> accounts;
    // Balance-brought-forward lines in the range count too, so an earlier carried balance passes
    // into the new one. The sum is rounded to cents at each step.
    for (int i = 0; i < last; ++i) {
        const HistoryRecord& line = lines[static_cast<std::size_t>(i)];
        Account& a = accounts[trimmed(line.PropId)];
        a.balance = roundCents(a.balance + lineEffect(line));
        a.latest = &line;
    }
    std::vector<std::vector<HistoryRecord>> forward;
    std::set<std::string> done;
    for (const auto& raw : propertyIds) {
        const std::string id = trimmed(raw);
        // Progress hears every id in turn, including repeats and ids that are then skipped.
        if (progress) progress(id);
        const auto it = accounts.find(id);
        // Skipped: an id already handled, a property with no lines in the range, or one whose
        // balance is exactly zero. A property with lines in the range but absent from propertyIds
        // gets no forward line.
        if (!done.insert(id).second || it == accounts.end() || it->second.balance == 0) continue;
        std::vector<HistoryRecord>& group = forward.emplace_back();
        // Each part from heldParts becomes the charge of a line that copies the property, tenant
        // and date of the property's latest line.
        for (const double part : heldParts(it->second.balance)) {
            HistoryRecord line;
            line.PropId = it->second.latest->PropId;
            line.TenantId = it->second.latest->TenantId;
            line.EntryDate = it->second.latest->EntryDate;
            line.Description = ledger::BalanceForward;
            line.Charges = toSingle(part);
            group.push_back(line);
        }
    }
    return forward;
}

std::vector<HistoryRecord> joined(const std::vector<std::vector<HistoryRecord>>& forward,
                                  const std::vector<HistoryRecord>& lines, int last) {
    std::vector<HistoryRecord> kept;
    for (const auto& group : forward) kept.insert(kept.end(), group.begin(), group.end());
    // The forward groups come first, in propertyIds order, then lines last+1 onward unchanged.
    kept.insert(kept.end(), lines.begin() + last, lines.end());
    return kept;
}
}  // namespace

std::vector<HistoryRecord> LedgerService::afterArchive(const std::vector<HistoryRecord>& lines, int last,
                                                       const std::vector<std::string>& propertyIds) {
    // Clamped, so a negative last archives nothing and a last past the end archives every line.
    last = std::clamp(last, 0, static_cast<int>(lines.size()));
    return joined(broughtForward(lines, last, propertyIds, {}), lines, last);
}

namespace {
// The archive's two new files are made whole beside the old ones before either takes its place:
// history.tmp (the new ledger), then history.old.new (the archive with the lines added). The
// ledger's rename is the moment the archive happens; the archive's rename follows it.
const char* const kStagedLedger = "history.tmp";
const char* const kStagedArchive = "history.old.new";

std::string encoded(const std::vector<HistoryRecord>& lines) {
    std::string bytes;
    bytes.reserve(lines.size() * HistoryRecord::kSize);
    // Records are concatenated with nothing between them, each as encodeRecord gives it.
    for (const auto& line : lines) bytes += encodeRecord(line);
    return bytes;
}
}  // namespace

bool LedgerService::recover() {
    const auto ledger = store_.dataFile(kStagedLedger);
    const auto archive = store_.dataFile(kStagedArchive);
    const bool stagedArchive = fsys::exists(archive);
    // With neither staged file present, no archive was cut short and nothing is closed or touched.
    if (!stagedArchive && !fsys::exists(ledger)) return false;
    store_.closeAll();
    // archive() moves the staged ledger only after both staged files are written, so a staged
    // archive without a staged ledger means the ledger was already replaced.
    if (stagedArchive && !fsys::exists(ledger)) {
        // The new ledger took its place: the archive follows.
        fsys::moveOver(archive, ArchiveFile(store_).file());
        return true;
    }
    // Stopped before the ledger changed: the old ledger and archive stand.
    if (fsys::exists(ledger)) fsys::removeFile(ledger);
    if (stagedArchive) fsys::removeFile(archive);
    return true;
}

ArchiveResult LedgerService::archive(int last, const std::vector<std::string>& propertyIds,
                                     const ArchiveProgress& progress) {
    // Settles any half-done archive before the ledger is read, so the staged files written below
    // start from nothing.
    recover();
    std::vector<HistoryRecord> all;
    {
        // The ledger is read in its own scope, so its file object is gone before the staged files
        // are written.
        LedgerFile ledgerFile(store_);
        ledgerFile.open();
        all = ledgerFile.readAll();
    }
    last = std::clamp(last, 0, static_cast<int>(all.size()));
    std::vector<HistoryRecord> archived;
    // Balance-brought-forward lines stay out of history.old; their amounts still reach the new
    // balances through broughtForward.
    for (int i = 0; i < last; ++i)
        if (!isBalanceForward(all[static_cast<std::size_t>(i)])) archived.push_back(all[static_cast<std::size_t>(i)]);
    const auto forward = broughtForward(all, last, propertyIds, progress);
    const auto kept = joined(forward, all, last);
    const std::size_t staying = all.size() - static_cast<std::size_t>(last);
    // Checked before anything is written; the error gives the lines staying and the number of
    // forward lines to be added.
    if (kept.size() > static_cast<std::size_t>(kMaxRecords))
        throw CapacityError(LedgerFile(store_).file(), static_cast<int>(staying), kept.size() - staying,
                            "Send more lines to the archive.");

    std::string archiveBytes;
    {
        ArchiveFile archiveFile(store_);
        archiveFile.open();
        if (archiveFile.count() + archived.size() > static_cast<std::size_t>(kMaxRecords))
            throw CapacityError(archiveFile.file(), archiveFile.count(), archived.size(),
                                "Send fewer lines to the archive, or move history.old out of the company's folder and "
                                "keep it elsewhere (a new archive then starts).");
        archiveBytes = fsys::readFile(archiveFile.file());
    }
    // Trailing bytes short of a whole record are dropped, so the appended records start on a
    // record boundary.
    archiveBytes.resize(archiveBytes.size() / HistoryRecord::kSize * HistoryRecord::kSize);
    archiveBytes += encoded(archived);
    store_.closeAll();
    // A failure names the file the person knows, not the archive's own.
    const auto failed = [](const FileError& e, const std::filesystem::path& file) {
        return FileError(e.number(), e.description(), file);
    };
    // If either staged file cannot be written, recover() deletes what was staged, so the ledger
    // and the archive stay as they were.
    try {
        fsys::replaceFile(store_.dataFile(kStagedLedger), encoded(kept));
    } catch (const FileError& e) {
        recover();
        throw failed(e, LedgerFile(store_).file());
    }
    try {
        fsys::replaceFile(store_.dataFile(kStagedArchive), archiveBytes);
    } catch (const FileError& e) {
        recover();
        throw failed(e, ArchiveFile(store_).file());
    }
    // No recover() here: after a failed move the staged ledger still exists, so the next recover()
    // (at the start of archive() or in Form_Load) discards both staged files.
    try {
        fsys::moveOver(store_.dataFile(kStagedLedger), LedgerFile(store_).file());
    } catch (const FileError& e) {
        throw failed(e, LedgerFile(store_).file());
    }
    ArchiveResult result{static_cast<int>(archived.size()), static_cast<int>(forward.size())};
    // The ledger is archived; history.old follows, on a second try if need be, or else when the
    // ledger is next opened.
    for (int tries = 0; tries < 2 && !result.archiveDone; ++tries) {
        try {
            // recover()'s return value is not used; archiveDone is set once a call returns without
            // throwing.
            recover();
            result.archiveDone = true;
        } catch (const FileError&) {
        }
    }
    return result;
}

std::optional<std::pair<std::string, std::string>> LedgerService::datesOf(const std::vector<HistoryRecord>& lines, int last,
                                                                         const ShortDateForm& form) {
    std::optional<Date> earliest, latest;
    // A negative last lists no lines and so gives no dates; a last past the end stops at the final
    // line.
    for (int i = 0; i < std::min(last, static_cast<int>(lines.size())); ++i) {
        const auto date = lineDate(lines[static_cast<std::size_t>(i)], form);
        if (!date) continue;
        if (!earliest || *date < *earliest) earliest = date;
        if (!latest || *latest < *date) latest = date;
    }
    if (!earliest) return std::nullopt;
    // Example: lines dated 5 Jan, an unreadable date and 2 Jan give the texts of 2 Jan and 5 Jan.
    return std::make_pair(form.format(*earliest), form.format(*latest));
}

// record is 1-based: out of range gives 0, and record 1 gives 0 since no line comes before it.
// Only earlier lines with the same trimmed property id count, each added through lineEffect and
// rounded to cents.
double amountDueBefore(const std::vector<HistoryRecord>& lines, int record) {
    if (record < 1 || record > static_cast<int>(lines.size())) return 0;
    const std::string id = trimmed(lines[static_cast<std::size_t>(record - 1)].PropId);
    double due = 0;
    for (int i = 0; i + 1 < record; ++i)
        if (trimmed(lines[static_cast<std::size_t>(i)].PropId) == id) due = roundCents(due + lineEffect(lines[static_cast<std::size_t>(i)]));
    return due;
}

}  // namespace kestrane
