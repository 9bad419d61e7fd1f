/*
 * Builds the bill sheet of one property. makeBillSheet fills it in a fixed order: the landlord
 * heading, the dates, the tenant lines, the property lines and the messages, then the charge rows
 * and the late-fee row, then the table totals, the ledger balances and last the summary totals.
 * Each later step reads back the texts the earlier ones wrote. tenantOf finds the tenant by
 * trimmed code, and storedText gives a text the fixed width of its stored field.
 */
#include "billing/BillSheetFill.h"

#include <cmath>

#include "billing/BillArithmetic.h"
#include "core/text/Cp1252.h"
#include "core/text/LetterCase.h"
#include "core/text/Numbers.h"

namespace kestrane {

namespace {

// The size goes through singleValue and is then rounded to the nearest whole number. Italic is
// true only for "True" in any letter case once blanks are trimmed, so " true " gives true and
// "Yes" gives false.
BillHeadingLine heading(const std::string& text, const std::string& font, float size, const std::string& italic) {
    return {trimmed(text), trimmed(font), static_cast<int>(std::lround(singleValue(size))),
            sameIgnoringCase(trimmed(italic), "True")};
}

void fillHeading(BillSheet& sheet, const LandlordRecord& l) {
    sheet.heading = {heading(l.HeadingName, l.HeadingNameFont, l.HeadingNameSize, l.HeadingNameItalic),
                     heading(l.HeadingAddress, l.HeadingAddressFont, l.HeadingAddressSize, l.HeadingAddressItalic),
                     heading(l.HeadingOther1, l.HeadingOther1Font, l.HeadingOther1Size, l.HeadingOther1Italic),
                     heading(l.HeadingOther2, l.HeadingOther2Font, l.HeadingOther2Size, l.HeadingOther2Italic)};
    sheet.title = trimmed(l.BillTitle);
}

void fillTenant(BillSheet& sheet, const TenantRecord* t) {
    // With no tenant found, the four tenant lines keep their blank defaults.
    if (!t) return;
    // The last line joins suburb and postcode with three blanks, so "Northside" and "1234" give
    // "Northside   1234".
    sheet.tenantLines = {trimmed(t->TenantName), trimmed(t->Address1), trimmed(t->Address2),
                         trimmed(t->Address3) + "   " + trimmed(t->Postcode)};
}

}  // namespace

const TenantRecord* tenantOf(const PropertyRecord& property, const std::vector<TenantRecord>& tenants) {
    // A property without a tenant code names no tenant, even a record whose code is blank.
    const std::string code = trimmed(property.TenantCode);
    if (code.empty()) return nullptr;
    for (const auto& t : tenants)
        if (trimmed(t.TenantCode) == code) return &t;
    return nullptr;
}

BillSheet makeBillSheet(const PropertyRecord& property, const BillSources& sources, const BillRequest& request,
                        const ShortDateForm& form) {
    BillSheet sheet;
    fillHeading(sheet, sources.landlord);
    sheet.billDate = form.format(request.billDate);
    sheet.billingPeriod = request.billingPeriod;
    sheet.dueBy = storedText(property.PaymentDue, 20);
    fillTenant(sheet, tenantOf(property, sources.tenants));
    sheet.propertyLines = {trimmed(property.PropertyId), trimmed(property.PropertyName), trimmed(property.Address1)};
    sheet.globalMessage = trimmed(sources.globalMessage);
    sheet.propertyMessage = trimmed(property.PropertyMessage);

    fillChargeRows(sheet, property);
    // Index 6 is row 7, the late fee, taken as the request holds it; it is set after
    // fillChargeRows and before fillTableTotals runs.
    sheet.rows[6] = request.lateFee.row;
    fillTableTotals(sheet);
    // With an empty ledger, the previous balance and paid-since texts stay blank.
    if (!sources.ledger.empty()) {
        const PropertyBalance b = sources.ledger.balance(property.PropertyId);
        sheet.previousBalance = formatNumber(b.previousBalance, billmask::Balance);
        sheet.sincePaid = formatNumber(b.sincePaid, billmask::Balance);
    }
    // The summary totals come last, once the table totals and balances are written.
    fillTotals(sheet, request.applyCharges);
    return sheet;
}

std::string storedText(const std::string& text, std::size_t width) {
    std::string bytes = utf8ToCp1252(text);
    // resize cuts a longer text or pads a shorter one with blanks, counting Windows-1252 bytes, so
    // each accented letter counts once. With width 5, "ab" becomes "ab   " and "abcdefg" becomes
    // "abcde".
    bytes.resize(width, ' ');
    return cp1252ToUtf8(bytes);
}

}  // namespace kestrane
