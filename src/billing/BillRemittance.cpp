#include <algorithm>

#include "billing/BillPrint.h"
#include "core/text/LetterCase.h"

namespace kestrane::billprint {

namespace {
using print::LineEnd;
using print::Tab;

constexpr int kEmptyLinesBefore = 7;
}  // namespace

// Seven empty lines before the tear-off line, fewer when the page is too short for them, so that
// the remittance advice ends on the bill's page.
void BillPrint::remittanceAdvice() {
    const auto& tenant = b.tenantLines;
    const double room = height_ - s.currentY() - remittanceHeight();
    const int emptyLines = std::clamp(static_cast<int>(room / s.lineHeight()), 0, kEmptyLinesBefore);
    for (int i = 0; i < emptyLines; ++i) s.print({});
    useFont(s, "Arial", 10, false);
    s.print({Tab{15}}, LineEnd::Stay);
    // The tear-off line: a blank and 168 dots, fewer where the page is narrower.
    const double dots = (width_ - s.currentX() - s.textWidth(" ")) / s.textWidth(".");
    s.print({" " + std::string(static_cast<std::size_t>(std::clamp(dots, 0.0, 168.0)), '.')});
    useFont(s, "Arial", 14, true);
    s.print({Tab{40}, "Remittance Advice"});
    s.print({});

    useFont(s, "Arial", 12, true);
    const double enclosedX = columnX(20);
    const std::string enclosed = "Enclosed    " + currency_;
    const double currencyX = enclosedX + s.textWidth(enclosed) - s.textWidth(currency_);
    useFont(s, "Arial", 10, false);
    const double landlordEnd = columnX(75) - s.textWidth(" ");
    s.print({Tab{10}, "To", Tab{15}}, LineEnd::Stay);
    printFitted(trimmed(l.HeadingName), landlordEnd);
    s.print({Tab{75}, "From", Tab{85}}, LineEnd::Stay);
    printFitted(tenant[0], width_);
    s.print({Tab{15}}, LineEnd::Stay);
    printFitted(trimmed(l.HeadingAddress), landlordEnd);
    s.print({Tab{85}}, LineEnd::Stay);
    printFitted(tenant[1], width_);
    s.print({});
    // The amount due, its money symbol above the one of "Enclosed".
    s.setBold(true);
    printCells({{"Amount Due", enclosedX}, {currency_ + " " + b.amountDue, currencyX}}, LineEnd::Stay);
    s.setBold(false);
    s.print({Tab{85}}, LineEnd::Stay);
    printFitted(tenant[2], width_);
    s.print({});

    const double enclosedTop = s.currentY();
    useFont(s, "Arial", 12, true);
    s.print({Tab{20}, enclosed + std::string(20, '.')}, LineEnd::Stay);
    const double enclosedBottom = enclosedTop + s.lineHeight();
    useFont(s, "Arial", 10, false);
    s.print({Tab{85}}, LineEnd::Stay);
    printFitted(tenant[3], width_);
    s.print({});
    s.setCurrentY(std::max(s.currentY(), enclosedBottom));
    s.print({Tab{75}, "Property", Tab{85}}, LineEnd::Stay);
    printFitted(trimmed(b.propertyLines[0]), width_);
    s.print({});
}

// From the tear-off line to the end of the remittance advice.
double BillPrint::remittanceHeight() {
    const double line = lineHeight("Arial", 10, false);
    const double enclosed = std::max(line, lineHeight("Arial", 12, true));
    const double title = lineHeight("Arial", 14, true);
    return line + 2 * title + 3 * line + enclosed + line;
}

double BillPrint::heightBelowTable() {
    return 4 * lineHeight("Courier New", 12, false) + lineHeight("Courier New", 14, true) +
           2 * lineHeight("Arial", 7, false) + 6 * lineHeight("Arial", 10, false) + remittanceHeight();
}

}  // namespace kestrane::billprint
