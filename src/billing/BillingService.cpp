/*
 * Reads the store for billing and posts bills; each reader opens its file afresh on every call.
 * post finishes any half-done posting and reads the property. It then begins a journal and appends
 * the bill's lines to the ledger. Only after that does it take the one-time items off the property
 * record and end the journal. Its outcome says how far it got. The text helpers turn a posting
 * result, or a set of bills already posted, into the messages a run shows.
 */
#include "billing/BillingService.h"

#include "billing/BillArithmetic.h"
#include "billing/BilledBefore.h"
#include "billing/BillPosting.h"
#include "core/files/LedgerFile.h"
#include "core/files/PostingJournal.h"
#include "core/files/PropertyFile.h"
#include "core/files/TenantFile.h"
#include "core/log/ErrorConvention.h"
#include "property/GlobalMessage.h"
#include "store/LandlordService.h"

namespace kestrane {

std::string propertyNamed(const PropertyRecord& p, int n) {
    const std::string id = trimmed(p.PropertyId);
    // A blank id falls back to the position: id "A12" gives "property A12", and a blank id at n=3
    // gives "property number 3".
    return id.empty() ? "property number " + std::to_string(n) : "property " + id;
}

std::string notPostedText(const PostResult& result) {
    if (result.outcome == Posting::NotWritten)
        return "The bill of " + result.property + " was not posted; the ledger and the property are as they were.";
    if (result.outcome == Posting::NotCleared)
        return "The bill of " + result.property +
               " was posted to the ledger, but its one-time charges could not be taken off. Clear them before its next "
               "bill, or they will be billed again.";
    // Posted and NoTenantCode give empty text, which callers read as nothing to report.
    return {};
}

std::string alreadyBilledText(const AlreadyBilled& billed, const std::string& billingPeriod) {
    return std::to_string(billed.properties.size()) + " properties were already billed for " + trimmed(billingPeriod) +
           " (last on " + billed.lastDate + ").";
}

int BillingService::propertyCount() {
    PropertyFile file(store_);
    file.open();
    return file.count();
}

PropertyRecord BillingService::property(int n) {
    PropertyFile file(store_);
    file.open();
    return file.read(n);
}

std::vector<TenantRecord> BillingService::tenants() {
    TenantFile file(store_);
    file.open();
    return file.readAll();
}

LandlordRecord BillingService::landlord() { return LandlordService(store_).read(); }

std::string BillingService::globalMessage() { return readGlobalMessage(store_); }

BillLedger BillingService::ledger() {
    LedgerFile ledger(store_);
    ledger.open();
    return BillLedger::read(ledger);
}

std::map<std::string, std::string> BillingService::billsOfPeriod(const std::string& billingPeriod) {
    LedgerFile ledger(store_);
    ledger.open();
    return kestrane::billsOfPeriod(ledger, billingPeriod, form_);
}

Bill BillingService::bill(const PropertyRecord& p, const BillRequest& request, const BillSources& sources) const {
    Bill b;
    b.sheet = makeBillSheet(p, sources, request, form_);
    b.tenantFound = tenantOf(p, sources.tenants) != nullptr;
    // The late-fee box is decided only when the shown previous balance is above zero; otherwise it
    // keeps Bill's default. LateFeeApplies must be exactly lower-case "yes" after trimming.
    if (shownValue(b.sheet.previousBalance) > 0)
        b.lateFeeBox = trimmed(p.LateFeeApplies) == "yes" ? LateFeeBox::Show : LateFeeBox::Hide;
    return b;
}

AlreadyBilled BillingService::alreadyBilled(const std::map<std::string, std::string>& bills,
                                            const std::vector<PropertyRecord>& properties,
                                            const std::vector<TenantRecord>& tenants) const {
    AlreadyBilled out;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const PropertyRecord& p = properties[i];
        const auto bill = bills.find(trimmed(p.PropertyId));
        // A property counts only when the ledger holds a bill for its trimmed id and it has a
        // tenant; it is numbered from 1 by its position.
        if (bill == bills.end() || !tenantOf(p, tenants)) continue;
        out.properties.push_back(static_cast<int>(i) + 1);
        // The first match sets the date, and each later match keeps the later of the two.
        out.lastDate = out.lastDate.empty() ? bill->second : laterDate(out.lastDate, bill->second, form_);
    }
    return out;
}

PostResult BillingService::post(int n, const Date& billDate, const Date& today, const LateFee& lateFee,
                                const std::string& billingPeriod, EventLog& log, std::string_view operation) {
    PostResult result;
    PostingJournal journal(store_);
    PropertyRecord p;
    auto failure = failureOf(log, operation, [&] {
        // A posting an earlier run left half-done is finished before this one.
        journal.finish();
        PropertyFile file(store_);
        file.open(false);
        p = file.read(n);
    });
    result.property = propertyNamed(p, n);
    if (!failure) {
        // A blank tenant code ends the posting before anything is journaled or written.
        if (isBlank(p.TenantCode)) {
            result.outcome = Posting::NoTenantCode;
            return result;
        }
        const auto lines = billLines(p, lateFee, billDate, today, form_, billingPeriod);
        failure = failureOf(log, operation, [&] {
            LedgerFile ledger(store_);
            ledger.open();
            // The journal is begun before the append, holding the first new ledger position, the
            // lines and the record with its one-time items billed. The posting is therefore
            // recorded before the ledger changes.
            journal.begin(ledger.count() + 1, lines, n, withOneTimeItemsBilled(p));
            try {
                ledger.appendAll(lines);
            } catch (...) {
                // On a failed append the journal is ended, and the exception is thrown on so that
                // failureOf reports it.
                logged(log, operation, [&] { journal.end(); });
                throw;
            }
        });
        // The lines are returned only once they are written.
        if (!failure) result.lines = lines;
    }
    if (failure) {
        result.why = *failure;
        return result;
    }
    failure = failureOf(log, operation, [&] {
        PropertyFile file(store_);
        file.open(false);
        // The record is read afresh here rather than reusing p, so the change applies to what the
        // file holds now.
        file.write(n, withOneTimeItemsBilled(file.read(n)));
    });
    // The journal is ended whether or not the one-time items were taken off.
    logged(log, operation, [&] { journal.end(); });
    // NotCleared means the lines are in the ledger but the record still holds its one-time items;
    // why is empty on success.
    result.outcome = failure ? Posting::NotCleared : Posting::Posted;
    result.why = failure.value_or("");
    return result;
}

}  // namespace kestrane
