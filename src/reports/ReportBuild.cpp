/*
 * Builds a whole report for one choice by writing into a single ReportWriter over report.text.
 * When paper is asked for, the centred heading is printed first; then the income or expenses
 * layouts write their lines, with the data-line columns set to match the type. The combined report
 * writes the income section and then the expenses section, each announced as a screen line, a
 * paper line and an emphasis, and closes with a summary. The expense writer's description totals
 * are handed back so the caller can decide whether to write them to a file.
 */
#include "reports/ReportBuild.h"

#include "core/records/Fields.h"
#include "reports/ExpenseLayouts.h"
#include "reports/IncomeLayouts.h"

namespace kestrane::reports {

namespace {

// The column order of a data line for each type; only the combined report carries Section, and
// only it has both Receipts and Expenses.
const std::vector<CsvColumn> IncomeColumns = {CsvColumn::Line,     CsvColumn::Group,       CsvColumn::Date,
                                              CsvColumn::Property, CsvColumn::Description, CsvColumn::Charges,
                                              CsvColumn::Tax,      CsvColumn::Receipts};
const std::vector<CsvColumn> ExpenseColumns = {CsvColumn::Line,        CsvColumn::Group, CsvColumn::Date,
                                               CsvColumn::Property,    CsvColumn::Description,
                                               CsvColumn::PayTo,       CsvColumn::Expenses};
const std::vector<CsvColumn> BothColumns = {CsvColumn::Section,  CsvColumn::Line,        CsvColumn::Group,
                                            CsvColumn::Date,     CsvColumn::Property,    CsvColumn::Description,
                                            CsvColumn::PayTo,    CsvColumn::Receipts,    CsvColumn::Expenses};

// Description grouping adds nothing to the title; a value outside the switch also falls through to
// an empty subtitle.
std::string headingSubtitle(const ReportChoice& choice) {
    switch (choice.by) {
        case ReportGrouping::Tenant: return " (by Tenants)";
        case ReportGrouping::Property: return " (by Properties)";
        case ReportGrouping::Description: return "";
    }
    return "";
}

// The printed heading, each line centred on the page.
void printHeading(ReportWriter& out, const ReportChoice& choice, const ReportSources& sources) {
    // Heading order: the landlord's heading name in bold 12, the title with its subtitle, the
    // dates in italics, a blank line, an 80-dot rule indented five blanks, and another blank line.
    out.print(PaperStep{courier(12, true), {}, true, {trimmed(sources.landlord.HeadingName)}});
    out.print(PaperStep{courier(10), {}, true, {reportTitle(choice.type) + headingSubtitle(choice)}});
    print::Font italic = courier(10);
    italic.italic = true;
    out.print(PaperStep{italic, {}, true, {sources.form.format(choice.from) + " to " + sources.form.format(choice.to)}});
    out.printBlank();
    out.print(PaperStep{courier(10), {}, false, {"     " + std::string(80, '.')}});
    out.printBlank();
}

}  // namespace

BuiltReport buildReport(const ReportChoice& choice, const ReportSources& sources, bool paper, bool data) {
    BuiltReport report;
    // Filled whether or not `paper` is set, because the screen shows it in its own label.
    report.dates = sources.form.format(choice.from) + "  To  " + sources.form.format(choice.to);
    ReportWriter out(report.text, paper, data);
    // The heading is written before any section so that it heads the paper copy.
    if (paper) printHeading(out, choice, sources);
    // Left as constructed for an income report; its description totals are still copied out at the
    // end, so every type takes the same path.
    ExpenseTotals expenses;
    switch (choice.type) {
        case ReportType::Income:
            report.text.csvColumns = IncomeColumns;
            writeIncomeReport(out, choice, sources);
            break;
        case ReportType::Expenses:
            report.text.csvColumns = ExpenseColumns;
            // The expenses-only report passes true here, whereas the combined report passes false.
            expenses = writeExpensesReport(out, choice, sources, true);
            break;
        case ReportType::IncomeExpenses: {
            report.text.csvColumns = BothColumns;
            out.line("  INCOME");
            out.print(courier(10, true), 0, "    INCOME");
            out.emphasise({"INCOME", 12, true});
            const IncomeTotals income = writeIncomeReport(out, choice, sources);
            out.line("");
            out.line("");
            out.line("  EXPENSES");
            out.printBlank();
            out.printBlank();
            out.print(courier(10, true), 0, "    EXPENSES");
            out.emphasise({"EXPENSES", 12, true});
            expenses = writeExpensesReport(out, choice, sources, false);
            // Only the combined report sets a title; the others leave it empty, and the window
            // then falls back to reportTitle of the chosen type.
            report.text.title = reportTitle(ReportType::IncomeExpenses);
            // Both sections must be written first, because the summary takes the income receipts
            // and the expense total that they return.
            writeIncomeExpensesSummary(out, sources, income.receipts, expenses.total);
            break;
        }
    }
    report.writesDescTotals = expenses.writesDescTotals;
    report.descTotals = std::move(expenses.descTotals);
    return report;
}

}  // namespace kestrane::reports
