#include "billing/BillLedger.h"

#include "core/text/Numbers.h"

namespace kestrane {

namespace {
double cents(float stored) { return roundCents(singleValue(stored)); }
}  // namespace

bool isBillMarker(const HistoryRecord& line) { return line.Description.starts_with(ledger::BillProcessed); }

BillLedger BillLedger::read(const LedgerFile& ledger) {
    BillLedger out;
    ledger.forEachRecord([&](int, const HistoryRecord& line) { out.add(line); });
    return out;
}

void BillLedger::add(const HistoryRecord& line) {
    ++lines_;
    Account& a = accounts_[trimmed(line.PropId)];
    a.running = roundCents(a.running + cents(line.Charges) + cents(line.Tax) - cents(line.Receipts));
    if (isBillMarker(line)) {
        a.atMarker = a.running;
        a.sinceMarker = 0;
        a.chargedSinceMarker = 0;
        a.marked = true;
    } else {
        a.sinceMarker += cents(line.Receipts);
        a.chargedSinceMarker = roundCents(a.chargedSinceMarker + cents(line.Charges) + cents(line.Tax));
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
