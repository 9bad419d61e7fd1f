#include "billing/BillLedger.h"

#include <cstring>

#include "core/records/RecordCodec.h"
#include "core/text/Numbers.h"

namespace kestrane {

namespace {
double cents(float stored) { return roundCents(storedAmount(stored)); }

// Where the fields a bill reads stand in a stored line.
struct Field {
    std::size_t offset, width;
};
Field field(const char* wanted) {
    Field out{0, 0};
    HistoryRecord r;
    auto find = [&](const char* name, std::size_t offset, std::size_t width, const auto&) {
        if (std::strcmp(name, wanted) == 0) out = {offset, width};
    };
    HistoryRecord::fields(find, r);
    return out;
}
}  // namespace

bool isBillMarker(const HistoryRecord& line) { return line.Description.starts_with(ledger::BillProcessed); }

BillLedger BillLedger::read(const LedgerFile& ledger) {
    BillLedger out;
    // Only the property, the description and the amounts of each line are read.
    ledger.store().forEach([&](int, std::string_view stored) { out.add(stored); });
    return out;
}

void BillLedger::add(const HistoryRecord& line) {
    add(line.PropId, line.Charges, line.Tax, line.Receipts, isBillMarker(line));
}

void BillLedger::add(std::string_view stored) {
    static const Field id = field("PropId"), description = field("Description"), charges = field("Charges"),
                       tax = field("Tax"), receipts = field("Receipts");
    auto amount = [&](const Field& f) {
        float value = 0;
        std::memcpy(&value, stored.data() + f.offset, sizeof value);
        return value;
    };
    // The marker's text is plain ASCII, the same in the stored encoding.
    const bool marker = stored.substr(description.offset, description.width).starts_with(ledger::BillProcessed);
    add(cp1252ToUtf8(stored.substr(id.offset, id.width)), amount(charges), amount(tax), amount(receipts), marker);
}

void BillLedger::add(const std::string& propertyId, float charges, float tax, float receipts, bool marker) {
    ++lines_;
    Account& a = accounts_[trimmed(propertyId)];
    a.running = roundCents(a.running + cents(charges) + cents(tax) - cents(receipts));
    if (marker) {
        a.atMarker = a.running;
        a.sinceMarker = 0;
        a.chargedSinceMarker = 0;
        a.marked = true;
    } else {
        a.sinceMarker += cents(receipts);
        a.chargedSinceMarker = roundCents(a.chargedSinceMarker + cents(charges) + cents(tax));
    }
}

PropertyBalance BillLedger::balance(const std::string& propertyId) const {
    const auto it = accounts_.find(trimmed(propertyId));
    if (it == accounts_.end()) return {};
    const Account& a = it->second;
    if (!a.marked) return {a.running, 0};
    return {roundCents(a.atMarker + a.chargedSinceMarker), a.sinceMarker};
}

}  // namespace kestrane
