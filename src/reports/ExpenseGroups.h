#pragma once
// The expenses of a report grouped once, in memory: the description list, the expenses dated in the
// range, and the property groups with the expenses of each property and of each description.
#include <cstddef>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/records/ExpenseRecord.h"
#include "reports/ReportChoice.h"
#include "reports/ReportSources.h"

namespace kestrane::reports {

// The name of a group whose property Property.dat no longer holds.
inline constexpr const char* PropertyNotOnFile = "Property name not on file";

// An expense dated in the range.
struct TakenExpense {
    const ExpenseRecord* record = nullptr;
    std::string propertyId;       // trimmed
    std::size_t description = 0;  // its place in the description list
    long long cents = 0;          // the amount rounded to cents, in cents
};

// A group of the reports by property: a property of Property.dat, or the id of expenses whose
// property was deleted.
struct PropertyGroup {
    std::string id;    // trimmed
    std::string name;  // the trimmed property name, or PropertyNotOnFile
};

struct ExpenseGroups {
    // The distinct trimmed descriptions of all expenses, whatever their date, in the order they
    // first appear.
    std::vector<std::string> descriptions;
    std::vector<TakenExpense> taken;  // in file order
    // The properties of Property.dat in file order, then the ids of the taken expenses that no
    // property has, in the order they first appear.
    std::vector<PropertyGroup> properties;
    // The places in `properties` of each trimmed id.
    std::unordered_map<std::string, std::vector<std::size_t>> groupsOf;
    // The places in `taken` of the expenses of each trimmed property id, and of each description.
    std::unordered_map<std::string, std::vector<std::size_t>> byProperty;
    std::vector<std::vector<std::size_t>> byDescription;

    const std::vector<std::size_t>& expensesOf(const std::string& propertyId) const;
};

// The expenses of `sources` grouped in one pass; those dated from `from` to `to` are taken.
ExpenseGroups groupExpenses(const ReportSources& sources, const Date& from, const Date& to);

// An expense's amount as the reports add it: the stored single read back and rounded to cents.
long long amountCents(float cost);
double money(long long cents);

}  // namespace kestrane::reports
