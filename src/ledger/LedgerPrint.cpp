#include "ledger/LedgerPrint.h"

#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"
#include "print/LandlordHeading.h"

namespace kestrane {

namespace {

using print::LineEnd;
using print::PrintSurface;
using print::Tab;

void useFont(PrintSurface& s, const char* name, double size, bool bold) {
    s.setFontName(name);
    s.setFontSize(size);
    s.setBold(bold);
}

// The printer's plain form of a number, with the blank it prints after it.
std::string printedNumber(double value) { return plainNumber(value) + " "; }

}  // namespace

void printLedgerReport(PrintSurface& s, const LandlordRecord& landlord, const std::string& from, const std::string& to,
                       const LedgerListing& listing) {
    print::printCentredHeading(s, landlord, "Ledger");
    useFont(s, "courier new", 12, false);
    s.setItalic(false);
    s.print({"      Report Dates:   " + from + " to " + to});
    s.print({});
    useFont(s, "courier new", 8, false);
    for (const auto& line : listing.lines) s.print({line.text});
    s.print({});
    s.print({Tab{61}, ".......", Tab{72}, "......", Tab{81}, "......."});
    s.print({listing.totals});
    s.endDocument();
}

void printCopyReceipt(PrintSurface& s, const LandlordRecord& landlord, const CopyReceipt& r) {
    print::printCentredHeading(s, landlord, "Receipt");
    s.setItalic(false);
    s.print({});
    useFont(s, "courier new", 10, false);
    s.print({Tab{15}, r.date});
    s.print({});
    useFont(s, "courier new", 10, true);
    s.print({Tab{20}, "Received from"});
    useFont(s, "courier new", 12, false);
    s.print({Tab{30}, utf8::fit(r.tenantName, 40)});
    if (!trimmed(r.tenantAddress1).empty()) {
        s.print({Tab{30}, utf8::fit(r.tenantAddress1, 40)});
        s.print({});
        useFont(s, "courier new", 10, true);
        s.print({Tab{20}, "Property"});
        useFont(s, "courier new", 12, false);
        s.print({Tab{30}, utf8::fit(r.propertyName, 40)}, LineEnd::Stay);
        if (!trimmed(r.propertyAddress1).empty()) s.print({Tab{30}, trimmed(r.propertyAddress1)});
    }
    const std::string symbol = utf8::fit(landlord.MoneySymbol, 5);
    useFont(s, "Arial", 14, true);
    s.print({Tab{30}, "Amount Due..", Tab{56}, symbol, Tab{60}, formatNumber(r.amountDue, "#####.00")});
    s.print({Tab{30}, "Received with Thanks..", Tab{56}, symbol, Tab{60}, printedNumber(r.received)});
    s.print({Tab{30}, "Balance Owing..", Tab{56}, symbol, Tab{60}, printedNumber(roundCents(r.amountDue - r.received))});
    s.print({});
    useFont(s, "courier new", 10, false);
    s.endDocument();
}

}  // namespace kestrane
