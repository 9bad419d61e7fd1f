/*
 * Folds ledger lines into one account per trimmed property id. read walks every stored line once
 * and add takes lines posted later; both go through Account::add, which rounds each amount to
 * cents before summing. balance then turns an account into the previous balance and the receipts
 * since its last marker.
 */
#include "billing/BillLedger.h"

#include "core/text/Numbers.h"

namespace kestrane {

namespace {
double cents(float stored) { return roundCents(storedAmount(stored)); }
}  // namespace

bool isBillMarker(const HistoryRecord& line) { return line.Description.starts_with(ledger::BillProcessed); }

BillLedger BillLedger::read(const LedgerFile& ledger) {
    BillLedger out;
    // Only the property, the description and the amounts of each line are read.
    forEachLineOfAccounts(ledger, out.accounts_, [&](Account& a, const StoredLedgerLine& line) {
        ++out.lines_;
        a.add(line.charges(), line.tax(), line.receipts(), line.isBillMarker());
    });
    return out;
}

void BillLedger::add(const HistoryRecord& line) {
    ++lines_;
    accounts_[trimmed(line.PropId)].add(line.Charges, line.Tax, line.Receipts, isBillMarker(line));
}

void BillLedger::Account::add(float charges, float tax, float receipts, bool marker) {
    // A marker first takes the running balance, then resets the sums after it, so only the last
    // marker counts: charges 100, a receipt of 40, then a marker gives atMarker 60.
    running = roundCents(running + cents(charges) + cents(tax) - cents(receipts));
    if (marker) {
        atMarker = running;
        sinceMarker = 0;
        chargedSinceMarker = 0;
        marked = true;
    } else {
        sinceMarker += cents(receipts);
        chargedSinceMarker = roundCents(chargedSinceMarker + cents(charges) + cents(tax));
    }
}

PropertyBalance BillLedger::balance(const std::string& propertyId) const {
    const auto it = accounts_.find(trimmed(propertyId));
    // An unknown property reads as 0 on both amounts.
    if (it == accounts_.end()) return {};
    const Account& a = it->second;
    if (!a.marked) return {a.running, 0};
    // Later charges are added back but later receipts are not: atMarker 60, a fee of 5 and a
    // receipt of 30 give {65, 30}.
    return {roundCents(a.atMarker + a.chargedSinceMarker), a.sinceMarker};
}

}  // namespace kestrane
