/*
 * Writes the expenses report in one of four forms, and every line goes through one ExpenseForm to
 * the screen text, the printer and, when wanted, the data rows. writeExpensesReport groups the
 * expenses once and collects the DescTotals.lst lines for the two forms that write that file. It
 * then calls the form's writer, which returns its grand total in cents, and converts that total to
 * money once. The combined income and expenses report calls it without the grand total and closes
 * with writeIncomeExpensesSummary.
 */
#include "reports/ExpenseLayouts.h"

#include <algorithm>
#include <iterator>

#include "core/text/Numbers.h"
#include "reports/ExpenseForms.h"
#include "reports/ReportNumbers.h"

namespace kestrane::reports {

// Does nothing unless data rows are being written. The row holds the optional Expenses section
// column, the line kind and group, the caller's columns moved in, and the amount last, so at most
// four columns are added to those given.
void ExpenseForm::data(const std::string& line, const std::string& group, CsvRow columns, double amount) const {
    if (!out.data()) return;
    CsvRow row;
    row.reserve(columns.size() + 4);
    if (combined) row.emplace_back(CsvColumn::Section, "Expenses");
    row.emplace_back(CsvColumn::Line, line);
    row.emplace_back(CsvColumn::Group, group);
    row.insert(row.end(), std::make_move_iterator(columns.begin()), std::make_move_iterator(columns.end()));
    row.emplace_back(CsvColumn::Expenses, csvAmount(amount));
    out.row(std::move(row));
}

std::string ExpenseForm::symbolF6(double amount, int k) const {
    return blanksBefore(amount, k) + symbol + " " + f6(amount);
}

// Both screen lines come before both paper lines, and each medium has its own column for the dots
// and its own `k` for the amount.
void ExpenseForm::sectionTotal(double amount, const std::string& dots, TotalPlace screen, TotalPlace paper) const {
    out.line(blanks(screen.dotsAt) + dots);
    out.line(symbolF6(amount, screen.k));
    out.print(paperLine(blanks(paper.dotsAt) + dots));
    out.print(paperLine(symbolF6(amount, paper.k)));
}

PaperStep groupHeading(std::string text, print::LineEnd end) {
    return PaperStep{courier(10, true), 1000, false, {std::move(text)}, end};
}

PaperStep paperLine(std::string text, const print::Font& font) { return PaperStep{font, 0, false, {std::move(text)}}; }

namespace {

enum class Form { ByPropertyDetail, ByPropertyTotals, ByDescriptionDetail, ByDescriptionTotals };

Form formOf(const ReportChoice& choice) {
    // The combined report always groups its expenses by property, whatever grouping the choice
    // holds.
    const bool byDescription = choice.type != ReportType::IncomeExpenses && choice.by == ReportGrouping::Description;
    if (byDescription) return choice.totalsOnly ? Form::ByDescriptionTotals : Form::ByDescriptionDetail;
    return choice.totalsOnly ? Form::ByPropertyTotals : Form::ByPropertyDetail;
}

// DescTotals.lst: one line per expense in the range, by description in the order of the list.
std::vector<std::string> descTotalsLines(const ExpenseGroups& groups) {
    std::vector<std::string> lines;
    for (std::size_t place = 0; place < groups.descriptions.size(); ++place)
        for (const std::size_t at : groups.byDescription[place]) {
            // Unlike the detail form, this keeps expenses whose amount rounds to zero cents. It
            // writes the property id as stored, padded or cut to 10, and the cost from the stored
            // single rather than from the rounded cents.
            const ExpenseRecord& expense = *groups.taken[at].record;
            lines.push_back("\"" + groups.descriptions[place] + "\",\"" + padCut(expense.PropertyId, 10) + "\"," +
                            singleText(expense.Cost));
        }
    return lines;
}

void writeGrandTotal(const ExpenseForm& form, Form kind, double grand) {
    auto& out = form.out;
    const std::string amount = form.symbol + " " + f7(grand);
    switch (kind) {
        case Form::ByPropertyDetail:
        case Form::ByPropertyTotals:
            out.line("");
            out.line("");
            out.line(blanks(24) + "Total Expenses" + blanks(4) + amount);
            out.line("");
            // With details the printed total is one step of two texts at 3000 twips; with totals
            // only it follows a blank line, at 1000 twips.
            if (kind == Form::ByPropertyDetail) {
                out.print(PaperStep{courier(8), 3000, false, {"Total Expenses = ", blanks(2) + amount}});
            } else {
                out.printBlank();
                out.print(PaperStep{courier(8), 1000, false, {blanks(14) + "Total Expenses" + blanks(4) + amount}});
            }
            break;
        case Form::ByDescriptionDetail:
        case Form::ByDescriptionTotals:
            // The grand total's decimal point stands under those of the section totals.
            out.line(blanks(54) + std::string(10, '-'));
            out.line(blanks(34) + "Total Expenses " + blanksBefore(grand, 9) + amount);
            out.line("");
            out.printBlank();
            out.print(paperLine(blanks(57) + std::string(10, '-')));
            out.print(paperLine(blanks(39) + "Total Expenses " + blanksBefore(grand, 9) + amount));
            break;
    }
    out.printBlank();
    out.emphasise({"Total Expenses ", 12, true});
    form.data("summary", "", {{CsvColumn::Description, "Total Expenses"}}, grand);
}

}  // namespace

ExpenseTotals writeExpensesReport(ReportWriter& out, const ReportChoice& choice, const ReportSources& sources,
                                  bool grandTotal) {
    const Form kind = formOf(choice);
    out.text().title = "Expenses Report";
    out.text().subtitle = kind == Form::ByDescriptionDetail   ? "by Description"
                          : kind == Form::ByDescriptionTotals ? "by Descriptions"
                                                              : "by Properties";
    // Grouping is done once, and both DescTotals.lst and the form's writer read the same groups.
    const ExpenseGroups groups = groupExpenses(sources, choice.from, choice.to);
    const ExpenseForm form{out, sources, groups, sources.symbol(), choice.type == ReportType::IncomeExpenses};
    ExpenseTotals totals;
    // Only the by-property totals form and the by-description detail form write DescTotals.lst;
    // the other two leave writesDescTotals false and the list empty.
    if (kind == Form::ByPropertyTotals || kind == Form::ByDescriptionDetail) {
        totals.writesDescTotals = true;
        totals.descTotals = descTotalsLines(groups);
    }
    // Each writer returns cents, so the grand total is summed exactly and turned into money only
    // once.
    long long grand = 0;
    switch (kind) {
        case Form::ByPropertyDetail: grand = writeByPropertyDetail(form); break;
        case Form::ByPropertyTotals: grand = writeByPropertyTotals(form); break;
        case Form::ByDescriptionDetail: grand = writeByDescriptionDetail(form); break;
        case Form::ByDescriptionTotals: grand = writeByDescriptionTotals(form); break;
    }
    totals.total = money(grand);
    // A report whose expenses add up to zero cents gets no grand total line, even when one is
    // asked for.
    if (grandTotal && grand != 0) writeGrandTotal(form, kind, totals.total);
    return totals;
}

namespace {

// The labels of the summary stand in a column this wide, so that the money symbols and the decimal
// points of its amounts stand under each other.
constexpr std::size_t SummaryLabelWidth = 34;

std::string summaryLine(std::string label, const std::string& symbol, double amount) {
    // The label is padded to 34 characters, or given one trailing blank when it is longer, so the
    // symbol never touches it. For example, ten blanks plus "Tot. Receipts" is 23 characters and
    // gains 11 blanks.
    label.resize(std::max(label.size() + 1, SummaryLabelWidth), ' ');
    return label + symbol + " " + blanksBefore(amount, 9) + f6(amount);
}

}  // namespace

void writeIncomeExpensesSummary(ReportWriter& out, const ReportSources& sources, double receipts, double expenses) {
    const std::string symbol = sources.symbol();
    const print::Font font = courier(10, true);
    const std::string title = "     Summary  (Receipts include Tax where applicable)";
    out.line("");
    out.line("");
    out.line(title);
    out.line("");
    out.print(paperLine(blanks(15), font));
    out.print(paperLine(title, font));
    out.printBlank();
    // Each amount goes to the screen, the printer, the emphasis list and a Summary data row, in
    // the column the caller names.
    const auto amountLine = [&](int indent, const std::string& label, double amount, CsvColumn column) {
        const std::string text = summaryLine(blanks(indent) + label, symbol, amount);
        out.line(text);
        out.print(paperLine(text, font));
        out.emphasise({label, 10, true});
        out.row({{CsvColumn::Section, "Summary"},
                 {CsvColumn::Line, "summary"},
                 {CsvColumn::Description, label},
                 {column, csvAmount(amount)}});
    };
    amountLine(10, "Tot. Receipts", receipts, CsvColumn::Receipts);
    amountLine(10, "Tot. Expenses", expenses, CsvColumn::Expenses);
    const std::string rule = blanks(37) + "------------";
    out.line(rule);
    out.print(paperLine(rule, font));
    // The net amount goes in the Receipts column of the data, whether it is positive or negative.
    amountLine(5, "Income over Expenditure", receipts - expenses, CsvColumn::Receipts);
    out.emphasise({"Summary", 12, true});
    out.emphasise({"Total Receipts", 10, true});
}

}  // namespace kestrane::reports
