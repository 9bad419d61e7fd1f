/*
 * Shared data and helpers for the expense report tests. The constructor fills sources with a
 * day-month-year date form using '/', a "$" money symbol, two properties and five expenses. choice
 * builds a request for January 2010. write runs writeExpensesReport into a fresh ReportText and,
 * if asked, hands back the totals.
 */
#pragma once
// A landlord with two properties and the expenses of a January: a property without expenses, a
// description stored with blanks at its ends, a refund, an expense of a deleted property and one
// after the range.
#include <string>

#include "reports/ExpenseLayouts.h"
#include "reports/ReportSources.h"

namespace kestrane::reports::test {

// A run of n blanks, from which the expected report lines are built.
inline std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline ExpenseRecord expense(std::string property, std::string date, std::string text, float cost, std::string payTo) {
    ExpenseRecord record;
    record.PropertyId = std::move(property);
    record.ExpenseDate = std::move(date);
    record.ExpenseText = std::move(text);
    record.Cost = cost;
    record.PayTo = std::move(payTo);
    return record;
}

inline PropertyRecord property(std::string id, std::string name) {
    PropertyRecord record;
    record.PropertyId = std::move(id);
    record.PropertyName = std::move(name);
    return record;
}

struct ExpenseReportFixture {
    ReportSources sources;

    ExpenseReportFixture() {
        sources.form = ShortDateForm(DateOrder::DayMonthYear, '/');
        sources.landlord.MoneySymbol = "$";
        sources.properties = {property("P1", "Harbour View"), property("P2", "Empty Lot")};
        // Dates are text in the form set above, so "05/03/2010" is 5 March, outside January.
        sources.expenses = {expense("P1", "05/01/2010", "Plumbing", 120.50f, "Joe Pipes"),
                            expense("OLD", "06/01/2010", "Painting", 80.00f, "Brush Co"),
                            expense("P1", "07/01/2010", "  Plumbing", 30.25f, "Joe Pipes"),
                            expense("P1", "08/01/2010", "Refund", -15.00f, "Joe Pipes"),
                            expense("P2", "05/03/2010", "Mowing", 40.00f, "Green Co")};
    }

    // From 1 to 31 January 2010, so four of the five expenses fall in range.
    static ReportChoice choice(ReportGrouping by, bool totalsOnly, ReportType type = ReportType::Expenses) {
        ReportChoice chosen;
        chosen.type = type;
        chosen.by = by;
        chosen.totalsOnly = totalsOnly;
        chosen.from = Date{2010, 1, 1};
        chosen.to = Date{2010, 1, 31};
        return chosen;
    }

    // With paper true, ReportWriter also records print steps in text.paper. If totals is given, it
    // receives what the report returned. grandTotal is passed through to writeExpensesReport.
    ReportText write(const ReportChoice& chosen, ExpenseTotals* totals = nullptr, bool paper = false,
                     bool grandTotal = true) const {
        ReportText text;
        ReportWriter out(text, paper);
        ExpenseTotals written = writeExpensesReport(out, chosen, sources, grandTotal);
        if (totals) *totals = written;
        return text;
    }
};

}  // namespace kestrane::reports::test
