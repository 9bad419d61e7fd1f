/*
 * Writes the closing summary of an income report on screen, on paper and as CSV rows, in the shape
 * each report kind asks for. writeSummary picks the lines for the kind, and writeLines writes each
 * line three ways in turn. The kinds with charges write a "Summary" heading and then net, tax and
 * total lines. The receipts kinds write only a total line, and nothing at all when the receipts
 * round to zero cents.
 */
#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "reports/IncomeKinds.h"
#include "reports/ReportNumbers.h"

namespace kestrane::reports::income {

namespace {

// One amount line of a summary. The labels of one summary are padded to the width of its
// total lines' labels, so that its money symbols and decimal points stand under each other.
struct SummaryLine {
    std::string label;
    double amount;
    CsvColumn column;
    bool total;       // printed bold
    bool blankAfter;  // an empty line follows, on paper too
};

// Each line goes to the screen indented five blanks, then to paper (bold when it is a total), then
// into a CSV row under the line's own column. The CSV label is trimmed, so "Total Charges " loses
// its trailing blank there.
void writeLines(const Layout& layout, const std::vector<SummaryLine>& lines, int labelWidth) {
    auto& out = layout.out;
    for (const auto& line : lines) {
        const std::string text = padCut(line.label, labelWidth) + blanks(4) + layout.symbol +
                                 blanksBefore(line.amount, 8) + f7(line.amount);
        out.line(blanks(5) + text);
        out.print(courier(10, line.total), 1500, text);
        if (line.blankAfter) {
            out.line("");
            out.printBlank();
        }
        layout.row({{CsvColumn::Line, "summary"},
                    {CsvColumn::Description, trimmed(line.label)},
                    {line.column, csvAmount(line.amount)}});
    }
}

void summaryHeading(const Layout& layout) {
    layout.out.line("  Summary");
    layout.out.line("");
    layout.out.print(courier(12, true), 1000, "  Summary");
}

// "Charges" and the tax line (when there is tax) of the kinds with charges.
std::vector<SummaryLine> chargeLines(const Layout& layout, double net, double tax) {
    std::vector<SummaryLine> lines{{"Charges", net, CsvColumn::Charges, false, false}};
    // A tax that rounds to zero cents gets no line. When there is a tax line, the blank line after
    // it separates the net lines from the totals.
    if (roundCents(tax) != 0) lines.push_back({layout.taxName, tax, CsvColumn::Tax, false, true});
    return lines;
}

void receiptsTotal(const Layout& layout, double receipts) {
    const std::string label = "Total Receipts";
    // The width is the label's own length, so the label is written as it stands, with no padding.
    writeLines(layout, {{label, receipts, CsvColumn::Receipts, true, true}}, static_cast<int>(label.size()));
}

}  // namespace

void writeSummary(const Layout& layout, const Amounts& grand) {
    auto& out = layout.out;
    switch (layout.kind) {
        case Kind::TenantBoth:
        case Kind::PropertyBoth: {
            // The tenant kind's grand charges hold the tax; the property kind's do not.
            const double net = layout.kind == Kind::TenantBoth ? grand.charges - grand.tax : grand.charges;
            auto lines = chargeLines(layout, net, grand.tax);
            // The trailing blank makes this label as long as "Total Receipts", so both totals fill
            // the width of 14.
            lines.push_back({"Total Charges ", net + grand.tax, CsvColumn::Charges, true, false});
            lines.push_back({"Total Receipts", grand.receipts, CsvColumn::Receipts, true, true});
            summaryHeading(layout);
            writeLines(layout, lines, 14);
            // Only the tenant kinds pass the heading and the total labels to emphasise; the
            // property kinds do not.
            if (layout.kind == Kind::TenantBoth) {
                out.emphasise({"Summary", 12, true, true});
                out.emphasise({"Total Charges ", 10, true, false});
                out.emphasise({"Total Receipts", 10, true});
            }
            break;
        }
        case Kind::TenantCharges:
        case Kind::PropertyCharges: {
            const bool tenant = layout.kind == Kind::TenantCharges;
            const double net = tenant ? grand.charges - grand.tax : grand.charges;
            auto lines = chargeLines(layout, net, grand.tax);
            lines.push_back({"Total Charges", net + grand.tax, CsvColumn::Charges, true, false});
            summaryHeading(layout);
            writeLines(layout, lines, 13);
            if (tenant) {
                out.emphasise({"Summary", 12, true, true});
                out.emphasise({"Total Charges", 10, true});
            }
            break;
        }
        case Kind::TenantReceipts:
            // Receipts that round to zero cents leave out the total line. The receipts kinds write
            // no Summary heading either way.
            if (roundCents(grand.receipts) == 0) break;
            receiptsTotal(layout, grand.receipts);
            out.emphasise({"Total Receipts", 12, true});
            break;
        case Kind::PropertyReceipts:
            if (roundCents(grand.receipts) == 0) break;
            // Only the property kind puts a blank line, on screen and on paper, before its total.
            out.line("");
            out.printBlank();
            receiptsTotal(layout, grand.receipts);
            break;
        case Kind::None: break;
    }
}

}  // namespace kestrane::reports::income
