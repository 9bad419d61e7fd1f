#include "ledger/LedgerService.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/files/LedgerFile.h"
#include "core/files/RecordStore.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"
#include "core/records/Fields.h"
#include "core/text/Numbers.h"

namespace kestrane {

namespace {

constexpr const char* kMask = "#######.00";

bool isBalanceForward(const HistoryRecord& line) { return trimmed(line.Description) == ledger::BalanceForward; }

float cents(double value) { return toSingle(viaMask(value, kMask)); }

}  // namespace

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

Date LedgerService::earliestDate(const Date& today) {
    Date earliest = today;
    LedgerFile file(store_);
    file.open();
    file.forEachRecord([&](int, const HistoryRecord& line) {
        if (const auto date = lineDate(line, form_); date && *date < earliest) earliest = *date;
    });
    return earliest;
}

void LedgerService::save(int n, const LedgerEdit& edit) {
    LedgerFile file(store_);
    file.open();
    if (n < 1 || n > file.count())
        throw FileError(err::BadRecordNumber, "Line " + std::to_string(n) + " is not in the ledger; nothing was written");
    HistoryRecord line = file.read(n);
    line.PropId = trimmed(edit.propId);
    line.TenantId = trimmed(edit.tenantId);
    line.EntryDate = dateText(edit.date, form_);
    line.Description = trimmed(edit.description);
    line.Charges = cents(leadingNumber(edit.charges));
    line.Tax = cents(leadingNumber(edit.tax));
    line.Receipts = cents(leadingNumber(edit.receipts));
    line.Ref = trimmed(edit.ref);
    file.write(n, line);
}

int LedgerService::addBlank(const Date& today) {
    HistoryRecord line;
    line.EntryDate = dateText(today, form_);
    LedgerFile file(store_);
    file.open();
    return file.append(line);
}

void LedgerService::remove(int n) {
    LedgerFile file(store_);
    file.open();
    if (file.count() == 1 && n == 1) {
        file.rewrite({});
        return;
    }
    file.remove(n);
}

std::vector<int> LedgerService::sortLines(std::vector<HistoryRecord>& lines, LedgerSortKey key, const ShortDateForm& form) {
    struct Row {
        std::optional<Date> date;
        std::string key;
        HistoryRecord line;
        int number = 0;
    };
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (auto& line : lines) {
        Row row{lineDate(line, form), {}, std::move(line), static_cast<int>(rows.size()) + 1};
        if (key == LedgerSortKey::Property) row.key = trimmed(row.line.PropId);
        if (key == LedgerSortKey::Tenant) row.key = trimmed(row.line.TenantId);
        rows.push_back(std::move(row));
    }
    if (key == LedgerSortKey::Date)
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.date < b.date; });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    lines.clear();
    std::vector<int> order;
    for (auto& row : rows) {
        order.push_back(row.number);
        HistoryRecord line = std::move(row.line);
        line.PropId = trimmed(line.PropId);
        line.TenantId = trimmed(line.TenantId);
        if (row.date) line.EntryDate = dateText(*row.date, form);
        line.Description = trimmed(line.Description);
        line.Tax = cents(singleValue(line.Tax));
        line.Receipts = cents(singleValue(line.Receipts));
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

std::vector<HistoryRecord> LedgerService::afterArchive(const std::vector<HistoryRecord>& lines, int last,
                                                       const std::vector<std::string>& propertyIds) {
    last = std::clamp(last, 0, static_cast<int>(lines.size()));
    struct Account {
        double balance = 0;
        const HistoryRecord* latest = nullptr;
    };
    std::unordered_map<std::string, Account> accounts;
    for (int i = 0; i < last; ++i) {
        const HistoryRecord& line = lines[static_cast<std::size_t>(i)];
        Account& a = accounts[trimmed(line.PropId)];
        a.balance = roundCents(a.balance + lineEffect(line));
        a.latest = &line;
    }
    std::vector<HistoryRecord> kept;
    std::set<std::string> done;
    for (const auto& raw : propertyIds) {
        const std::string id = trimmed(raw);
        const auto it = accounts.find(id);
        if (!done.insert(id).second || it == accounts.end() || it->second.balance == 0) continue;
        HistoryRecord forward;
        forward.PropId = it->second.latest->PropId;
        forward.TenantId = it->second.latest->TenantId;
        forward.EntryDate = it->second.latest->EntryDate;
        forward.Description = ledger::BalanceForward;
        forward.Charges = toSingle(it->second.balance);
        kept.push_back(forward);
    }
    kept.insert(kept.end(), lines.begin() + last, lines.end());
    return kept;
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
    for (const auto& line : lines) bytes += encodeRecord(line);
    return bytes;
}
}  // namespace

bool LedgerService::recover() {
    const auto ledger = store_.dataFile(kStagedLedger);
    const auto archive = store_.dataFile(kStagedArchive);
    const bool stagedArchive = fsys::exists(archive);
    if (!stagedArchive && !fsys::exists(ledger)) return false;
    store_.closeAll();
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

ArchiveResult LedgerService::archive(int last, const std::vector<std::string>& propertyIds) {
    recover();
    std::vector<HistoryRecord> all;
    {
        LedgerFile ledgerFile(store_);
        ledgerFile.open();
        all = ledgerFile.readAll();
    }
    last = std::clamp(last, 0, static_cast<int>(all.size()));
    std::vector<HistoryRecord> archived;
    for (int i = 0; i < last; ++i)
        if (!isBalanceForward(all[static_cast<std::size_t>(i)])) archived.push_back(all[static_cast<std::size_t>(i)]);
    const auto kept = afterArchive(all, last, propertyIds);

    std::string archiveBytes;
    {
        ArchiveFile archiveFile(store_);
        archiveFile.open();
        if (archiveFile.count() + archived.size() > static_cast<std::size_t>(kMaxRecords))
            throw CapacityError(archiveFile.file(), archiveFile.count(), archived.size());
        archiveBytes = fsys::readFile(archiveFile.file());
    }
    archiveBytes.resize(archiveBytes.size() / HistoryRecord::kSize * HistoryRecord::kSize);
    archiveBytes += encoded(archived);
    store_.closeAll();
    try {
        fsys::replaceFile(store_.dataFile(kStagedLedger), encoded(kept));
        fsys::replaceFile(store_.dataFile(kStagedArchive), archiveBytes);
    } catch (const FileError&) {
        recover();
        throw;
    }
    fsys::moveOver(store_.dataFile(kStagedLedger), LedgerFile(store_).file());
    ArchiveResult result{static_cast<int>(archived.size()),
                         static_cast<int>(kept.size()) - (static_cast<int>(all.size()) - last)};
    // The ledger is archived; history.old follows, on a second try if need be, or else when the
    // ledger is next opened.
    for (int tries = 0; tries < 2 && !result.archiveDone; ++tries) {
        try {
            recover();
            result.archiveDone = true;
        } catch (const FileError&) {
        }
    }
    return result;
}

double amountDueBefore(const std::vector<HistoryRecord>& lines, int record) {
    if (record < 1 || record > static_cast<int>(lines.size())) return 0;
    const std::string id = trimmed(lines[static_cast<std::size_t>(record - 1)].PropId);
    double due = 0;
    for (int i = 0; i + 1 < record; ++i)
        if (trimmed(lines[static_cast<std::size_t>(i)].PropId) == id) due = roundCents(due + lineEffect(lines[static_cast<std::size_t>(i)]));
    return due;
}

}  // namespace kestrane
