/*
 * Prints the ledger report and a copy receipt onto a PrintSurface. The report prints the landlord
 * heading and the date range. It then prints the listing's lines under the list's own column
 * heading and hands that heading to setPageHeading. copyReceiptOf gathers one ledger line's
 * receipt fields from that line and from the property and tenant records. printCopyReceipt lays
 * them out with each amount placed after the money symbol.
 */
#include "ledger/LedgerPrint.h"

#include <algorithm>

#include "app/PropertyRecords.h"
#include "app/TenantRecords.h"
#include "app/Window.h"
#include "core/files/LedgerFile.h"
#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"
#include "ledger/LedgerService.h"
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

void printLedgerReport(PrintSurface& s, const LandlordRecord& landlord, const std::optional<ReportDates>& dates,
                       const LedgerListing& listing) {
    print::printCentredHeading(s, landlord, "Ledger");
    useFont(s, "courier new", 12, false);
    s.setItalic(false);
    // Without report dates the line says all ledger lines are listed.
    s.print({dates ? "      Report Dates:   " + dates->from + " to " + dates->to : "      All ledger lines"});
    s.print({});
    // The columns are headed as the list heads them, on every page.
    const std::string heading = ledgerHeading(trimmed(landlord.TaxDescription));
    // The lambda holds its own copy of heading, so it does not depend on this function's local
    // once handed to the surface.
    const auto columnHeadings = [heading](PrintSurface& page) {
        useFont(page, "courier new", 8, true);
        page.print({heading});
        page.print({});
    };
    // The heading is printed here for the current page, then handed to setPageHeading.
    columnHeadings(s);
    s.setPageHeading(columnHeadings);
    useFont(s, "courier new", 8, false);
    for (const auto& line : listing.lines) s.print({line.text});
    s.print({});
    // Dotted rules over the three totalled columns, before the totals line.
    s.print({Tab{61}, ".......", Tab{72}, "......", Tab{81}, "......."});
    s.print({listing.totals});
    s.endDocument();
}

CopyReceipt copyReceiptOf(Window& window, const std::vector<HistoryRecord>& lines, int record) {
    CopyReceipt receipt;
    // A record outside 1..size gives a receipt with every field left at its default.
    if (record < 1 || record > static_cast<int>(lines.size())) return receipt;
    const HistoryRecord& line = lines[static_cast<std::size_t>(record - 1)];
    PropertyRecords properties(window);
    // A property code that is not found (n not above 0) leaves the property name and address
    // empty; the tenant lookup below works the same way.
    if (const int n = properties.findByCode(trimmed(line.PropId), "GetPropName"); n > 0) {
        const PropertyRecord p = properties.read(n, "GetPropName");
        receipt.propertyName = p.PropertyName;
        receipt.propertyAddress1 = p.Address1;
    }
    TenantRecords tenants(window);
    if (const int n = tenants.findByCode(trimmed(line.TenantId), "FindRightTenant"); n > 0) {
        const TenantRecord t = tenants.read(n, "FindRightTenant");
        receipt.tenantName = t.TenantName;
        receipt.tenantAddress1 = t.Address1;
    }
    const auto date = lineDate(line, window.session.dateForm);
    // A line whose date cannot be read is shown with today's date.
    receipt.date = window.session.dateForm.format(date.value_or(window.session.today()));
    receipt.amountDue = amountDueBefore(lines, record);
    // The amount received is rounded to cents before it is printed or subtracted.
    receipt.received = roundCents(singleValue(line.Receipts));
    return receipt;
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
    // The tenant's address and the property lines are printed only when the tenant has a first
    // address line; otherwise the amounts follow the name.
    if (!trimmed(r.tenantAddress1).empty()) {
        s.print({Tab{30}, utf8::fit(r.tenantAddress1, 40)});
        s.print({});
        useFont(s, "courier new", 10, true);
        s.print({Tab{20}, "Property"});
        useFont(s, "courier new", 12, false);
        s.print({Tab{30}, utf8::fit(r.propertyName, 40)}, LineEnd::Stay);
        if (!trimmed(r.propertyAddress1).empty()) s.print({Tab{30}, trimmed(r.propertyAddress1)});
    }
    useFont(s, "Arial", 14, true);
    const std::string symbol = utf8::fit(landlord.MoneySymbol, 5);
    const auto amountLine = [&](const char* label, const std::string& amount) {
        // LineEnd::Stay keeps the line open so the amount below lands on the label's line.
        s.print({Tab{30}, label, Tab{56}, symbol}, LineEnd::Stay);
        // The amount stands at column 60, or a blank after a wider money symbol, on its line.
        const double symbolEnd = s.currentX() - s.textWidth(symbol) + s.textWidth(trimmed(symbol));
        // The amount starts at column 60, counted from 1, or one blank after a wider symbol,
        // whichever lies further right.
        s.setCurrentX(std::max(59 * s.columnWidth(), symbolEnd + s.textWidth(" ")));
        s.print({amount});
    };
    // The amount due goes through a mask; the two amounts below use the plain printer form with a
    // trailing blank.
    amountLine("Amount Due..", formatNumber(r.amountDue, "#####.00"));
    amountLine("Received with Thanks..", printedNumber(r.received));
    // The balance owing is rounded to cents after subtracting the rounded amount received.
    amountLine("Balance Owing..", printedNumber(roundCents(r.amountDue - r.received)));
    s.print({});
    useFont(s, "courier new", 10, false);
    s.endDocument();
}

}  // namespace kestrane
