/*
 * Groups the report's expenses once for all four report forms. Properties come first in
 * Property.dat order, one group per distinct id. Descriptions are collected in first-seen order
 * from every expense, in range or not. Only expenses dated within the range are taken, each
 * indexed by its property and its description through positions in taken. The taken entries point
 * into sources.expenses, so sources must outlive the groups.
 */
#include "reports/ExpenseGroups.h"

#include <cmath>

#include "core/text/Numbers.h"

namespace kestrane::reports {

const std::vector<std::size_t>& ExpenseGroups::expensesOf(const std::string& propertyId) const {
    // A static empty vector lets an unknown id return a valid reference.
    static const std::vector<std::size_t> none;
    const auto it = byProperty.find(propertyId);
    return it == byProperty.end() ? none : it->second;
}

ExpenseGroups groupExpenses(const ReportSources& sources, const Date& from, const Date& to) {
    ExpenseGroups groups;
    for (const auto& property : sources.properties) {
        // A property id listed twice in Property.dat is reported once, under its first property,
        // so that its expenses are not counted twice.
        const std::string id = trimmed(property.PropertyId);
        // Looking up the id creates its entry, so a non-empty entry means the id was already
        // placed.
        auto& places = groups.groupsOf[id];
        if (!places.empty()) continue;
        places.push_back(groups.properties.size());
        groups.properties.push_back({id, trimmed(property.PropertyName)});
    }
    std::unordered_map<std::string, std::size_t> descriptionAt;
    for (const auto& expense : sources.expenses) {
        // Descriptions are registered before the date filter, so a description whose expenses all
        // fall outside the range still has a group, with no taken expenses.
        const auto [described, added] =
            descriptionAt.try_emplace(trimmed(expense.ExpenseText), groups.descriptions.size());
        if (added) {
            groups.descriptions.push_back(described->first);
            groups.byDescription.emplace_back();
        }
        if (!inRange(expense.ExpenseDate, from, to, sources.form)) continue;
        std::string id = trimmed(expense.PropertyId);
        auto& places = groups.groupsOf[id];
        // An expense whose id is not in Property.dat gets a group of its own, named
        // PropertyNotOnFile, after the file's properties.
        if (places.empty()) {
            places.push_back(groups.properties.size());
            groups.properties.push_back({id, PropertyNotOnFile});
        }
        const std::size_t at = groups.taken.size();
        groups.byProperty[id].push_back(at);
        groups.byDescription[described->second].push_back(at);
        groups.taken.push_back({&expense, std::move(id), described->second, amountCents(expense.Cost)});
    }
    return groups;
}

// Amounts are kept as whole cents so that totals over many expenses gather no floating-point
// error.
long long amountCents(float cost) { return std::llround(roundCents(singleValue(cost)) * 100); }

// Back to currency units for printing; 1234 cents gives 12.34.
double money(long long cents) { return static_cast<double>(cents) / 100; }

}  // namespace kestrane::reports
