#pragma once
// The month at a glance: what was billed, what came in, what the properties cost and who is
// behind, for one month and the months before it, from one pass over the ledger and one over
// the expenses.
#include <string>
#include <vector>

#include "reports/ReportSources.h"

namespace kestrane::reports {

// A calendar month.
struct Month {
    int year = 0;
    int month = 1;  // 1 to 12

    friend constexpr auto operator<=>(const Month&, const Month&) = default;
    // The month `n` months later (earlier when negative).
    Month plus(int n) const;
    Date first() const { return Date{year, month, 1}; }
    Date last() const;
    // "2010-03".
    std::string iso() const;
    // "March 2010".
    std::string name() const;
    // A month of "YYYY-MM"; false when the text is not one.
    static bool parse(const std::string& text, Month& out);
};

// What the ledger and the expenses hold for a month, in cents.
struct MonthAmounts {
    Month month;
    long long billed = 0;    // charges and tax of the month's lines, brought-forward balances left out
    long long received = 0;  // receipts of the month's lines
    long long expenses = 0;  // costs of the expenses dated in the month, each rounded to cents
};

// A property owing money at the month's end.
struct Owing {
    int property = 0;  // its number in Property.dat, from 1
    std::string propertyId;
    std::string propertyName;
    std::string tenantName;  // empty for a property without a tenant
    long long balance = 0;   // in cents, above 0
};

struct OverviewFigures {
    MonthAmounts month;          // the month itself
    long long outstanding = 0;   // what the properties owe at the month's end, credits left out
    int vacant = 0;              // properties without a tenant
    std::vector<MonthAmounts> months;  // the twelve months up to the month, the earliest first
    // January up to the month, of its year and of the year before: received and expenses.
    MonthAmounts yearSoFar;
    MonthAmounts yearBefore;
    std::vector<Owing> owing;    // the largest balances owing, the largest first
    std::string symbol;          // the money symbol and the tax name of the landlord record
    std::string taxName;
};

// An amount in cents as the overview shows it: the symbol, a blank when there is one, and the
// amount with thousands grouped ("$ 1,234.50", "-12.00").
std::string overviewAmount(const std::string& symbol, long long cents);

// The figures of `month` over `sources`, with up to `owingShown` properties owing.
OverviewFigures overviewFigures(const ReportSources& sources, const Month& month, std::size_t owingShown = 10);

}  // namespace kestrane::reports
