/*
 * Finds the bills already posted for a billing period. billsOfPeriod walks every ledger line and
 * keeps the bill markers whose kept period matches the one asked for, compared by periodKey. For
 * each trimmed property id it keeps the later marker date, as laterDate chooses.
 */
#include "billing/BilledBefore.h"

#include <cctype>

#include "billing/BillLedger.h"

namespace kestrane {

namespace {
// Blanks collapsed and letters in lower case.
std::string periodKey(const std::string& period) {
    std::string key;
    bool blank = false;
    for (const char c : trimmed(period)) {
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        // A blank is written only before the next word, so leading, trailing and repeated blanks
        // or tabs vanish: " March \t 2010 " becomes "march 2010".
        if (blank && !key.empty()) key += ' ';
        blank = false;
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}
}  // namespace

bool sameBillingPeriod(const std::string& a, const std::string& b) {
    const std::string key = periodKey(a);
    // An empty key never matches, so a marker keeping no period never counts as billed, even
    // against a blank period.
    return !key.empty() && key == periodKey(b);
}

std::string markerPeriod(const HistoryRecord& marker) { return trimmed(marker.Filler); }

std::string laterDate(const std::string& a, const std::string& b, const ShortDateForm& form) {
    const auto first = form.parse(trimmed(a));
    const auto second = form.parse(trimmed(b));
    // When b is no date, a wins if it parses; when neither parses, b is returned.
    if (!second) return first ? a : b;
    // On equal dates a is kept; b replaces it only when strictly later.
    return !first || *second > *first ? b : a;
}

std::map<std::string, std::string> billsOfPeriod(const LedgerFile& ledger, const std::string& billingPeriod,
                                                 const ShortDateForm& form) {
    std::map<std::string, std::string> bills;
    ledger.forEachRecord([&](int, const HistoryRecord& line) {
        if (!isBillMarker(line) || !sameBillingPeriod(markerPeriod(line), billingPeriod)) return;
        const std::string date = trimmed(line.EntryDate);
        // try_emplace stores the first date seen for a property. Later markers for it replace that
        // date only when laterDate picks them.
        const auto [at, added] = bills.try_emplace(trimmed(line.PropId), date);
        if (!added) at->second = laterDate(at->second, date, form);
    });
    return bills;
}

}  // namespace kestrane
