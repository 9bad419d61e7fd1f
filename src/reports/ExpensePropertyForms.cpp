/*
 * Writes the two by-property forms of the expenses report, walking the property groups in order
 * and the expenses of each. The detail form lists each expense whose amount is not zero, and the
 * totals form adds up a property's expenses by description. Both add in cents and write a section
 * total only when a group's total is not zero. Both return the grand total in cents for
 * writeExpensesReport to convert.
 */
#include <map>

#include "reports/ExpenseForms.h"
#include "reports/ReportNumbers.h"

namespace kestrane::reports {

long long writeByPropertyDetail(const ExpenseForm& form) {
    auto& out = form.out;
    long long grand = 0;
    for (const auto& group : form.groups.properties) {
        out.line(blanks(6) + group.name);
        out.print(groupHeading(group.name));
        out.emphasise({group.name, 12, true});
        long long total = 0;
        for (const std::size_t at : form.groups.expensesOf(group.id)) {
            const TakenExpense& taken = form.groups.taken[at];
            // Expenses that round to zero cents are neither listed nor counted.
            if (taken.cents == 0) continue;
            total += taken.cents;
            const ExpenseRecord& expense = *taken.record;
            const double amount = money(taken.cents);
            const std::string columns = padCut(expense.ExpenseDate, 10) + blanks(2) + padCut(expense.ExpenseText, 30) +
                                        blanks(2) + padCut(expense.PayTo, 20) + amountAt(amount, 8);
            out.line(blanks(6) + columns);
            // The paper line is built only when printing. The data row also needs the date parsed,
            // so that work is skipped early when no data is written.
            if (out.paper()) out.print(paperLine(blanks(15) + columns));
            if (!out.data()) continue;
            // A date that storedDate cannot read leaves the Date column empty.
            const auto date = storedDate(expense.ExpenseDate, form.sources.form);
            form.data("detail", group.name,
                      {{CsvColumn::Date, date ? date->iso() : ""},
                       {CsvColumn::Property, taken.propertyId},
                       {CsvColumn::Description, form.groups.descriptions[taken.description]},
                       {CsvColumn::PayTo, trimmed(expense.PayTo)}},
                      amount);
        }
        if (total != 0) {
            const double amount = money(total);
            form.sectionTotal(amount, ".......", {73, 76}, {82, 85});
            out.line("");
            form.data("total", group.name, {{CsvColumn::Property, group.id}}, amount);
        }
        // Every group, even one with no listed expense, ends with two blank printed lines.
        out.printBlank();
        out.printBlank();
        grand += total;
    }
    return grand;
}

long long writeByPropertyTotals(const ExpenseForm& form) {
    auto& out = form.out;
    long long grand = 0;
    for (const auto& group : form.groups.properties) {
        out.line("");
        // This form heads each group with its id; the name, cut to 15, starts each sum line
        // instead.
        out.line(blanks(10) + group.id);
        out.printBlank();
        out.print(groupHeading(group.id));
        out.emphasise({group.id, 12, true});
        // The property's expenses added by description, in the order of the description list.
        std::map<std::size_t, long long> sums;
        // std::map keeps the description places in ascending order, and that is what gives the
        // list order: sums for places 3 then 1 come out as 1 then 3.
        for (const std::size_t at : form.groups.expensesOf(group.id)) {
            const TakenExpense& taken = form.groups.taken[at];
            sums[taken.description] += taken.cents;
        }
        const std::string name = padCut(group.name, 15);
        long long total = 0;
        for (const auto& [place, cents] : sums) {
            if (cents == 0) continue;
            total += cents;
            const std::string& description = form.groups.descriptions[place];
            const double amount = money(cents);
            const std::string sum = form.symbolF6(amount, 10);
            out.line(blanks(15) + name + blanks(5) + padCut(description, 13) + sum);
            // On paper the description gets 23 characters instead of the 13 it gets on screen, and
            // the line stands at 1500 twips.
            out.print(PaperStep{courier(8), 1500, false, {name + blanks(5) + padCut(description, 23) + sum}});
            // A sum of the group's expenses: summed with the section totals it would count them twice.
            form.data("sum", group.id, {{CsvColumn::Property, group.id}, {CsvColumn::Description, description}},
                      amount);
        }
        if (total != 0) {
            const double amount = money(total);
            form.sectionTotal(amount, "........", {64, 68}, {65, 69});
            out.printBlank();
            form.data("total", group.id, {{CsvColumn::Property, group.id}}, amount);
        }
        grand += total;
    }
    return grand;
}

}  // namespace kestrane::reports
