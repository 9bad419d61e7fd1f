#include <algorithm>
#include <map>
#include <tuple>

#include "core/text/Utf8.h"
#include "reports/ExpenseForms.h"
#include "reports/ReportNumbers.h"

namespace kestrane::reports {

namespace {

// A property id in a column of eight: padded, or whole when longer, so that it is never cut.
std::string idColumn(const std::string& id) { return utf8::length(id) < 8 ? padCut(id, 8) : id; }

}  // namespace

long long writeByDescriptionDetail(const ExpenseForm& form) {
    auto& out = form.out;
    long long grand = 0;
    for (std::size_t place = 0; place < form.groups.descriptions.size(); ++place) {
        const std::string& description = form.groups.descriptions[place];
        out.line("");
        out.line(blanks(6) + description);
        out.printBlank();
        out.print(groupHeading(description));
        out.emphasise({description, 12, true});
        // The description's expenses added by property id, then listed in the order of the property
        // groups (a property id more than one property has is listed under each).
        std::map<std::string, long long> sums;
        for (const std::size_t at : form.groups.byDescription[place]) {
            const TakenExpense& taken = form.groups.taken[at];
            sums[taken.propertyId] += taken.cents;
        }
        std::vector<std::tuple<std::size_t, std::string, long long>> lines;
        for (const auto& [id, cents] : sums)
            for (const std::size_t group : form.groups.groupsOf.at(id)) lines.emplace_back(group, id, cents);
        std::sort(lines.begin(), lines.end());
        long long total = 0;
        for (const auto& [group, id, cents] : lines) {
            if (cents == 0) continue;
            total += cents;
            const double amount = money(cents);
            const std::string text = blanks(15) + idColumn(id) + form.symbolF6(amount, 14);
            out.line(text);
            out.print(paperLine(text, courier(10)));
            // A sum of the group's expenses: summed with the section totals it would count them twice.
            form.data("sum", description, {{CsvColumn::Property, id}, {CsvColumn::Description, description}}, amount);
        }
        if (total != 0) {
            const double amount = money(total);
            form.sectionTotal(amount, "........", {54, 58}, {59, 63});
            form.data("total", description, {{CsvColumn::Description, description}}, amount);
        }
        grand += total;
    }
    return grand;
}

long long writeByDescriptionTotals(const ExpenseForm& form) {
    auto& out = form.out;
    long long grand = 0;
    for (std::size_t place = 0; place < form.groups.descriptions.size(); ++place) {
        const std::string& description = form.groups.descriptions[place];
        const std::string heading = padCut(description, 40);
        out.line(blanks(6) + heading);
        // The printed total follows on the heading's line.
        out.print(groupHeading(heading + blanks(15), print::LineEnd::Stay));
        out.emphasise({description, 12, true});
        long long total = 0;
        for (const std::size_t at : form.groups.byDescription[place]) total += form.groups.taken[at].cents;
        if (total == 0) {
            // Ends the heading's printed line, so that the next heading starts its own.
            out.printBlank();
            continue;
        }
        const double amount = money(total);
        out.line(symbolAmountAt(form.symbol, amount, 58));
        out.line("");
        out.line("");
        out.print(PaperStep{{}, {}, false, {symbolAmountAt(form.symbol, amount, 18)}});
        out.printBlank();
        out.printBlank();
        form.data("total", description, {{CsvColumn::Description, description}}, amount);
        grand += total;
    }
    return grand;
}

}  // namespace kestrane::reports
