/*
 * Measures and places bill text against the surface's current font and columns. lineHeight and
 * printFitted put back the font they found, so the caller's font state stays as it was. printCells
 * works out every position before it prints anything.
 */
#include <algorithm>

#include "billing/BillPrint.h"

namespace kestrane::billprint {

namespace {
// Measured positions are compared with this much room for rounding.
constexpr double kSlack = 0.5;
}  // namespace

double nearestWithin(double wanted, double low, double high) {
    // An empty range gives low: wanted 50, low 100, high 80 gives 100.
    if (high < low) return low;
    return std::clamp(wanted, low, high);
}

void useFont(print::PrintSurface& s, const char* name, double size, bool bold) {
    s.setFontName(name);
    s.setFontSize(size);
    s.setBold(bold);
}

double BillPrint::lineHeight(const char* name, double size, bool bold) {
    const print::Font font = s.font();
    useFont(s, name, size, bold);
    const double height = s.lineHeight();
    s.setFont(font);
    return height;
}

// Columns count from 1, and any column below 1 maps to x 0: column 3 with a column width of 120
// starts at 240.
double BillPrint::columnX(int column) const { return (column < 1 ? 0 : column - 1) * s.columnWidth(); }
double BillPrint::columnEnd(int column) const { return columnX(column + 1); }

double BillPrint::symbolX(int column, int end, const std::vector<std::string>& amounts) const {
    double x = columnX(column);
    for (const std::string& amount : amounts)
        x = std::min(x, columnEnd(end) - s.textWidth(amount) - s.textWidth(" ") - s.textWidth(currency_));
    return std::max(0.0, x);
}

void BillPrint::printAt(double x, const std::string& text) {
    // A position already past x starts a new line, so the text is not printed over what came
    // before.
    if (s.currentX() > x + kSlack) s.print({});
    s.setCurrentX(x);
    s.print({text}, print::LineEnd::Stay);
}

void BillPrint::printFitted(const std::string& text, double right) {
    const print::Font font = s.font();
    const auto fitted = s.fit(font, text, std::max(0.0, right - s.currentX()));
    s.setFont(fitted.font);
    s.print({fitted.text}, print::LineEnd::Stay);
    s.setFont(font);
}

void BillPrint::printCells(std::vector<Cell> cells, print::LineEnd end) {
    const double blank = s.textWidth(" ");
    double limit = -1;  // where the cell to the right begins
    // Going right to left, each cell learns where its right neighbour begins; empty cells neither
    // move left nor set the limit.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        const double width = s.textWidth(cell->text);
        double x = cell->endsThere ? cell->x - width : cell->x;
        if (limit >= 0 && !cell->text.empty()) x = std::min(x, limit - blank - width);
        cell->x = std::max(0.0, x);
        cell->endsThere = false;
        if (!cell->text.empty()) limit = cell->x;
    }
    for (const Cell& cell : cells) printAt(cell.x, cell.text);
    if (end == print::LineEnd::Next) s.print({});
}

}  // namespace kestrane::billprint
