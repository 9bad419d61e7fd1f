#include "billing/ReceiptService.h"

#include <algorithm>
#include <tuple>

#include "billing/BillArithmetic.h"
#include "billing/BillSheetFill.h"
#include "billing/BillReads.h"
#include "core/files/LedgerFile.h"
#include "core/text/NumberEntry.h"
#include "core/text/TextCheck.h"
#include "core/text/Utf8.h"
#include "core/text/NumberCheck.h"
#include "core/platform/FileError.h"
#include "core/text/Numbers.h"
#include "store/PropertyService.h"
#include "store/TenantService.h"

namespace kestrane {

namespace {
constexpr std::size_t RefWidth = 16;


bool isZero(const std::string& shown) { return val(shown) == 0; }
bool postsAtOnce(const LandlordRecord& landlord) { return trimmed(landlord.PostReceiptsNow) == "yes"; }
}  // namespace

std::optional<std::string> receiptDateError(const std::optional<Date>& date) {
    const std::string tail = ". Possibly illegal Date format.";
    if (!date) return "Error # " + std::to_string(err::TypeMismatch) + tail;
    if (date->year < 2000 || date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31)
        return "Error # 0" + tail;
    return std::nullopt;
}

int lateFeeDueDay(const PropertyRecord& property) {
    std::string day = property.LateFeeDueDay.substr(0, 2);
    while (!day.empty() && (day.back() < '0' || day.back() > '9')) day.pop_back();
    return static_cast<int>(val(day));
}

std::vector<std::string> ReceiptService::propertyIds(std::string_view routine) {
    std::vector<std::string> ids;
    window_.step(routine, [&] { ids = PropertyService(window_.session.store).codes(); });
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool ReceiptService::alwaysPrint(std::string_view routine) {
    bool on = false;
    window_.step(routine, [&] { on = trimmed(window_.readLandlord().AlwaysPrintReceipts) == "yes"; });
    return on;
}

void ReceiptService::storeAlwaysPrint(bool ticked, std::string_view routine) {
    window_.step(routine, [&] {
        LandlordRecord r = window_.readLandlord();
        r.AlwaysPrintReceipts = ticked ? "yes" : "no";
        window_.writeLandlord(r);
    });
}

ReceiptService::Found ReceiptService::findProperty(const std::string& propertyId, std::string_view routine) {
    Found found;
    window_.step(routine, [&] { std::tie(found.number, found.record) = PropertyService(window_.session.store).withCode(propertyId); });
    return found;
}

bool ReceiptService::showsAnything(bool anyTenant, std::string_view routine) {
    return anyTenant && BillReads(window_).propertyCount(routine) > 0;
}

bool ReceiptService::anyTenant(std::string_view routine) {
    // Counted from the file's length: only the view reads the tenants themselves.
    int n = 0;
    window_.step(routine, [&] { n = TenantService(window_.session.store).count(); });
    return n > 0;
}

ReceiptView ReceiptService::view(const std::string& propertyId, const std::string& feeShown, std::string_view routine,
                                 const std::vector<HistoryRecord>& pending) {
    ReceiptView v;
    const std::vector<TenantRecord> tenants = BillReads(window_).tenants(routine);
    if (!showsAnything(!tenants.empty(), routine)) return v;
    v.shown = true;
    double balance = 0;
    window_.step(routine, [&] {
        LedgerFile ledger(window_.session.store);
        ledger.open();
        const auto all = balancesByProperty(ledger);
        if (const auto it = all.find(trimmed(propertyId)); it != all.end()) balance = it->second;
    });
    const auto after = balancesByProperty(pending);
    if (const auto it = after.find(trimmed(propertyId)); it != after.end()) balance += it->second;
    v.balance = formatNumber(balance, receipt::BalanceMask);
    const PropertyRecord p = findProperty(propertyId, routine).record;
    if (const TenantRecord* t = tenantOf(p, tenants)) {
        v.tenantName = trimmed(t->TenantName);
        v.address1 = trimmed(t->Address1);
        v.address2 = trimmed(t->Address2);
    }
    v.lateFeeBox = balance > 0 && trimmed(p.LateFeeApplies) == "yes" && switchOn(p.LateFeeEnabled);
    // A hidden box shows no fee, so that no fee is posted for a property that charges none.
    if (!v.lateFeeBox) return v;
    v.taxBox = true;
    if (periodicLateFee(p)) {
        v.periodicRule = true;
        v.daysLateLabel = receipt::DaysLateLabel;
        v.feeShown = isZero(feeShown) ? "0" : feeShown;
    } else if (window_.session.today().day >= lateFeeDueDay(p)) {
        v.daysLateLabel = receipt::PastDueLabel;
        v.feeShown = formatNumber(val(p.LateFeeAmount), receipt::FeeMask);
    } else {
        v.taxBox = false;
    }
    return v;
}

double ReceiptService::lateFeeCharge(const Found& p, const std::string& daysLate, std::string_view routine) {
    if (!periodicLateFee(p.record)) return val(p.record.LateFeeAmount);
    return BillReads(window_).recalculateLateFee(p.number, daysLate, "0", routine).fee;
}

std::string ReceiptService::recalculate(const std::string& propertyId, const std::string& daysLate,
                                        const std::string& taxRatePct, std::string_view routine) {
    const Found p = findProperty(propertyId, routine);
    const double fee = p.number ? lateFeeCharge(p, daysLate, routine) : 0;
    if (fee == 0) return "0";
    return formatNumber(fee * (1 + val(taxRatePct) / 100), receipt::FeeMask);
}

ReceiptResult ReceiptService::enter(const ReceiptEntry& entry, bool printTicked, std::string_view routine) {
    bool postNow = false;
    window_.step(routine, [&] {
        LandlordRecord r = window_.readLandlord();
        postNow = postsAtOnce(r);
        r.AlwaysPrintReceipts = printTicked ? "yes" : "no";
        window_.writeLandlord(r);
    });
    if (!postNow) return {ReceiptOutcome::NotPosting, {}};
    return post(entry, routine);
}

ReceiptResult ReceiptService::notWritten(const std::string& why) {
    window_.tellNotDone("The receipt was not posted; the ledger is as it was.", why);
    return {ReceiptOutcome::NotWritten, {}};
}

std::optional<std::vector<HistoryRecord>> ReceiptService::ledgerLines(const ReceiptEntry& entry,
                                                                       std::string_view routine) {
    if (const auto error = receiptDateError(entry.date)) {
        window_.tell(*error);
        return std::nullopt;
    }
    // An amount that is not a plain number is refused, never read as its leading digits
    // ("1,320.00" is 1320, "12abc" is refused).
    if (const auto problem = firstNumberProblem({{"Amount", entry.amount},
                                                 {"Days Late ?", entry.daysLate, {NumberRule::Kind::Days}},
                                                 {"Tax %", entry.taxRatePct}})) {
        window_.tell(*problem, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return std::nullopt;
    }
    if (window_.boxRefused(textProblem("Reference", entry.reference))) return std::nullopt;
    const Found found = findProperty(entry.propertyId, routine);
    const PropertyRecord* p = found.number ? &found.record : nullptr;
    if (!p || !showsAnything(anyTenant(routine), routine)) {
        window_.tell(receipt::NothingToPost);
        return std::nullopt;
    }
    Session& session = window_.session;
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
    std::vector<HistoryRecord> lines;
    if (!isZero(entry.feeShown) && trimmed(p->LateFeeApplies) == "yes") {
        const double fee = roundCents(lateFeeCharge(found, entry.daysLate, routine));
        if (billable(fee)) {
            LedgerPosting fees = line(ledger::LateFee, entry.reference);
            fees.charges = fee;
            fees.tax = roundCents(fee * boxValue(entry.taxRatePct) / 100);
            for (auto& held : makeLedgerLines(fees, session.dateForm)) lines.push_back(std::move(held));
        }
    }
    LedgerPosting received = line(ledger::Receipt, trimmed(entry.reference));
    received.receipts = roundCents(boxValue(entry.amount));
    lines.push_back(makeLedgerLine(received, session.dateForm));
    return lines;
}

std::optional<std::vector<HistoryRecord>> ReceiptService::wouldPost(const ReceiptEntry& entry,
                                                                     std::string_view routine) {
    bool postNow = false;
    window_.step(routine, [&] { postNow = postsAtOnce(window_.readLandlord()); });
    if (!postNow) return std::vector<HistoryRecord>{};
    return ledgerLines(entry, routine);
}

ReceiptResult ReceiptService::post(const ReceiptEntry& entry, std::string_view routine) {
    const auto lines = ledgerLines(entry, routine);
    if (!lines) return {ReceiptOutcome::Refused, {}};
    Session& session = window_.session;
    if (const auto failure = failureOf(session.log, window_.operation(routine), [&] {
            LedgerFile ledgerFile(session.store);
            ledgerFile.open();
            ledgerFile.appendAll(*lines);
        }))
        return notWritten(*failure);
    return {ReceiptOutcome::Posted, *lines};
}

ReceiptForm receiptForm(const LandlordRecord& landlord, const std::string& dateText, const ReceiptView& after,
                        const std::string& amount, const std::string& reference, const std::string& paidTo) {
    return ReceiptForm{trimmed(landlord.HeadingName), trimmed(landlord.HeadingAddress), dateText, after.tenantName,
                       after.address1, after.address2, amount, reference, paidTo, after.balance};
}

}  // namespace kestrane
