#include "billing/BillPrint.h"
#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"

namespace kestrane::billprint {

namespace {
// The tenant's address box, from the mailing block's first line.
constexpr double kBoxLeft = 1500;
constexpr double kBoxRight = 5800;
constexpr double kBoxTop = 150;
constexpr double kBoxBottom = 1400;
// A fold mark's length, from each edge of the printable area.
constexpr double kFoldMark = 290;
}  // namespace

void BillPrint::mailingBlock() {
    useFont(s, "Courier New", 10, false);
    s.setCurrentY(y_);
    s.print({print::Tab{65}, "Date   " + b.billDate}, print::LineEnd::Stay);
    if (isBlank(b.tenantLines[0])) return;
    // The tenant starts on the line after the date, one line of the date's font lower.
    s.print({});

    const std::string propertyCode(utf8::left(b.propertyLines[0], 25));
    const std::string propertyName(utf8::left(b.propertyLines[1], 25));
    const std::pair<int, std::string> property[4] = {
        {56, trimmed(l.BillPeriodHeading) + "   " + b.billingPeriod},
        {65, "Code   " + propertyCode},
        {61, "Property   " + propertyName},
        {72, b.propertyLines[2]},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        useFont(s, "Arial", 10, true);
        s.print({print::Tab{20}}, print::LineEnd::Stay);
        printFitted(b.tenantLines[i], kBoxRight - kClearance);
        useFont(s, "Courier New", 10, false);
        s.print({print::Tab{property[i].first}}, print::LineEnd::Stay);
        printFitted(property[i].second, width_);
        s.print({});
    }
    s.box(kBoxLeft, y_ + kBoxTop, kBoxRight, y_ + kBoxBottom);
    foldMarks(y_ + 2400);
    if (y_ + 1400 > 5000) foldMarks(y_ - 2600);
    y_ += 1400;
}

// A pair of short lines at the left and right edges of the printable area.
void BillPrint::foldMarks(double at) {
    s.line(10, at, kFoldMark + 10, at);
    s.line(width_ - kFoldMark, at, width_, at);
}

}  // namespace kestrane::billprint
