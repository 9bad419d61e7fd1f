#include "ledger/LedgerList.h"

#include "core/files/LedgerFile.h"
#include "core/records/Fields.h"
#include "core/text/DateText.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"

namespace kestrane {

namespace {

constexpr const char* kMask = "#######.00";

// Right-aligned in `width`: blanks in front, or the rightmost characters of a longer text.
std::string rightCut(const std::string& text, std::size_t width) {
    const std::size_t length = utf8::length(text);
    if (length >= width) return std::string(utf8::right(text, width));
    return std::string(width - length, ' ') + text;
}

std::string descriptionColumn(const HistoryRecord& line) {
    const std::string dots(30, '.');
    const std::string description = trimmed(line.Description);
    if (description == ledger::Receipt)
        return "Receipt  .." + std::string(utf8::left(shownRef(line) + "  " + dots, 16));
    return std::string(utf8::left(description + "  " + dots, 27));
}

}  // namespace

std::string moneyColumn(double amount, int width) {
    const std::string text = formatNumber(amount, kMask);
    const int length = static_cast<int>(text.size());
    // A wider amount keeps a blank before it, so that it never runs into the column before.
    if (length > width) return " " + text;
    return std::string(static_cast<std::size_t>(width - length), ' ') + text;
}

bool LedgerFilter::lists(const HistoryRecord& line, const ShortDateForm& form) const {
    if (!allProperties() && trimmed(line.PropId) != property) return false;
    if (!period) return true;
    const auto date = lineDate(line, form);
    if (!date) return false;
    const double key = dateKey(*date);
    return dateKey(period->from) <= key && key <= dateKey(period->to);
}

std::string LedgerLister::add(const HistoryRecord& line) {
    const double charges = singleValue(line.Charges);
    const double tax = singleValue(line.Tax);
    const double receipts = singleValue(line.Receipts);
    balance_ = roundCents(balance_) + charges + tax - receipts;
    charges_ += viaMask(charges, kMask);
    tax_ += viaMask(tax, kMask);
    receipts_ += viaMask(receipts, kMask);
    const int taxWidth = columns_ == LedgerColumns::Archive ? 9 : 10;
    return rightCut(trimmed(line.PropId) + " ", 9) + rightCut(trimmed(line.TenantId) + "  ", 10) +
           rightCut(trimmed(line.EntryDate), 10) + " " + descriptionColumn(line) + moneyColumn(charges, 10) +
           moneyColumn(tax, taxWidth) + moneyColumn(receipts, 10) + moneyColumn(balance_, 10);
}

double LedgerLister::balance() const { return roundCents(balance_); }

std::string LedgerLister::totalsLine() const {
    const int taxWidth = columns_ == LedgerColumns::Archive ? 9 : 10;
    return std::string(57, ' ') + moneyColumn(charges_, 10) + moneyColumn(tax_, taxWidth) + moneyColumn(receipts_, 10);
}

LedgerListing listLedger(const std::vector<HistoryRecord>& lines, const LedgerFilter& filter, const ShortDateForm& form,
                         LedgerColumns columns) {
    LedgerListing listing;
    LedgerLister lister(columns);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!filter.lists(lines[i], form)) continue;
        listing.lines.push_back({static_cast<int>(i) + 1, lister.add(lines[i])});
    }
    listing.totals = lister.totalsLine();
    listing.balance = lister.balance();
    return listing;
}

}  // namespace kestrane
