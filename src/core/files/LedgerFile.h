#pragma once
// The ledger History.dat: one line per posting in posting order, and the archive history.old.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/files/DataFile.h"
#include "core/files/RecordStore.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/HistoryRecord.h"

namespace kestrane {

namespace ledger {
// Descriptions that readers recognise after trimming.
inline const std::string Receipt = "Receipt";
inline const std::string LateFee = "Late Fee";
inline const std::string BillProcessed = "..    Bill Processed";
inline const std::string BalanceForward = "Prev. Balance B/Fwd.";

// Above this many lines, opening the ledger screen and every sort warn.
constexpr int WarningLines = 880;
inline const std::string SizeWarning =
    "The Size of the Ledger is approaching Maximum. You should Archive a batch of early entries.";
}  // namespace ledger

// A stored amount as readers take it: the single through its decimal text (singleValue), at
// once for the zero most amounts of a line are.
double storedAmount(float stored);
// What one line does to the balance owed: charges + tax - receipts, each stored single taken
// through its decimal text.
double lineEffect(const HistoryRecord& line);
// Whether the line is a balance the archive brought forward from the lines it moved away.
bool isBalanceForward(const HistoryRecord& line);
// The reference as readers show it: "0" shows blank.
std::string shownRef(const HistoryRecord& line);
// The date of a line read back in the short date form; nothing when the text is not a date.
std::optional<Date> lineDate(const HistoryRecord& line, const ShortDateForm& form);

struct LedgerPosting {
    std::string propId;
    std::string tenantId;
    Date date;
    std::string description;
    double charges = 0;
    double tax = 0;
    double receipts = 0;
    std::string ref;
    std::string filler;
};
// A line as a writer stores it: trimmed texts, the date in the short date form, amounts as
// singles.
HistoryRecord makeLedgerLine(const LedgerPosting& posting, const ShortDateForm& form);

// A stored amount is read back to seven significant digits, so a line cannot hold every amount
// in cents: 123,466.78 reads back as 123,466.80. These are the amounts, each held exactly, that
// add up to `amount` rounded to cents: the amount itself when it holds (every amount under
// 100,000 does); else its whole units (in as few amounts as hold them) and then its cents.
// None for zero.
std::vector<double> heldParts(double amount);
// A line that the program composes from a sum, as one line, or as several with the same texts
// when one cannot hold its amounts exactly: the lines' charges, tax and receipts add up to the
// posting's to the cent.
std::vector<HistoryRecord> makeLedgerLines(const LedgerPosting& posting, const ShortDateForm& form);

// A line as the balances read it: the property's id, the amounts and whether it is an
// end-of-bill marker, straight from its stored bytes, without decoding the rest.
class StoredLedgerLine {
public:
    explicit StoredLedgerLine(std::string_view bytes) : bytes_(bytes) {}
    // The id's stored bytes: Windows-1252, padded.
    std::string_view propIdBytes() const;
    // lineDate of the line.
    std::optional<Date> date(const ShortDateForm& form) const;
    float charges() const;
    float tax() const;
    float receipts() const;
    // Whether its description begins with the marker's text.
    bool isBillMarker() const;
    // lineEffect of the line.
    double effect() const;

private:
    std::string_view bytes_;
};

// The text of a stored text field: decoded and trimmed.
std::string fieldText(std::string_view bytes);

// What a pass over the ledger keeps for each property, found by the stored bytes of its id so
// that each distinct id is decoded once: `make(id)` gives the entry of a new one.
template <class T>
class ByStoredId {
public:
    template <class Make>
    T& at(std::string_view bytes, Make make) {
        auto [it, fresh] = known_.try_emplace(std::string(bytes));
        if (fresh) it->second = make(fieldText(bytes));
        return it->second;
    }

private:
    std::unordered_map<std::string, T> known_;
};

// The balance of every property over `lines`, in one pass in file order, rounded to cents
// after each line as the ledger's running balance is.
std::map<std::string, double> balancesByProperty(const std::vector<HistoryRecord>& lines);
class LedgerFile;
// The same over the ledger file, reading it once without holding it whole.
std::map<std::string, double> balancesByProperty(const LedgerFile& ledger);

class LedgerFile : public DataFile<HistoryRecord> {
public:
    explicit LedgerFile(DataStore& store) : DataFile(store, channel::Ledger, "History.dat", "TmpHistory.dat") {}
    bool nearCapacity() { return count() > ledger::WarningLines; }

    // The appends of every record file; a full ledger's refusal (CapacityError) says what can
    // make room, which is not an archive when history.old is full too.
    int append(const HistoryRecord& line);
    int appendAll(const std::vector<HistoryRecord>& lines);

private:
    [[noreturn]] void refuseFull(std::size_t adding);
};

// Every line of `ledger` in file order, read block by block, as `visit(account, line)` with the
// account of its property in `accounts` (a map by trimmed id whose entries stay in place).
template <class Accounts, class Visit>
void forEachLineOfAccounts(const LedgerFile& ledger, Accounts& accounts, Visit visit) {
    using Account = typename Accounts::mapped_type;
    ByStoredId<Account*> known;
    ledger.store().forEach([&](int, std::string_view bytes) {
        const StoredLedgerLine line(bytes);
        visit(*known.at(line.propIdBytes(), [&](const std::string& id) { return &accounts[id]; }), line);
    });
}

class ArchiveFile : public DataFile<HistoryRecord> {
public:
    explicit ArchiveFile(DataStore& store) : DataFile(store, channel::Archive, "history.old", "history.old.tmp") {}
};

}  // namespace kestrane
