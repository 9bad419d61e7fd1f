#pragma once
// The four forms of the expenses report, written from the expenses grouped once: A by property in
// detail, B by property with totals only, C by description in detail, D by description with totals
// only. Each writes its groups and section totals and returns its grand total in cents; the "Total
// Expenses" line is left to the caller.
#include <string>

#include "reports/ExpenseGroups.h"
#include "reports/ReportText.h"

namespace kestrane::reports {

struct ExpenseForm {
    ReportWriter& out;
    const ReportSources& sources;
    const ExpenseGroups& groups;
    std::string symbol;
    bool combined = false;  // part of the combined report: its data lines name their section

    // Writes a data line of the expenses: its kind ("detail", "total", "summary"), its group, the
    // other columns it fills and its amount.
    void data(const std::string& line, const std::string& group, CsvRow columns, double amount) const;
    // (K − p) blanks, at least one, then the money symbol, a blank and F6(amount).
    std::string symbolF6(double amount, int k) const;
    // A section total under its row of dots, on the screen and on paper: the dots after `dotsAt`
    // blanks, the total with its decimal point as symbolF6 puts it at `k`.
    struct TotalPlace {
        int dotsAt;
        int k;
    };
    void sectionTotal(double amount, const std::string& dots, TotalPlace screen, TotalPlace paper) const;
};

long long writeByPropertyDetail(const ExpenseForm& form);
long long writeByPropertyTotals(const ExpenseForm& form);
long long writeByDescriptionDetail(const ExpenseForm& form);
long long writeByDescriptionTotals(const ExpenseForm& form);

// A group's heading on paper: "Courier New" 10 bold at 1000 twips.
PaperStep groupHeading(std::string text, print::LineEnd end = print::LineEnd::Next);
// A line printed from the left edge, in "Courier New" 8 unless told.
PaperStep paperLine(std::string text, const print::Font& font = courier(8));

}  // namespace kestrane::reports
