/*
 * Works out what the receipts window shows for a property and the ledger lines a receipt posts,
 * reading landlord, property, tenant and ledger records afresh through the store on each call.
 * view() takes the property's ledger balance, adds any pending lines and chooses which late-fee
 * boxes show. recalculate() gives the fee with tax for the typed days late, and ledgerLines()
 * checks the entry, then builds an optional late-fee line and the receipt line for post() to
 * append. lateFeeCharge is shared by recalculate and ledgerLines, so both work out the fee the
 * same way.
 */
#include "billing/ReceiptService.h"

#include <algorithm>
#include <tuple>

#include "billing/BillArithmetic.h"
#include "billing/BillSheetFill.h"
#include "billing/LateFee.h"
#include "core/files/LedgerFile.h"
#include "core/text/NumberEntry.h"
#include "core/text/TextCheck.h"
#include "core/text/Utf8.h"
#include "core/text/NumberCheck.h"
#include "core/platform/FileError.h"
#include "core/text/Numbers.h"
#include "store/LandlordService.h"
#include "store/PropertyService.h"
#include "store/TenantService.h"

namespace kestrane {

namespace {
// The ledger's reference width: every posted reference is cut to 16 characters, counted by
// utf8::left.
constexpr std::size_t RefWidth = 16;

// Compares the number val reads, so "0.00" and "0" are both zero.
bool isZero(const std::string& shown) { return val(shown) == 0; }

// The late fee charged: under the periodic rule the fee for the whole periods of days late,
// else the fee once; nothing when the periodic rule's days per period read as 0.
std::optional<double> lateFeeCharge(const PropertyRecord& p, const std::string& daysLate) {
    // Under the fixed rule the fee is the property's amount, whatever the days late.
    if (!periodicLateFee(p)) return val(p.LateFeeAmount);
    // computeLateFee gives nothing when the days per period read as 0; recalculate then throws,
    // while ledgerLines only records the error.
    const auto fee = computeLateFee(p, daysLate, "0");
    if (!fee) return std::nullopt;
    return fee->fee;
}

FileError noLateFee() { return FileError(err::DivisionByZero, std::string("Division by zero")); }
}  // namespace

std::optional<std::string> receiptDateError(const std::optional<Date>& date) {
    const std::string tail = ". Possibly illegal Date format.";
    // An unreadable date gives a message carrying the type-mismatch error number.
    if (!date) return "Error # " + std::to_string(err::TypeMismatch) + tail;
    // A day up to 31 passes whatever the month; only a year before 2000 or a month or day outside
    // its bounds gives error 0.
    if (date->year < 2000 || date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31)
        return "Error # 0" + tail;
    return std::nullopt;
}

int lateFeeDueDay(const PropertyRecord& property) {
    // Takes the first two characters and drops trailing non-digits: "15th." gives "15", and "1st."
    // gives "1s", then "1".
    std::string day = property.LateFeeDueDay.substr(0, 2);
    while (!day.empty() && (day.back() < '0' || day.back() > '9')) day.pop_back();
    return static_cast<int>(val(day));
}

std::vector<std::string> ReceiptService::propertyIds() {
    std::vector<std::string> ids = PropertyService(store_).codes();
    // Sorted here so the window's list runs in id order, whatever order codes() gives.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Only the trimmed text "yes" exactly ticks the box; "Yes" or anything else reads as not ticked.
bool ReceiptService::alwaysPrint() { return trimmed(LandlordService(store_).read().AlwaysPrintReceipts) == "yes"; }

void ReceiptService::storeAlwaysPrint(bool ticked) {
    LandlordService landlord(store_);
    // The whole record is read and written back, so only this field changes.
    LandlordRecord r = landlord.read();
    r.AlwaysPrintReceipts = ticked ? "yes" : "no";
    landlord.write(r);
}

bool ReceiptService::postsAtOnce() { return trimmed(LandlordService(store_).read().PostReceiptsNow) == "yes"; }

ReceiptService::Found ReceiptService::findProperty(const std::string& propertyId) {
    Found found;
    // withCode gives the record number and the record; number 0 means no property matched.
    std::tie(found.number, found.record) = PropertyService(store_).withCode(propertyId);
    return found;
}

// The tenant part is passed in because view counts the tenants it has read, while ledgerLines
// counts the file.
bool ReceiptService::showsAnything(bool anyTenant) { return anyTenant && PropertyService(store_).count() > 0; }

ReceiptView ReceiptService::view(const std::string& propertyId, const std::string& feeShown,
                                 const std::vector<HistoryRecord>& pending) {
    ReceiptView v;
    const std::vector<TenantRecord> tenants = TenantService(store_).all();
    if (!showsAnything(!tenants.empty())) return v;
    v.shown = true;
    double balance = 0;
    {
        LedgerFile ledger(store_);
        ledger.open();
        const auto all = balancesByProperty(ledger);
        // Balances are keyed by trimmed id, so a padded propertyId still matches; a property with
        // no ledger lines keeps 0.
        if (const auto it = all.find(trimmed(propertyId)); it != all.end()) balance = it->second;
    }
    const auto after = balancesByProperty(pending);
    // Pending lines, not yet written, count as if they were in the ledger, so a preview shows the
    // balance after the receipt.
    if (const auto it = after.find(trimmed(propertyId)); it != after.end()) balance += it->second;
    v.balance = formatNumber(balance, receipt::BalanceMask);
    const PropertyRecord p = findProperty(propertyId).record;
    // With no tenant for the property, the name and addresses stay empty.
    if (const TenantRecord* t = tenantOf(p, tenants)) {
        v.tenantName = trimmed(t->TenantName);
        v.address1 = trimmed(t->Address1);
        v.address2 = trimmed(t->Address2);
    }
    // The late-fee frame needs a positive balance, LateFeeApplies exactly "yes", and the enabled
    // switch on.
    v.lateFeeBox = balance > 0 && trimmed(p.LateFeeApplies) == "yes" && switchOn(p.LateFeeEnabled);
    // A hidden box shows no fee, so that no fee is posted for a property that charges none.
    if (!v.lateFeeBox) return v;
    v.taxBox = true;
    if (periodicLateFee(p)) {
        v.periodicRule = true;
        v.daysLateLabel = receipt::DaysLateLabel;
        // A fee reading as zero is shown as "0"; a nonzero fee shown earlier is kept.
        v.feeShown = isZero(feeShown) ? "0" : feeShown;
    } else if (clock_.today().day >= lateFeeDueDay(p)) {
        v.daysLateLabel = receipt::PastDueLabel;
        v.feeShown = formatNumber(val(p.LateFeeAmount), receipt::FeeMask);
    } else {
        // Before the due day the frame shows with no tax box, a blank label and the default fee of
        // "0".
        v.taxBox = false;
    }
    return v;
}

std::string ReceiptService::recalculate(const std::string& propertyId, const std::string& daysLate,
                                        const std::string& taxRatePct) {
    const Found p = findProperty(propertyId);
    // An unknown property gives a fee of "0", not an error.
    if (!p.number) return "0";
    const auto fee = lateFeeCharge(p.record, daysLate);
    if (!fee) throw noLateFee();
    if (*fee == 0) return "0";
    // Tax goes on top of the fee: a fee of 10 at 8 per cent gives 10 × 1.08 = 10.80.
    return formatNumber(*fee * (1 + val(taxRatePct) / 100), receipt::FeeMask);
}

ReceiptLines ReceiptService::ledgerLines(const ReceiptEntry& entry) {
    ReceiptLines out;
    // The date is checked first, so a bad date is refused before any box is looked at, and as no
    // box refusal.
    if (const auto error = receiptDateError(entry.date)) {
        out.refusal = ReceiptRefusal{*error};
        return out;
    }
    // An amount that is not a plain number is refused, never read as its leading digits
    // ("1,320.00" is 1320, "12abc" is refused).
    auto problem = firstNumberProblem({{"Amount", entry.amount},
                                       {"Days Late ?", entry.daysLate, {NumberRule::Kind::Days}},
                                       {"Tax %", entry.taxRatePct}});
    // The reference is checked only when all three numbers pass, so the person sees one problem at
    // a time.
    if (!problem) problem = textProblem("Reference", entry.reference);
    if (problem) {
        // The true flag marks a refusal of a typed box, which the caller reports through
        // boxRefused.
        out.refusal = ReceiptRefusal{*problem, true};
        return out;
    }
    const Found found = findProperty(entry.propertyId);
    const PropertyRecord* p = found.number ? &found.record : nullptr;
    // Counted from the file's length: only the view reads the tenants themselves.
    if (!p || !showsAnything(TenantService(store_).count() > 0)) {
        out.refusal = ReceiptRefusal{receipt::NothingToPost};
        return out;
    }
    auto line = [&](const std::string& description, const std::string& ref) {
        LedgerPosting posting;
        posting.propId = entry.propertyId;
        posting.tenantId = p->TenantCode;
        posting.date = *entry.date;
        posting.description = description;
        posting.ref = std::string(utf8::left(ref, RefWidth));
        posting.filler = "0";
        return posting;
    };
    // A nonzero fee in the window only decides whether a fee line is made; the amount charged is
    // worked out again from the property and the days late.
    if (!isZero(entry.feeShown) && trimmed(p->LateFeeApplies) == "yes") {
        const auto charge = lateFeeCharge(found.record, entry.daysLate);
        // With no charge the receipt still posts: the error is handed back for the log and the fee
        // counts as 0.
        if (!charge) out.lateFeeError = noLateFee();
        const double fee = roundCents(charge.value_or(0));
        if (billable(fee)) {
            LedgerPosting fees = line(ledger::LateFee, entry.reference);
            fees.charges = fee;
            // Tax is taken in whole cents on the already rounded fee: 12.50 at 8 per cent gives
            // 1.00.
            fees.tax = roundCents(fee * boxValue(entry.taxRatePct) / 100);
            // Every record makeLedgerLines gives for the fee is kept, in order and ahead of the
            // receipt line.
            for (auto& held : makeLedgerLines(fees, form_)) out.lines.push_back(std::move(held));
        }
    }
    // The receipt line's reference is trimmed before it is cut to 16 characters, unlike the fee
    // line's.
    LedgerPosting received = line(ledger::Receipt, trimmed(entry.reference));
    // The amount received goes in whole cents: 99.999 becomes 100.00.
    received.receipts = roundCents(boxValue(entry.amount));
    out.lines.push_back(makeLedgerLine(received, form_));
    return out;
}

void ReceiptService::post(const std::vector<HistoryRecord>& lines) {
    LedgerFile ledgerFile(store_);
    ledgerFile.open();
    // All lines go in one appendAll call, with the fee lines before the receipt line.
    ledgerFile.appendAll(lines);
}

ReceiptForm receiptForm(const LandlordRecord& landlord, const std::string& dateText, const ReceiptView& after,
                        const std::string& amount, const std::string& reference, const std::string& paidTo) {
    // The landlord's heading is trimmed here; the tenant texts and the balance come from the view.
    return ReceiptForm{trimmed(landlord.HeadingName), trimmed(landlord.HeadingAddress), dateText, after.tenantName,
                       after.address1, after.address2, amount, reference, paidTo, after.balance};
}

}  // namespace kestrane
