/*
 * Turns postings into ledger lines and reads amounts back from them. An amount is stored as a
 * single, so a line cannot always carry it to the cent. `heldParts` splits such an amount into
 * several amounts that each read back exactly, and `makeLedgerLines` spreads them over lines.
 * `StoredLedgerLine` reads fields straight from raw record bytes, using offsets taken once from
 * `HistoryRecord::fields`. The balance functions add each line's effect per trimmed property id.
 */
#include "core/files/LedgerFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>

#include "core/platform/FileSystem.h"
#include "core/text/Cp1252.h"
#include "core/text/Numbers.h"

namespace kestrane {

double storedAmount(float stored) {
    // Only the all-zero bit pattern (positive zero) skips `singleValue`; every other single,
    // negative zero included, goes through it.
    return std::bit_cast<std::uint32_t>(stored) == 0 ? 0.0 : singleValue(stored);
}

double lineEffect(const HistoryRecord& line) {
    return storedAmount(line.Charges) + storedAmount(line.Tax) - storedAmount(line.Receipts);
}

bool isBalanceForward(const HistoryRecord& line) { return trimmed(line.Description) == ledger::BalanceForward; }

std::string shownRef(const HistoryRecord& line) {
    std::string ref = trimmed(line.Ref);
    return ref == "0" ? std::string() : ref;
}

std::optional<Date> lineDate(const HistoryRecord& line, const ShortDateForm& form) {
    return form.parse(trimmed(line.EntryDate));
}

HistoryRecord makeLedgerLine(const LedgerPosting& p, const ShortDateForm& form) {
    HistoryRecord r;
    r.PropId = trimmed(p.propId);
    r.TenantId = trimmed(p.tenantId);
    r.EntryDate = dateText(p.date, form);
    r.Description = p.description;
    r.Charges = toSingle(p.charges);
    r.Tax = toSingle(p.tax);
    r.Receipts = toSingle(p.receipts);
    r.Ref = p.ref;
    r.Filler = p.filler;
    return r;
}

namespace {
// Whether an amount of `cents` is read back from its line as it was written.
bool holds(long long cents) {
    // The amount is turned into a single, read back, and compared in whole cents, so any drift in
    // the read-back shows as a mismatch.
    return std::llround(singleValue(toSingle(static_cast<double>(cents) / 100)) * 100) == cents;
}

// The amounts that add up to `cents`, the largest first: each is what is left with its
// rightmost digits dropped until it holds.
void addParts(long long cents, std::vector<double>& parts) {
    while (cents != 0) {
        long long part = cents;
        // Each try truncates `cents` toward zero to a multiple of 10, then 100, and so on. The
        // first value that holds becomes a part, and the remainder repeats the search, with the
        // largest parts first.
        for (long long unit = 10; !holds(part); unit *= 10) part = cents / unit * unit;
        parts.push_back(static_cast<double>(part) / 100);
        cents -= part;
    }
}
}  // namespace

std::vector<double> heldParts(double amount) {
    // The amount goes to whole cents with `llround`, not truncation, so a double a hair below a
    // cent value still counts as that cent.
    const long long cents = std::llround(roundCents(amount) * 100);
    std::vector<double> parts;
    if (holds(cents)) {
        if (cents != 0) parts.push_back(static_cast<double>(cents) / 100);
        return parts;
    }
    // The units are split apart from the cents, and `%` keeps the sign of `cents`, so a negative
    // amount gives negative parts. For example, 123,466.78 that does not hold becomes the parts
    // for 12346600 cents and then 78 cents, that is 123,466.00 and 0.78 when the former holds.
    addParts(cents - cents % 100, parts);
    addParts(cents % 100, parts);
    return parts;
}

std::vector<HistoryRecord> makeLedgerLines(const LedgerPosting& posting, const ShortDateForm& form) {
    const std::vector<double> charges = heldParts(posting.charges);
    const std::vector<double> tax = heldParts(posting.tax);
    const std::vector<double> receipts = heldParts(posting.receipts);
    // At least one line is made even when all three lists are empty, so a zero posting still
    // writes a line. Shorter lists give 0 for their missing parts.
    const std::size_t count = std::max({std::size_t{1}, charges.size(), tax.size(), receipts.size()});
    auto part = [](const std::vector<double>& parts, std::size_t i) { return i < parts.size() ? parts[i] : 0.0; };
    std::vector<HistoryRecord> lines;
    for (std::size_t i = 0; i < count; ++i) {
        // Every line copies the posting's texts, date and reference, and only the amounts differ.
        LedgerPosting one = posting;
        one.charges = part(charges, i);
        one.tax = part(tax, i);
        one.receipts = part(receipts, i);
        lines.push_back(makeLedgerLine(one, form));
    }
    return lines;
}

int LedgerFile::append(const HistoryRecord& line) {
    try {
        return DataFile::append(line);
    } catch (const CapacityError&) {
        // `refuseFull` never returns, so the catch needs no return value.
        refuseFull(1);
    }
}

int LedgerFile::appendAll(const std::vector<HistoryRecord>& lines) {
    try {
        return DataFile::appendAll(lines);
    } catch (const CapacityError&) {
        refuseFull(lines.size());
    }
}

void LedgerFile::refuseFull(std::size_t adding) {
    const auto archive = dataStore().dataFile("history.old");
    // The archive's record count comes from its byte length and the record size, without opening
    // it.
    const auto archived = recordCount(fsys::lengthOrZero(archive), HistoryRecord::kSize);
    // While the archive still has room, the refusal carries only the ledger's count and the number
    // being added. Only a full archive adds the text about moving history.old.
    if (archived < kMaxRecords) throw CapacityError(file(), count(), adding);
    throw CapacityError(file(), count(), adding,
                        "Its archive history.old is full too (" + std::to_string(archived) +
                            " records), so no line can be sent to it: move history.old out of the company's folder and "
                            "keep it elsewhere (a new archive then starts), or remove old lines first.");
}

namespace {
// Where a field stands in a stored line.
struct Field {
    std::size_t offset = 0, width = 0;
};
// Walks the record's field list with a scratch record and keeps the offset and width of the named
// field. A name that is not found gives offset 0 and width 0.
Field field(const char* wanted) {
    Field out;
    HistoryRecord r;
    auto find = [&](const char* name, std::size_t offset, std::size_t width, const auto&) {
        if (std::strcmp(name, wanted) == 0) out = {offset, width};
    };
    HistoryRecord::fields(find, r);
    return out;
}
// These offsets are computed once, at static initialisation, and are shared by every
// `StoredLedgerLine`.
const Field kPropId = field("PropId"), kEntryDate = field("EntryDate"), kDescription = field("Description"), kCharges = field("Charges"),
            kTax = field("Tax"), kReceipts = field("Receipts");

float amountAt(std::string_view bytes, const Field& f) {
    float value = 0;
    // `memcpy` reads the four bytes at any alignment, in host byte order, without decoding the
    // rest of the line.
    std::memcpy(&value, bytes.data() + f.offset, sizeof value);
    return value;
}
}  // namespace

// The bytes stay undecoded, so `ByStoredId` can key on them and decode each distinct id only once.
std::string_view StoredLedgerLine::propIdBytes() const { return bytes_.substr(kPropId.offset, kPropId.width); }
std::optional<Date> StoredLedgerLine::date(const ShortDateForm& form) const {
    return form.parse(fieldText(bytes_.substr(kEntryDate.offset, kEntryDate.width)));
}
float StoredLedgerLine::charges() const { return amountAt(bytes_, kCharges); }
float StoredLedgerLine::tax() const { return amountAt(bytes_, kTax); }
float StoredLedgerLine::receipts() const { return amountAt(bytes_, kReceipts); }

bool StoredLedgerLine::isBillMarker() const {
    // The marker's text is plain ASCII, the same in the stored encoding.
    return bytes_.substr(kDescription.offset, kDescription.width).starts_with(ledger::BillProcessed);
}

double StoredLedgerLine::effect() const {
    return storedAmount(charges()) + storedAmount(tax()) - storedAmount(receipts());
}

std::string fieldText(std::string_view bytes) { return trimmed(cp1252ToUtf8(bytes)); }

std::map<std::string, double> balancesByProperty(const std::vector<HistoryRecord>& lines) {
    std::map<std::string, double> balances;
    for (const auto& line : lines) {
        // `operator[]` starts a new property at 0. Rounding after every line follows the running
        // balance, not a rounding of the final sum.
        double& b = balances[trimmed(line.PropId)];
        b = roundCents(b + lineEffect(line));
    }
    return balances;
}

std::map<std::string, double> balancesByProperty(const LedgerFile& ledger) {
    std::map<std::string, double> balances;
    // The same rounding is applied, but each line's amounts are read from its bytes through
    // `StoredLedgerLine::effect`.
    forEachLineOfAccounts(ledger, balances,
                          [](double& b, const StoredLedgerLine& line) { b = roundCents(b + line.effect()); });
    return balances;
}

}  // namespace kestrane
