/*
 * Gathers the overview's figures for a month in one pass over the ledger and one over the
 * expenses, and formats amounts for display. MonthSpan holds one slot per month, from January of
 * the year before up to the chosen month, and each dated line adds into its slot. DateCache parses
 * each date text only once. The same ledger pass keeps a running balance per property. The loop
 * over the properties then turns those balances into the owing list, sorted and cut to the number
 * asked for.
 */
#include "reports/OverviewFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "core/files/LedgerFile.h"
#include "core/records/Fields.h"
#include "core/text/DateText.h"
#include "core/text/Numbers.h"
#include "reports/ExpenseGroups.h"

namespace kestrane::reports {

Month Month::plus(int n) const {
    // Counting months from year 0 lets the division carry the year: 2010-01 plus -1 gives index
    // 24119, which is December 2009.
    const int index = year * 12 + (month - 1) + n;
    return Month{index / 12, index % 12 + 1};
}

Date Month::last() const { return Date{year, month, daysInMonth(year, month)}; }

std::string Month::iso() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", year, month);
    return text;
}

std::string Month::name() const { return monthName(month) + " " + std::to_string(year); }

bool Month::parse(const std::string& text, Month& out) {
    // Only exactly "YYYY-MM" with digits in all six places passes, so the stoi calls below always
    // see digits. Years under 100 and months outside 1 to 12 then fail.
    if (text.size() != 7 || text[4] != '-') return false;
    for (const std::size_t at : {0u, 1u, 2u, 3u, 5u, 6u})
        if (text[at] < '0' || text[at] > '9') return false;
    const Month month{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2))};
    if (month.year < 100 || month.month < 1 || month.month > 12) return false;
    out = month;
    return true;
}

std::string overviewAmount(const std::string& symbol, long long cents) {
    // The digits are grouped from the absolute value, and the sign goes after the symbol. For
    // example, -123450 cents with "$" becomes "$ -1,234.50", with a comma put in every three
    // digits from the right.
    const unsigned long long whole = static_cast<unsigned long long>(cents < 0 ? -cents : cents);
    std::string units = std::to_string(whole / 100);
    for (int at = static_cast<int>(units.size()) - 3; at > 0; at -= 3) units.insert(static_cast<std::size_t>(at), ",");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, ".%02llu", whole % 100);
    return (symbol.empty() ? std::string() : symbol + " ") + (cents < 0 ? "-" : "") + units + fraction;
}

namespace {

// The months the pass gathers: January of the year before the month, up to the month.
struct MonthSpan {
    Month first;
    std::vector<MonthAmounts> amounts;

    // For March 2010 the span runs from 2009-01 to 2010-03, fifteen slots. It always holds at
    // least thirteen, which the twelve-month copy in overviewFigures relies on.
    explicit MonthSpan(const Month& last) : first{last.year - 1, 1} {
        for (Month m = first; m <= last; m = m.plus(1)) amounts.push_back({m, 0, 0, 0});
    }
    MonthAmounts* at(const Date& date) {
        const int index = (date.year - first.year) * 12 + date.month - first.month;
        return index >= 0 && index < static_cast<int>(amounts.size()) ? &amounts[static_cast<std::size_t>(index)]
                                                                      : nullptr;
    }
};

// A stored date read once for every line that carries the same text.
class DateCache {
public:
    explicit DateCache(const ShortDateForm& form) : form_(form) {}
    const std::optional<Date>& operator()(const std::string& text) {
        // A text that fails to parse is stored too, as an empty optional, and is not read again.
        // The returned reference stays valid as the map grows.
        auto [it, fresh] = known_.try_emplace(text);
        if (fresh) it->second = storedDate(text, form_);
        return it->second;
    }

private:
    const ShortDateForm& form_;
    std::unordered_map<std::string, std::optional<Date>> known_;
};

long long cents(double amount) { return std::llround(amount * 100); }

MonthAmounts summed(const std::vector<MonthAmounts>& months, const Month& from, const Month& to) {
    MonthAmounts sum{from, 0, 0, 0};
    for (const auto& m : months)
        if (from <= m.month && m.month <= to) {
            sum.billed += m.billed;
            sum.received += m.received;
            sum.expenses += m.expenses;
        }
    return sum;
}

}  // namespace

OverviewFigures overviewFigures(const ReportSources& sources, const Month& month, std::size_t owingShown) {
    OverviewFigures figures;
    figures.symbol = sources.symbol();
    figures.taxName = sources.taxName();
    MonthSpan span(month);
    DateCache dates(sources.form);
    const Date end = month.last();

    // The balances run as the ledger's running balance does, rounded to cents after each line;
    // a line whose date cannot be read counts, as it does in the status report.
    std::unordered_map<std::string, double> balances;
    for (const auto& line : sources.ledger) {
        const auto& date = dates(line.EntryDate);
        // Lines after the month's end are left out. Lines with an unreadable date still move the
        // balance but fall in no month.
        if (date && *date > end) continue;
        double& balance = balances[trimmed(line.PropId)];
        balance = roundCents(balance + lineEffect(line));
        MonthAmounts* amounts = date ? span.at(*date) : nullptr;
        if (!amounts) continue;
        // Brought-forward lines add nothing to billed, but their receipts still count as received.
        if (!isBalanceForward(line)) amounts->billed += amountCents(line.Charges) + amountCents(line.Tax);
        amounts->received += amountCents(line.Receipts);
    }
    for (const auto& expense : sources.expenses) {
        const auto& date = dates(expense.ExpenseDate);
        if (MonthAmounts* amounts = date ? span.at(*date) : nullptr) amounts->expenses += amountCents(expense.Cost);
    }

    figures.month = span.amounts.back();
    figures.months.assign(span.amounts.end() - 12, span.amounts.end());
    figures.yearSoFar = summed(span.amounts, Month{month.year, 1}, month);
    figures.yearBefore = summed(span.amounts, Month{month.year - 1, 1}, Month{month.year - 1, month.month});

    const auto names = tenantNames(sources.tenants);
    std::map<std::string, bool> counted;
    int number = 0;
    for (const auto& property : sources.properties) {
        ++number;
        const std::string code = trimmed(property.TenantCode);
        // Vacant counts each property record with no tenant code, a repeated id included. A
        // repeated id is skipped only for the owing list.
        if (code.empty()) ++figures.vacant;
        const std::string id = trimmed(property.PropertyId);
        if (!counted.emplace(id, true).second) continue;
        const auto balance = balances.find(id);
        // Only balances above zero after rounding to cents count as owing. Properties with no
        // ledger lines are left out.
        if (balance == balances.end() || cents(balance->second) <= 0) continue;
        const auto name = names.find(code);
        figures.owing.push_back({number, id, trimmed(property.PropertyName),
                                 code.empty() || name == names.end() ? std::string() : name->second,
                                 cents(balance->second)});
        // Outstanding adds every owing balance before the list is cut below, so it can exceed the
        // sum of the bars shown.
        figures.outstanding += figures.owing.back().balance;
    }
    // The stable sort keeps equal balances in their property order.
    std::stable_sort(figures.owing.begin(), figures.owing.end(),
                     [](const Owing& a, const Owing& b) { return a.balance > b.balance; });
    if (figures.owing.size() > owingShown) figures.owing.resize(owingShown);
    return figures;
}

}  // namespace kestrane::reports
