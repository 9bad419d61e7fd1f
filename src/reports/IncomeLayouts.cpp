#include "reports/IncomeLayouts.h"

#include <map>

#include "core/files/LedgerFile.h"
#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "reports/IncomeKinds.h"

namespace kestrane::reports {

namespace {

using income::Amounts;
using income::Kind;

Kind kindOf(const ReportChoice& choice) {
    if (choice.type == ReportType::IncomeExpenses) return Kind::PropertyReceipts;
    if (choice.by == ReportGrouping::Tenant) {
        if (choice.charges && choice.receipts) return Kind::TenantBoth;
        if (choice.charges) return Kind::TenantCharges;
        if (choice.receipts) return Kind::TenantReceipts;
        return Kind::None;
    }
    if (choice.charges && choice.receipts) return Kind::PropertyBoth;
    if (choice.charges) return Kind::PropertyCharges;
    return Kind::PropertyReceipts;
}

// Whether the kind takes a ledger line: the tenant's charges leave out the receipts, and the
// tenant's receipts are only the receipts.
bool takes(Kind kind, const HistoryRecord& line) {
    if (kind == Kind::None) return false;
    if (kind != Kind::TenantCharges && kind != Kind::TenantReceipts) return true;
    return (trimmed(line.Description) == ledger::Receipt) == (kind == Kind::TenantReceipts);
}

// A ledger amount as the report takes it: rounded to cents. Most amounts of a line are 0,
// which need no rounding.
double taken(float amount) { return amount == 0 ? 0 : viaMask(singleValue(amount), "#####.00"); }

// A ledger line dated in the range, with its date.
struct Dated {
    const HistoryRecord* line;
    Date date;
};

// The group keys of every ledger line, whatever its date, in the order of their character
// codes, each with the lines dated in the range in ledger order.
using Groups = std::map<std::string, std::vector<Dated>>;

Groups groupLines(const ReportChoice& choice, const ReportSources& sources, bool tenant) {
    Groups groups;
    for (const auto& line : sources.ledger) {
        auto& lines = groups[trimmed(tenant ? line.TenantId : line.PropId)];
        const auto date = storedDate(line.EntryDate, sources.form);
        if (date && choice.from <= *date && *date <= choice.to) lines.push_back({&line, *date});
    }
    return groups;
}

std::string nameOf(const std::map<std::string, std::string>& names, const std::string& key, bool tenant) {
    const auto found = names.find(key);
    if (found != names.end() && (!tenant || !found->second.empty())) return found->second;
    return tenant ? key : "Property name not on file";
}

// Adds a group's section totals to the grand totals as its kind counts them.
void addToGrand(Kind kind, const Amounts& section, Amounts& grand) {
    switch (kind) {
        case Kind::TenantBoth:
        case Kind::TenantCharges:
            grand.charges += section.charges + section.tax;
            grand.tax += section.tax;
            grand.receipts += section.receipts;
            break;
        case Kind::PropertyBoth:
        case Kind::PropertyCharges:
            grand.charges += section.charges;
            grand.tax += section.tax;
            grand.receipts += section.receipts;
            break;
        case Kind::TenantReceipts:
        case Kind::PropertyReceipts: grand.receipts += section.receipts; break;
        case Kind::None: break;
    }
}

}  // namespace

IncomeTotals writeIncomeReport(ReportWriter& out, const ReportChoice& choice, const ReportSources& sources) {
    const Kind kind = kindOf(choice);
    const bool tenant = income::byTenant(kind);
    out.text().title = "Income Report";
    out.text().subtitle = tenant ? "by Tenants" : "by Properties";
    const income::Layout layout{out, kind, choice.totalsOnly, choice.type == ReportType::IncomeExpenses,
                                sources.symbol(), sources.taxName()};
    const auto names = tenant ? tenantNames(sources.tenants) : propertyNames(sources.properties);

    income::writeColumnHeading(layout);
    Amounts grand;
    for (const auto& [key, lines] : groupLines(choice, sources, tenant)) {
        const std::string name = nameOf(names, key, tenant);
        income::writeGroupHeading(layout, name);
        Amounts section;
        for (const auto& [line, date] : lines) {
            if (!takes(kind, *line)) continue;
            Amounts amounts{taken(line->Charges), taken(line->Tax), taken(line->Receipts)};
            // Tax counts only with a charge.
            if (amounts.charges == 0) amounts.tax = 0;
            income::writeDetail(layout, name, *line, date.iso(), amounts);
            section.charges += amounts.charges;
            section.tax += amounts.tax;
            section.receipts += amounts.receipts;
        }
        income::writeSectionTotal(layout, name, section);
        addToGrand(kind, section, grand);
    }
    income::writeSummary(layout, grand);
    const double net = kind == Kind::TenantBoth || kind == Kind::TenantCharges ? grand.charges - grand.tax : grand.charges;
    return {net, grand.tax, grand.receipts};
}

}  // namespace kestrane::reports
