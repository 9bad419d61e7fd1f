#include <algorithm>
#include <cmath>

#include "billing/BillPrint.h"
#include "core/text/LetterCase.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"
#include "print/LandlordHeading.h"

namespace kestrane::billprint {

namespace {

using print::LineEnd;
using print::Tab;

// The balance box's edges.
constexpr double kBalanceLeft = 3050;
constexpr double kBalanceHeight = 600;
// The charges box's edges, and its upright lines between the columns.
constexpr double kChargesLeft = 950;
constexpr double kColumnLines[] = {5850, 8300};
constexpr double kBoxRight = 10400;
constexpr double kChargesHeight = 2800;
constexpr double kHeadingLine = 400;  // the line under the column headings, below the box's top
constexpr double kSummaryBelow = 2700;
// The box around the amount due.
constexpr double kDueBoxLeft = 6550;
constexpr double kDueBoxRight = 11000;
constexpr double kDueBoxBelow = 3900;
constexpr double kDueBoxHeight = 450;

}  // namespace

void BillPrint::balances() {
    useFont(s, "Courier New", 10, false);
    const double headingsTop = s.currentY();
    s.print({Tab{34}, "Prev. Bal.", Tab{53}, "Since Paid", Tab{74}, "Outstanding"});
    printCells({{currency_, columnX(32)}, {b.previousBalance, columnEnd(42), true},  //
                {currency_, columnX(52)}, {b.sincePaid, columnEnd(62), true},        //
                {currency_, columnX(72)}, {outstanding_, columnEnd(82), true}});
    // The box holds the column headings and the amounts.
    const double top = std::min(y_ + 100, headingsTop - kClearance);
    const double bottom = std::max(y_ + 100 + kBalanceHeight, s.currentY() + kClearance);
    s.line(kBalanceLeft, top, kBoxRight, top);
    s.line(kBalanceLeft, bottom, kBoxRight, bottom);
    for (double x : {kBalanceLeft, kColumnLines[0], kColumnLines[1], kBoxRight}) s.line(x, top, x, bottom);
    y_ = bottom;
    s.setCurrentY(y_);
}

void BillPrint::charges() {
    chargesY_ = y_ + 130;
    // The column headings stand inside the box, whose top is the balance box's bottom.
    s.setCurrentY(y_ + kClearance);
    const double headingsTop = s.currentY();
    s.setBold(true);
    s.print({Tab{28}, "Description", Tab{59}, "Net", Tab{78}, utf8::fit(l.TaxDescription, 8)});
    const double headingsBottom = s.currentY();
    s.print({});
    s.setBold(false);
    const double firstRow = s.currentY();
    // The money symbols of a column stand under each other, clear of its widest amount.
    std::vector<std::string> nets{b.tableNetTotal}, taxes{b.tableTaxTotal};
    for (std::size_t r = 0; r < BillSheet::Rows; ++r) {
        if (val(b.rows[r].net) != 0) nets.push_back(b.rows[r].net);
        if (val(b.rows[r].tax) != 0) taxes.push_back(b.rows[r].tax);
    }
    const double netSymbol = symbolX(55, 63, nets);
    const double taxSymbol = symbolX(75, 82, taxes);
    for (std::size_t r = 0; r < BillSheet::Rows; ++r) {
        const BillRow& row = b.rows[r];
        chargeRow(row, r == BillSheet::Rows - 1 ? formatNumber(val(row.net), "#####.00") : row.net, netSymbol,
                  taxSymbol);
    }
    s.print({});
    // The dots reach from the money symbol to the end of the column.
    const double dot = s.textWidth(".");
    const auto dots = [&](double from, int end) {
        return std::string(static_cast<std::size_t>(std::lround((columnEnd(end) - from) / dot)), '.');
    };
    printCells({{dots(netSymbol, 63), netSymbol}, {dots(taxSymbol, 82), taxSymbol}});
    printCells({{"Totals", columnX(41)},                                           //
                {currency_, netSymbol}, {b.tableNetTotal, columnEnd(63), true},  //
                {currency_, taxSymbol}, {b.tableTaxTotal, columnEnd(82), true}});
    const double totalsBottom = s.currentY();

    const double top = std::min(chargesY_, headingsTop - kClearance);
    const double headingLine =
        nearestWithin(chargesY_ + kHeadingLine, headingsBottom + kClearance, firstRow - kClearance);
    // The summary follows the box, below the totals however many lines the charges take; it
    // comes up (and the box's bottom with it) when the page is too short for the rest.
    const double summaryTop = std::max(std::min(chargesY_ + kSummaryBelow, height_ - heightBelowTable()),
                                       totalsBottom + 2 * kClearance);
    const double bottom =
        nearestWithin(chargesY_ + kChargesHeight, totalsBottom + kClearance, summaryTop - kClearance);
    for (double y : {top, headingLine, bottom}) s.line(kChargesLeft, y, kBoxRight, y);
    for (double x : {kChargesLeft, kColumnLines[0], kColumnLines[1], kBoxRight}) s.line(x, top, x, bottom);
    y_ = summaryTop;
}

// The description ends in column 46, set smaller or cut to stay inside the box; the amounts
// end in columns 63 and 82. A row without tax keeps its line.
void BillPrint::chargeRow(const BillRow& row, const std::string& net, double netSymbol, double taxSymbol) {
    const double descriptionEnd = columnEnd(46);
    const auto description = s.fit(s.font(), row.desc, descriptionEnd - kChargesLeft - kClearance);
    const print::Font font = s.font();
    s.setFont(description.font);
    const double width = s.textWidth(description.text);
    s.setFont(font);
    // A row that starts a new line does so in the table's font.
    if (s.currentX() > descriptionEnd - width + 0.5) s.print({});
    s.setFont(description.font);
    printAt(descriptionEnd - width, description.text);
    s.setFont(font);
    if (val(row.net) != 0) printCells({{currency_, netSymbol}, {net, columnEnd(63), true}}, LineEnd::Stay);
    if (val(row.tax) != 0) printCells({{currency_, taxSymbol}, {row.tax, columnEnd(82), true}});
}

void BillPrint::summary() {
    const std::string taxName = trimmed(l.TaxDescription);
    s.setCurrentY(y_);
    useFont(s, "Courier New", 12, false);
    const std::pair<std::string, std::string> lines[] = {
        {"Outstanding", outstanding_}, {"Net. Charges", b.netCharges}, {taxName, b.summaryTax}};
    const double symbol = symbolX(68, 76, {outstanding_, b.netCharges, b.summaryTax});
    for (const auto& [label, amount] : lines)
        printCells({{label, columnEnd(64), true}, {currency_, symbol}, {amount, columnEnd(76), true}});
    s.print({});
    useFont(s, "Courier New", 14, true);
    const double dueTop = s.currentY();
    printCells({{"Amount Due", columnX(43)}, {currency_, columnX(57)}, {b.amountDue, columnEnd(65), true}});
    const double dueBottom = s.currentY();

    useFont(s, "Arial", 7, false);
    s.setItalic(print::italicSetting(l.HeadingNameItalic));
    s.print({});
    printAt(std::min(columnX(165), width_ - s.textWidth("E.&.O.E.")), "E.&.O.E.");
    s.print({});
    useFont(s, "Arial", 10, false);
    for (const auto& [column, text] : {std::pair{80, "Payment Due by " + b.dueBy}, std::pair{15, b.propertyMessage},
                                       std::pair{15, b.globalMessage}}) {
        if (column == 15) s.print({});
        s.print({Tab{column}}, LineEnd::Stay);
        printFitted(text, width_);
        s.print({});
    }

    // The box around the amount due holds it alone.
    const double top = nearestWithin(chargesY_ + kDueBoxBelow, dueBottom + kClearance - kDueBoxHeight,
                                     dueTop - kClearance);
    s.line(kDueBoxLeft, top, kDueBoxRight, top);
    s.line(kDueBoxLeft, top + kDueBoxHeight, kDueBoxRight, top + kDueBoxHeight);
    s.line(kDueBoxLeft, top, kDueBoxLeft, top + kDueBoxHeight);
    s.line(kDueBoxRight, top, kDueBoxRight, top + kDueBoxHeight);
}

}  // namespace kestrane::billprint
