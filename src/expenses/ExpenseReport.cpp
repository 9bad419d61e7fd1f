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
    s.setCurrentX(std::max(0.0, (s.printableWidth() - s.textWidth(text)) / 2));
    s.print({text});
}

void useFont(PrintSurface& s, double size) {
    s.setFontName("Courier New");
    s.setFontSize(size);
    s.setBold(false);
    s.setItalic(false);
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

void printExpenseReport(PrintSurface& s, const std::string& headingName, ExpenseView view, const std::string& today,
                        const std::vector<ExpenseRecord>& listed) {
    s.print({});
    s.print({});
    useFont(s, 18);
    centred(s, trimmed(headingName));
    s.print({});
    useFont(s, 12);
    centred(s, std::string(title(view)) + std::string(13, ' ') + today);
    useFont(s, 10);
    centred(s, std::string(82, '.'));
    s.print({});
    double total = 0;
    for (const auto& e : listed) {
        s.print({Tab{10}, expenseReportLine(e)});
        total = roundCents(total + viaMask(singleValue(e.Cost), "####.00"));
    }
    s.print({});
    const int length = static_cast<int>(plainNumber(std::round(total * 100)).size());
    s.print({Tab{92 - length}, formatNumber(total, "#####.00")});
    s.endDocument();
}

}  // namespace kestrane
