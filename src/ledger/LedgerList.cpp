/*
 * Turns ledger history records into fixed-width text lines with a running balance, and adds a
 * totals line under them. LedgerFilter picks lines by property and period. LedgerLister formats
 * each picked line and keeps the sums. ListingBuilder pairs each text with its record number. Of
 * the two listLedger forms, the vector one numbers records from their position, and the file one
 * takes numbers from the store and can skip other properties before decoding.
 */
#include "ledger/LedgerList.h"

#include "core/files/LedgerFile.h"
#include "core/records/Fields.h"
#include "core/records/RecordCodec.h"
#include "core/text/Columns.h"
#include "core/text/DateText.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"

namespace kestrane {

namespace {

constexpr const char* kMask = "#######.00";

std::string descriptionText(const HistoryRecord& line) {
    const std::string dots(30, '.');
    const std::string description = trimmed(line.Description);
    // A receipt shows its reference after "Receipt  ..", padded with dots and cut to 16
    // characters; any other description gets the dots and is cut to 27 by the caller.
    if (description == ledger::Receipt)
        return "Receipt  .." + std::string(utf8::left(shownRef(line) + "  " + dots, 16));
    return description + "  " + dots;
}

void money(ColumnLine& line, double amount, int width) {
    line.right(formatNumber(amount, kMask), static_cast<std::size_t>(width));
}

void total(ColumnLine& line, double amount, int width) {
    line.under(formatNumber(amount, kMask), static_cast<std::size_t>(width));
}

}  // namespace

std::string ledgerHeading(const std::string& taxName) {
    ColumnLine text;
    text.right("Property ", 9).right("Tenant  ", 10).right("Date", 10).then(" ").left("Description", 27);
    text.right("Charges", 10).right(taxName, 10).right("Receipts", 10).right("Balance", 10);
    return text.text();
}

bool LedgerFilter::lists(const HistoryRecord& line, const ShortDateForm& form) const {
    // The property is compared after trimming; with no period every line of that property is
    // listed.
    if (!allProperties() && trimmed(line.PropId) != property) return false;
    if (!period) return true;
    const auto date = lineDate(line, form);
    if (!date) return false;
    const double key = dateKey(*date);
    // Both ends of the period are included.
    return dateKey(period->from) <= key && key <= dateKey(period->to);
}

std::string LedgerLister::add(const HistoryRecord& line) {
    const double charges = singleValue(line.Charges);
    const double tax = singleValue(line.Tax);
    const double receipts = singleValue(line.Receipts);
    // The carried balance is rounded to cents before each line's amounts are added, so any drift
    // cannot outgrow one line; the shown balance is formatted through the mask.
    balance_ = roundCents(balance_) + charges + tax - receipts;
    // Each amount is added as viaMask gives it under the same mask its column prints with.
    charges_ += viaMask(charges, kMask);
    tax_ += viaMask(tax, kMask);
    receipts_ += viaMask(receipts, kMask);
    // The archive view's tax column is one character narrower.
    const int taxWidth = columns_ == LedgerColumns::Archive ? 9 : 10;
    ColumnLine text;
    text.right(trimmed(line.PropId) + " ", 9).right(trimmed(line.TenantId) + "  ", 10).right(trimmed(line.EntryDate), 10);
    text.then(" ").cut(descriptionText(line), 27);
    money(text, charges, 10);
    money(text, tax, taxWidth);
    money(text, receipts, 10);
    money(text, balance_, 10);
    return text.text();
}

double LedgerLister::balance() const { return roundCents(balance_); }

std::string LedgerLister::totalsLine() const {
    const int taxWidth = columns_ == LedgerColumns::Archive ? 9 : 10;
    ColumnLine text;
    // 57 blanks span the property, tenant, date, gap and description columns (9+10+10+1+27), so
    // the totals stand under charges, tax and receipts; the balance has no total.
    text.then(std::string(57, ' '));
    total(text, charges_, 10);
    total(text, tax_, taxWidth);
    total(text, receipts_, 10);
    return text.text();
}

namespace {
// A listing built line by line.
class ListingBuilder {
public:
    ListingBuilder(const LedgerFilter& filter, const ShortDateForm& form, LedgerColumns columns)
        : filter_(filter), form_(form), lister_(columns) {}

    void add(int record, const HistoryRecord& line) {
        // The record number is kept for lines the filter skips too, so listed numbers can have
        // gaps.
        if (filter_.lists(line, form_)) listing_.lines.push_back({record, lister_.add(line)});
    }
    LedgerListing done() {
        listing_.totals = lister_.totalsLine();
        listing_.balance = lister_.balance();
        return std::move(listing_);
    }

private:
    const LedgerFilter& filter_;
    const ShortDateForm& form_;
    LedgerLister lister_;
    LedgerListing listing_;
};
}  // namespace

LedgerListing listLedger(const std::vector<HistoryRecord>& lines, const LedgerFilter& filter, const ShortDateForm& form,
                         LedgerColumns columns) {
    ListingBuilder listing(filter, form, columns);
    for (std::size_t i = 0; i < lines.size(); ++i) listing.add(static_cast<int>(i) + 1, lines[i]);
    return listing.done();
}

LedgerListing listLedger(const LedgerFile& ledger, const LedgerFilter& filter, const ShortDateForm& form,
                         LedgerColumns columns) {
    ListingBuilder listing(filter, form, columns);
    // Of one property's listing, only its own lines are decoded.
    ByStoredId<bool> listed;
    ledger.store().forEach([&](int n, std::string_view bytes) {
        if (!filter.allProperties() &&
            !listed.at(StoredLedgerLine(bytes).propIdBytes(), [&](const std::string& id) { return id == filter.property; }))
            return;
        listing.add(n, decodeRecord<HistoryRecord>(bytes));
    });
    return listing.done();
}

}  // namespace kestrane
