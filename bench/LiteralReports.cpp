/*
 * Computes report section totals by brute force and reads the same totals out of built reports, so
 * the two can be compared string for string. literalReport runs the income part, the expenses part
 * or both, depending on the report type. Each part first builds its list of groups, then scans the
 * whole ledger or every expense once per group, so the cost grows as groups times lines. Every
 * result is one "group|charges|receipts|expenses" string. sectionTotals and statusTotals give the
 * same string shapes from a built report's rows, and literalStatus sums each property's ledger
 * lines for the status report.
 */
#include "LiteralReports.h"

#include <optional>
#include <set>
#include <utility>

#include "core/files/LedgerFile.h"
#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "reports/ExpenseGroups.h"
#include "reports/ReportNumbers.h"

namespace kestrane::bench {

using namespace reports;

namespace {

// Fields are joined with "|" and empty ones stay empty, so ("Tenant 4", "1355.71", "", "") gives
// "Tenant 4|1355.71||".
std::string totalText(const std::string& group, const std::string& charges, const std::string& receipts,
                      const std::string& expenses) {
    return group + "|" + charges + "|" + receipts + "|" + expenses;
}

// Each ledger amount goes through singleValue and then viaMask with "#####.00" before it is added.
// The sums are therefore of those values, not of the raw floats.
double taken(float amount) { return viaMask(singleValue(amount), "#####.00"); }

// The income report: the sorted list of the tenant or property ids of every ledger line, then
// for each one a scan of the whole ledger for its lines in the range.
void literalIncome(const ReportChoice& choice, const ReportSources& sources, SectionTotals& totals) {
    // The IncomeExpenses type forces property grouping, no charges and receipts only. For example,
    // IncomeExpenses gives tenant false, charges false and receipts true, so only the receipts
    // branch below can add a total.
    const bool combined = choice.type == ReportType::IncomeExpenses;
    const bool tenant = !combined && choice.by == ReportGrouping::Tenant;
    const bool charges = !combined && choice.charges;
    const bool receipts = combined || choice.receipts;
    // Tenant grouping with neither charges nor receipts chosen adds nothing at all.
    if (tenant && !charges && !receipts) return;
    const bool both = charges && receipts;
    auto keyOf = [tenant](const HistoryRecord& line) { return trimmed(tenant ? line.TenantId : line.PropId); };

    // A std::set keeps each trimmed key once and walks them in string order, so "P10" comes before
    // "P2".
    std::set<std::string> list;
    for (const auto& line : sources.ledger) list.insert(keyOf(line));
    const auto names = tenant ? tenantNames(sources.tenants) : propertyNames(sources.properties);
    for (const std::string& key : list) {
        double sectionCharges = 0;
        double sectionTax = 0;
        double sectionReceipts = 0;
        // Every line is scanned again for every key, which is the per-group rescan being measured.
        for (const auto& line : sources.ledger) {
            if (keyOf(line) != key) continue;
            if (!inRange(line.EntryDate, choice.from, choice.to, sources.form)) continue;
            // The tenant's charges leave out the receipts; the tenant's receipts are only those.
            if (tenant && !both && (trimmed(line.Description) == "Receipt") == charges) continue;
            const double lineCharges = taken(line.Charges);
            sectionCharges += lineCharges;
            // Tax is counted only on lines whose charges are not zero.
            sectionTax += lineCharges == 0 ? 0 : taken(line.Tax);
            sectionReceipts += taken(line.Receipts);
        }
        const auto found = names.find(key);
        // A found, non-blank name is used. A tenant that is missing or has a blank name falls back
        // to its own id. A missing property shows PropertyNotOnFile.
        const std::string name = found != names.end() && (!tenant || !found->second.empty()) ? found->second
                                 : tenant                                                     ? key
                                                                                              : PropertyNotOnFile;
        const double withTax = sectionCharges + sectionTax;
        if (both) {
            // With both columns, a tenant section is kept when charges plus tax round to non-zero,
            // and a property section when charges alone do. A property with only 500.00 of
            // receipts is therefore dropped.
            if (roundCents(tenant ? withTax : sectionCharges) != 0)
                totals.push_back(totalText(name, csvAmount(withTax), csvAmount(sectionReceipts), ""));
        } else if (charges) {
            if (roundCents(withTax) != 0) totals.push_back(totalText(name, csvAmount(withTax), "", ""));
        } else if (roundCents(sectionReceipts) != 0) {
            totals.push_back(totalText(name, "", csvAmount(sectionReceipts), ""));
        }
    }
}

// The total in cents of the expenses in the range that `belongs` picks, over a scan of them all.
template <typename Belongs>
long long scanExpenses(const ReportChoice& choice, const ReportSources& sources, Belongs belongs) {
    // The total is kept in whole cents as a long long, one amountCents per expense, so no float
    // error builds up over thousands of expenses.
    long long cents = 0;
    for (const auto& expense : sources.expenses)
        if (belongs(expense) && inRange(expense.ExpenseDate, choice.from, choice.to, sources.form))
            cents += amountCents(expense.Cost);
    return cents;
}

// The expenses report: the description list or the property list, then for each one a scan of
// every expense.
void literalExpenses(const ReportChoice& choice, const ReportSources& sources, SectionTotals& totals) {
    // The IncomeExpenses type always groups expenses by property, whatever `by` says.
    const bool byDescription = choice.type != ReportType::IncomeExpenses && choice.by == ReportGrouping::Description;
    std::set<std::string> seen;
    if (byDescription) {
        std::vector<std::string> list;
        for (const auto& expense : sources.expenses)
            if (seen.insert(trimmed(expense.ExpenseText)).second) list.push_back(trimmed(expense.ExpenseText));
        for (const std::string& description : list) {
            const long long cents = scanExpenses(
                choice, sources, [&](const ExpenseRecord& e) { return trimmed(e.ExpenseText) == description; });
            // Groups whose expenses total zero cents are left out.
            if (cents != 0) totals.push_back(totalText(description, "", "", csvAmount(money(cents))));
        }
        return;
    }
    // Property.dat's properties, each id once, then the ids of expenses in the range that none has.
    std::vector<std::pair<std::string, std::string>> list;
    // Properties come in Property.dat order, with a repeated id listed once. After them come ids
    // that appear only on expenses in the range, in first-seen order.
    for (const auto& property : sources.properties)
        if (seen.insert(trimmed(property.PropertyId)).second)
            list.emplace_back(trimmed(property.PropertyId), trimmed(property.PropertyName));
    for (const auto& expense : sources.expenses)
        if (inRange(expense.ExpenseDate, choice.from, choice.to, sources.form) &&
            seen.insert(trimmed(expense.PropertyId)).second)
            list.emplace_back(trimmed(expense.PropertyId), PropertyNotOnFile);
    for (const auto& [id, name] : list) {
        const long long cents =
            scanExpenses(choice, sources, [&](const ExpenseRecord& e) { return trimmed(e.PropertyId) == id; });
        // With totalsOnly the section shows the property id instead of its name.
        if (cents != 0) totals.push_back(totalText(choice.totalsOnly ? id : name, "", "", csvAmount(money(cents))));
    }
}

// Returns the first value of the wanted column, or nullopt when the row has none. A missing Line
// column therefore never equals "total".
std::optional<std::string> column(const CsvRow& row, CsvColumn wanted) {
    for (const auto& [c, value] : row)
        if (c == wanted) return value;
    return std::nullopt;
}

}  // namespace

// Income totals come before expense totals. Income runs only the first call, Expenses only the
// second, and IncomeExpenses runs both.
SectionTotals literalReport(const ReportChoice& choice, const ReportSources& sources) {
    SectionTotals totals;
    if (choice.type != ReportType::Expenses) literalIncome(choice, sources, totals);
    if (choice.type != ReportType::Income) literalExpenses(choice, sources, totals);
    return totals;
}

// Every property of Property.dat gets a line, in file order, including repeats and properties with
// no ledger lines, whose balance is 0.
SectionTotals literalStatus(const ReportSources& sources) {
    SectionTotals totals;
    for (const auto& property : sources.properties) {
        const std::string id = trimmed(property.PropertyId);
        double balance = 0;
        for (const auto& line : sources.ledger)
            if (trimmed(line.PropId) == id) balance = roundCents(balance + lineEffect(line));
        totals.push_back(id + "|" + csvAmount(balance));
    }
    return totals;
}

// Only rows whose Line column is "total" count. Missing columns become empty fields.
SectionTotals sectionTotals(const ReportText& text) {
    SectionTotals totals;
    for (const auto& row : text.rows) {
        // A group's total line; the sums by description of a property, or by property of a
        // description, that stand above it are not section totals.
        if (column(row, CsvColumn::Line) != "total") continue;
        if (column(row, CsvColumn::Property) && column(row, CsvColumn::Description)) continue;
        totals.push_back(totalText(column(row, CsvColumn::Group).value_or(""), column(row, CsvColumn::Charges).value_or(""),
                                   column(row, CsvColumn::Receipts).value_or(""),
                                   column(row, CsvColumn::Expenses).value_or("")));
    }
    return totals;
}

SectionTotals statusTotals(const StatusReport& report) {
    SectionTotals totals;
    for (const auto& row : report.text.rows)
        totals.push_back(column(row, CsvColumn::Property).value_or("") + "|" + column(row, CsvColumn::Balance).value_or(""));
    return totals;
}

}  // namespace kestrane::bench
