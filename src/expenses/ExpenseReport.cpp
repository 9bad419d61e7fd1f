/*
 * Prints the expense report onto a print surface. It prints a centred heading block, then column
 * headings that setPageHeading repeats on each page, then one line per listed expense and the
 * total of their costs. The font is set before each block, because each line prints in the font
 * set last.
 */
#include "expenses/ExpenseReport.h"

#include <algorithm>
#include <cmath>

#include "core/records/Fields.h"
#include "core/text/Numbers.h"

namespace kestrane {

namespace {

using print::PrintSurface;
using print::Tab;

void centred(PrintSurface& s, const std::string& text) {
    // Text wider than the printable width starts at the left edge.
    s.setCurrentX(std::max(0.0, (s.printableWidth() - s.textWidth(text)) / 2));
    s.print({text});
}

void useFont(PrintSurface& s, double size, bool bold = false) {
    s.setFontName("Courier New");
    s.setFontSize(size);
    s.setBold(bold);
    s.setItalic(false);
}

// A line starts at column 10, or as far left as keeps a line widened by a long id or cost on the
// page.
void printLine(PrintSurface& s, const std::string& text) {
    s.setCurrentX(std::max(0.0, std::min(9 * s.columnWidth(), s.printableWidth() - s.textWidth(text))));
    s.print({text});
}

const char* title(ExpenseView view) {
    switch (view) {
        case ExpenseView::ByProperty: return "Expenses by Property";
        case ExpenseView::ByCode: return "Expenses by Code";
        case ExpenseView::ByDate: return "Expenses by Date";
    }
    return "";
}

}  // namespace

void printExpenseReport(PrintSurface& s, const LandlordRecord& landlord, ExpenseView view, const std::string& today,
                        const std::vector<ExpenseRecord>& listed) {
    s.print({});
    s.print({});
    useFont(s, 18);
    centred(s, trimmed(landlord.HeadingName));
    s.print({});
    useFont(s, 12);
    centred(s, std::string(title(view)) + std::string(13, ' ') + today);
    useFont(s, 10);
    centred(s, std::string(82, '.'));
    s.print({});
    const std::string heading = expenseReportHeading(trimmed(landlord.PropertyTerm));
    // The heading is captured by value, so the callable keeps its own copy for the pages printed
    // after this call.
    const auto columnHeadings = [heading](PrintSurface& page) {
        useFont(page, 10, true);
        printLine(page, heading);
        page.print({});
    };
    columnHeadings(s);
    s.setPageHeading(columnHeadings);
    useFont(s, 10);
    double total = 0;
    for (const auto& e : listed) {
        printLine(s, expenseReportLine(e));
        // Each cost passes through the same mask as on screen, and the sum is rounded to cents at
        // every step.
        total = roundCents(total + viaMask(singleValue(e.Cost), "####.00"));
    }
    s.print({});
    const int length = static_cast<int>(plainNumber(std::round(total * 100)).size());
    // The tab moves one place left for each digit of the total in cents, so totals of any size end
    // at the same place.
    s.print({Tab{92 - length}, formatNumber(total, "#####.00")});
    s.endDocument();
}

}  // namespace kestrane
