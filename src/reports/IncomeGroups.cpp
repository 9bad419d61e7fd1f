/*
 * Lays out the pieces of the income report for each Kind: the column heading, a group's heading,
 * the detail lines of a ledger line and a group's section total. Each piece is written to the
 * screen text, the printer and, through Layout::row, the data rows. The caller writes the column
 * heading first, then for each group its heading, its details and its total. In the tenant
 * totals-only forms the group heading leaves its printed line open, and the section total, or an
 * empty step when there is none, finishes it, so those two calls must stay paired.
 */
#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "reports/IncomeKinds.h"
#include "reports/ReportNumbers.h"

namespace kestrane::reports::income {

namespace {

const std::string Headings = "Charges     Receipts";
const std::string NineDots(9, '.');
const std::string EightDots(8, '.');

// Sums of rounded amounts can carry float noise, so a total counts as zero when it rounds to zero
// cents.
bool nonZero(double amount) { return roundCents(amount) != 0; }

void detailLine(const Layout& layout, const std::string& rest, const std::string& paperRest) {
    layout.out.line(blanks(6) + rest);
    // Paper text sits 15 blanks in, against 6 on screen, and may differ from the screen text.
    if (layout.out.paper()) layout.out.print(courier(8), 0, blanks(15) + paperRest);
}

void blankLines(const Layout& layout, int count) {
    for (int i = 0; i < count; ++i) layout.out.printBlank();
}

// A total line in the printer's detail font, at `x` twips when given.
void printTotal(const Layout& layout, std::optional<double> x, std::string text) {
    layout.out.print(PaperStep{courier(8), x, false, {std::move(text)}});
}

// The two-amount section line of the kinds with charges and receipts.
void bothSection(const Layout& layout, double charges, double receipts) {
    const std::string& sym = layout.symbol;
    auto& out = layout.out;
    // In the tenant totals-only form the printed amounts continue the group name's open line at
    // 6400 twips, with no dots, and three blank lines follow.
    if (layout.kind == Kind::TenantBoth && layout.totalsOnly) {
        out.line(symbolAmountAt(sym, charges, 63) + symbolAmountAt(sym, receipts, 10));
        printTotal(layout, 6400, symbolAmountAt(sym, charges, 10) + symbolAmountAt(sym, receipts, 10));
        out.line("");
        blankLines(layout, 3);
        return;
    }
    // Only the detail forms draw dots above the two amounts.
    if (!layout.totalsOnly) {
        out.line(blanks(61) + NineDots + blanks(5) + NineDots);
        printTotal(layout, {}, blanks(70) + NineDots + blanks(5) + NineDots);
    }
    out.line(symbolAmountAt(sym, charges, 66) + symbolAmountAt(sym, receipts, 10));
    printTotal(layout, {}, symbolAmountAt(sym, charges, 75) + symbolAmountAt(sym, receipts, 10));
    out.line("");
    blankLines(layout, 1);
}

// The one-amount section line of the kinds with charges only, under eight dots.
void chargesSection(const Layout& layout, double total) {
    const std::string& sym = layout.symbol;
    auto& out = layout.out;
    // As with both amounts, the tenant totals-only form prints its total on the name's open line.
    if (layout.kind == Kind::TenantCharges && layout.totalsOnly) {
        out.line(symbolAmountAt(sym, total, 66));
        printTotal(layout, 6400, symbolAmountAt(sym, total, 10));
        out.line("");
        blankLines(layout, 3);
        return;
    }
    out.line(blanksBefore(total, 66) + " " + EightDots);
    printTotal(layout, {}, blanksBefore(total, 75) + " " + EightDots);
    out.line(symbolAmountAt(sym, total, 66));
    printTotal(layout, {}, symbolAmountAt(sym, total, 75));
    out.line("");
    blankLines(layout, 2);
}

void tenantReceiptsSection(const Layout& layout, double receipts) {
    const std::string& sym = layout.symbol;
    auto& out = layout.out;
    out.line(blanksBefore(receipts, 77) + NineDots);
    out.line(symbolAmountAt(sym, receipts, 77));
    out.line("");
    // The screen lines are the same for both forms. On paper the totals-only total continues the
    // name's open line at 7100 twips, without dots.
    if (layout.totalsOnly) {
        printTotal(layout, 7100, symbolAmountAt(sym, receipts, 15));
        blankLines(layout, 3);
    } else {
        printTotal(layout, {}, blanksBefore(receipts, 86) + " " + NineDots);
        printTotal(layout, {}, symbolAmountAt(sym, receipts, 86));
        blankLines(layout, 2);
    }
}

void propertyReceiptsSection(const Layout& layout, double receipts) {
    const std::string& sym = layout.symbol;
    auto& out = layout.out;
    // Property receipts with totals only keep the dots on screen but print only the amount, at 64
    // columns.
    if (layout.totalsOnly) {
        out.line(blanksBefore(receipts, 70) + EightDots);
        out.line(symbolAmountAt(sym, receipts, 68));
        printTotal(layout, {}, symbolAmountAt(sym, receipts, 64));
    } else {
        out.line(blanksBefore(receipts, 77) + EightDots);
        out.line(symbolAmountAt(sym, receipts, 75));
        printTotal(layout, {}, blanksBefore(receipts, 89) + " " + EightDots);
        printTotal(layout, {}, symbolAmountAt(sym, receipts, 89));
    }
    out.line("");
    blankLines(layout, 2);
}

}  // namespace

// Relies on the order of Kind: None and the three tenant kinds come first, so None also counts as
// a tenant kind.
bool byTenant(Kind kind) { return kind <= Kind::TenantReceipts; }

void Layout::row(CsvRow row) const {
    if (!out.data()) return;
    // The Income section column goes first, ahead of the columns the caller built.
    if (combined) row.insert(row.begin(), {CsvColumn::Section, "Income"});
    out.row(std::move(row));
}

void writeColumnHeading(const Layout& layout) {
    auto& out = layout.out;
    std::vector<PaperStep> heading;
    if (byTenant(layout.kind)) {
        out.line(layout.totalsOnly ? blanks(59) + "Charges      Receipts" : blanks(63) + Headings);
        // The tenant paper heading is followed by an empty step. The property charges and property
        // receipts kinds get no heading at all.
        heading = {PaperStep{courier(8), 7000, false, {Headings}}, PaperStep{}};
    } else if (layout.kind == Kind::PropertyBoth) {
        out.line(blanks(62) + Headings);
        heading = {PaperStep{courier(10), {}, false, {blanks(56) + Headings}}};
    }
    for (const auto& step : heading) out.print(step);
    // Every further page the printout runs onto starts with the same column headings.
    if (out.paper() && !heading.empty()) out.text().pageHeading = std::move(heading);
}

void writeGroupHeading(const Layout& layout, const std::string& name) {
    auto& out = layout.out;
    // An empty step in the 8-point detail font that does not end the line; it follows each bold
    // group heading.
    const PaperStep detailFont{courier(8), {}, false, {}, print::LineEnd::Stay};
    if (byTenant(layout.kind)) {
        out.line(blanks(6) + name);
        if (layout.totalsOnly) {
            // The section total follows on the same printed line.
            out.print(PaperStep{courier(8), {}, false, {name + blanks(6)}, print::LineEnd::Stay});
        } else {
            out.print(courier(10, true), 1000, name);
            out.print(detailFont);
        }
        // The emphasis size is 10 for the tenant form with both amounts and 12 for the other
        // tenant kinds.
        out.emphasise({name, layout.kind == Kind::TenantBoth ? 10.0 : 12.0, true});
        return;
    }
    if (layout.totalsOnly) out.line("");
    out.line(blanks(6) + name);
    // On paper a property name is padded with 14 blanks and cut to 30 characters.
    out.print(courier(10, true), 1000, padCut(name + blanks(14), 30));
    out.print(detailFont);
    out.emphasise({name, 12, true});
}

void writeDetail(const Layout& layout, const std::string& group, const HistoryRecord& line,
                 const std::string& date, const Amounts& amounts) {
    const Kind kind = layout.kind;
    // The totals-only forms and the None kind list no detail lines.
    if (layout.totalsOnly || kind == Kind::None) return;
    const std::string start = padCut(line.EntryDate, 10) + blanks(2) + padCut(line.PropId, 10) + blanks(2);
    const std::string description = trimmed(line.Description);
    auto row = [&](const std::string& text, CsvColumn column, double amount) {
        if (!layout.out.data()) return;
        CsvRow r = {{CsvColumn::Line, "detail"}, {CsvColumn::Group, group}, {CsvColumn::Date, date},
                    {CsvColumn::Property, trimmed(line.PropId)}};
        r.push_back({CsvColumn::Description, text});
        r.push_back({column, csvAmount(amount)});
        layout.row(std::move(r));
    };
    // The charges kinds leave out receipts, the receipts kinds leave out charges, and the
    // two-amount kinds show both.
    const bool charges = kind != Kind::TenantReceipts && kind != Kind::PropertyReceipts;
    const bool receipts = kind != Kind::TenantCharges && kind != Kind::PropertyCharges;
    if (charges && amounts.charges != 0) {
        const std::string rest = start + padCut(line.Description, 30) + amountAt(amounts.charges, 8);
        detailLine(layout, rest, rest);
        row(description, CsvColumn::Charges, amounts.charges);
        // Tax is shown only under a charge that is not zero; writeIncomeReport already zeroes the
        // tax of a line without a charge.
        if (amounts.tax != 0) {
            const std::string taxRest = start + layout.taxName + amountAt(amounts.tax, 35);
            detailLine(layout, taxRest, taxRest);
            row(layout.taxName, CsvColumn::Tax, amounts.tax);
        }
    }
    if (receipts && amounts.receipts != 0) {
        // Property receipts put the amount at 17 on screen and 22 on paper, after a description
        // cut to 30. The other kinds append the trimmed description with no padding, so its length
        // shifts the amount that follows.
        if (kind == Kind::PropertyReceipts) {
            const std::string rest = start + padCut(line.Description, 30);
            detailLine(layout, rest + amountAt(amounts.receipts, 17), rest + amountAt(amounts.receipts, 22));
        } else {
            const std::string rest =
                start + description + amountAt(amounts.receipts, kind == Kind::TenantReceipts ? 42 : 45);
            detailLine(layout, rest, rest);
        }
        row(description, CsvColumn::Receipts, amounts.receipts);
    }
}

void writeSectionTotal(const Layout& layout, const std::string& group, const Amounts& section) {
    const double withTax = section.charges + section.tax;
    CsvRow total = {{CsvColumn::Line, "total"}, {CsvColumn::Group, group}};
    bool written = true;
    switch (layout.kind) {
        case Kind::TenantBoth:
        case Kind::PropertyBoth:
            // With both amounts, whether a total is written depends only on the charges: tax
            // included for tenants, charges alone for properties. A group with receipts but zero
            // charges gets no total, and the charges written always include tax.
            written = nonZero(layout.kind == Kind::TenantBoth ? withTax : section.charges);
            if (written) {
                bothSection(layout, withTax, section.receipts);
                total.push_back({CsvColumn::Charges, csvAmount(withTax)});
                total.push_back({CsvColumn::Receipts, csvAmount(section.receipts)});
            }
            break;
        case Kind::TenantCharges:
        case Kind::PropertyCharges:
            written = nonZero(withTax);
            if (written) {
                chargesSection(layout, withTax);
                total.push_back({CsvColumn::Charges, csvAmount(withTax)});
            }
            break;
        case Kind::TenantReceipts:
        case Kind::PropertyReceipts:
            written = nonZero(section.receipts);
            if (written) {
                if (layout.kind == Kind::TenantReceipts)
                    tenantReceiptsSection(layout, section.receipts);
                else
                    propertyReceiptsSection(layout, section.receipts);
                total.push_back({CsvColumn::Receipts, csvAmount(section.receipts)});
            }
            break;
        case Kind::None: written = false; break;
    }
    if (written) {
        layout.row(std::move(total));
    } else if (byTenant(layout.kind) && layout.totalsOnly) {
        // The name was printed to be followed by the total: end its line all the same.
        layout.out.print(PaperStep{});
    }
}

}  // namespace kestrane::reports::income
