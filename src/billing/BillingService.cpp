#include "billing/BillingService.h"

#include <map>

#include "billing/BillArithmetic.h"
#include "billing/BilledBefore.h"
#include "billing/BillPosting.h"
#include "core/files/LedgerFile.h"
#include "core/files/PostingJournal.h"
#include "core/files/PropertyFile.h"
#include "core/files/TenantFile.h"
#include "property/GlobalMessage.h"

namespace kestrane {

namespace {
// The classic number of a division that has no result.
constexpr int kDivisionByZero = 11;

std::string named(const PropertyRecord& p, int n) {
    const std::string id = trimmed(p.PropertyId);
    return id.empty() ? "property number " + std::to_string(n) : "property " + id;
}
}  // namespace

// Runs a step whose failure the caller must act on: an error is logged under the routine and
// its description returned; empty when the step ran.
template <class F>
std::string BillingService::failureOf(std::string_view routine, F&& step) {
    return kestrane::failureOf(window_.session.log, window_.operation(routine), std::forward<F>(step)).value_or("");
}

int BillingService::propertyCount(std::string_view routine) {
    int n = 0;
    window_.step(routine, [&] {
        PropertyFile file(window_.session.store);
        file.open();
        n = file.count();
    });
    return n;
}

PropertyRecord BillingService::property(int n, std::string_view routine) {
    PropertyRecord p;
    window_.step(routine, [&] {
        PropertyFile file(window_.session.store);
        file.open();
        p = file.read(n);
    });
    return p;
}

std::vector<TenantRecord> BillingService::tenants(std::string_view routine) {
    std::vector<TenantRecord> all;
    window_.step(routine, [&] {
        TenantFile file(window_.session.store);
        file.open();
        all = file.readAll();
    });
    return all;
}

bool BillingService::hasTenant(int n, std::string_view routine) {
    return tenantOf(property(n, routine), tenants(routine)) != nullptr;
}

BillSources BillingService::readSources(std::string_view routine) {
    BillSources s;
    Session& session = window_.session;
    window_.step(routine, [&] { s.landlord = window_.readLandlord(); });
    window_.step(routine, [&] { s.globalMessage = readGlobalMessage(session.store); });
    s.tenants = tenants(routine);
    window_.step(routine, [&] {
        LedgerFile ledger(session.store);
        ledger.open();
        s.ledger = BillLedger::read(ledger);
    });
    return s;
}

Bill BillingService::bill(int n, const BillRequest& request, std::string_view routine) {
    return bill(n, request, readSources(routine), routine);
}

Bill BillingService::bill(int n, const BillRequest& request, const BillSources& sources, std::string_view routine) {
    const PropertyRecord p = property(n, routine);
    Bill b;
    b.sheet = makeBillSheet(p, sources, request, window_.session.dateForm);
    b.tenantFound = tenantOf(p, sources.tenants) != nullptr;
    if (shownValue(b.sheet.previousBalance) > 0)
        b.lateFeeBox = trimmed(p.LateFeeApplies) == "yes" ? LateFeeBox::Show : LateFeeBox::Hide;
    return b;
}

void BillingService::retotal(int n, BillSheet& sheet, bool applyCharges, std::string_view routine) {
    window_.step(routine, [&] { sheet.globalMessage = trimmed(readGlobalMessage(window_.session.store)); });
    sheet.propertyMessage = trimmed(property(n, routine).PropertyMessage);
    fillTotals(sheet, applyCharges);
}

LateFee BillingService::recalculateLateFee(int n, const std::string& daysLate, const std::string& taxRatePct,
                                           std::string_view routine) {
    const auto fee = computeLateFee(property(n, routine), daysLate, taxRatePct);
    if (!fee) {
        window_.session.log.error(window_.operation(routine), kDivisionByZero, "Division by zero");
        return {};
    }
    return *fee;
}

AlreadyBilled BillingService::alreadyBilled(const std::string& billingPeriod, std::string_view routine) {
    std::map<std::string, std::string> bills;
    window_.step(routine, [&] {
        LedgerFile ledger(window_.session.store);
        ledger.open();
        bills = billsOfPeriod(ledger, billingPeriod, window_.session.dateForm);
    });
    AlreadyBilled out;
    if (bills.empty()) return out;
    const auto all = tenants(routine);
    const int count = propertyCount(routine);
    for (int n = 1; n <= count; ++n) {
        const PropertyRecord p = property(n, routine);
        const auto bill = bills.find(trimmed(p.PropertyId));
        if (bill == bills.end() || !tenantOf(p, all)) continue;
        out.properties.push_back(n);
        out.lastDate = out.lastDate.empty() ? bill->second : laterDate(out.lastDate, bill->second, window_.session.dateForm);
    }
    return out;
}

PostResult BillingService::post(int n, const Date& billDate, const LateFee& lateFee, std::string_view routine,
                                const std::string& billingPeriod) {
    Session& session = window_.session;
    PostResult result;
    PostingJournal journal(session.store);
    PropertyRecord p;
    std::string failure = failureOf(routine, [&] {
        // A posting an earlier run left half-done is finished before this one.
        journal.finish();
        PropertyFile file(session.store);
        file.open(false);
        p = file.read(n);
    });
    if (failure.empty()) {
        if (isBlank(p.TenantCode)) return {Posting::NoTenantCode, {}};
        const auto lines = billLines(p, lateFee, billDate, session.today(), session.dateForm, billingPeriod);
        failure = failureOf(routine, [&] {
            LedgerFile ledger(session.store);
            ledger.open();
            journal.begin(ledger.count() + 1, lines, n, withOneTimeItemsBilled(p));
            try {
                ledger.appendAll(lines);
            } catch (...) {
                logged(session.log, window_.operation(routine), [&] { journal.end(); });
                throw;
            }
        });
        if (failure.empty()) result.lines = lines;
    }
    if (!failure.empty()) {
        window_.tellNotDone("The bill of " + named(p, n) + " was not posted; the ledger and the property are as they were.",
                            failure);
        return result;
    }
    failure = failureOf(routine, [&] {
        PropertyFile file(session.store);
        file.open(false);
        file.write(n, withOneTimeItemsBilled(file.read(n)));
    });
    logged(session.log, window_.operation(routine), [&] { journal.end(); });
    if (!failure.empty()) {
        window_.tellNotDone("The bill of " + named(p, n) +
                                " was posted to the ledger, but its one-time charges could not be taken off. Clear "
                                "them before its next bill, or they will be billed again.",
                            failure);
        result.outcome = Posting::NotCleared;
        return result;
    }
    result.outcome = Posting::Posted;
    return result;
}

}  // namespace kestrane
