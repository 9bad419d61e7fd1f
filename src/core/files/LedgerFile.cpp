#include "core/files/LedgerFile.h"

#include "core/text/Numbers.h"

namespace kestrane {

double lineEffect(const HistoryRecord& line) {
    return singleValue(line.Charges) + singleValue(line.Tax) - singleValue(line.Receipts);
}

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
void addLine(std::map<std::string, double>& balances, const HistoryRecord& line) {
    double& b = balances[trimmed(line.PropId)];
    b = roundCents(b + lineEffect(line));
}
}  // namespace

std::map<std::string, double> balancesByProperty(const std::vector<HistoryRecord>& lines) {
    std::map<std::string, double> balances;
    for (const auto& line : lines) addLine(balances, line);
    return balances;
}

std::map<std::string, double> balancesByProperty(const LedgerFile& ledger) {
    std::map<std::string, double> balances;
    ledger.forEachRecord([&](int, const HistoryRecord& line) { addLine(balances, line); });
    return balances;
}

}  // namespace kestrane
