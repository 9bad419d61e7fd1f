#include "billing/BillingRun.h"

#include "billing/BillSheetFill.h"

namespace kestrane {

namespace {
constexpr const char* kRoutine = "UpdateLedger";
}  // namespace

std::string alreadyBilledText(const AlreadyBilled& billed, const std::string& billingPeriod) {
    return std::to_string(billed.properties.size()) + " properties were already billed for " + trimmed(billingPeriod) +
           " (last on " + billed.lastDate + ").";
}

std::set<int> leftOutAsBilled(Window& window, const std::string& billingPeriod, std::string_view routine) {
    const AlreadyBilled billed = BillingService(window).alreadyBilled(billingPeriod, routine);
    if (billed.properties.empty()) return {};
    if (window.tell(alreadyBilledText(billed, billingPeriod) + " Bill them again?", forms::MsgButtons::YesNo,
                    forms::MsgIcon::Question, 2) == forms::MsgAnswer::Yes)
        return {};
    return {billed.properties.begin(), billed.properties.end()};
}

bool updateLedgerWithoutPrinting(Window& window, const Date& billDate, const std::string& billingPeriod,
                                 const RunProgress& progress) {
    BillingService billing(window);
    const int count = billing.propertyCount(kRoutine);
    if (count == 0) {
        window.tell("No Properties on File!");
        return false;
    }
    // Each property's lines go to the ledger in one write, and its one-time items are taken off
    // only after them; so a run that stops leaves every property billed once or not at all.
    const std::set<int> leftOut = leftOutAsBilled(window, billingPeriod, kRoutine);
    const auto tenants = billing.tenants(kRoutine);
    for (int n = 1; n <= count; ++n) {
        if (progress) progress(n, count);
        if (leftOut.contains(n)) continue;
        const PropertyRecord p = billing.property(n, kRoutine);
        if (!tenantOf(p, tenants)) {
            window.tell("No Tenant for " + storedText(p.PropertyName, 40) + " No Bill will be printed");
            continue;
        }
        const PostResult posted = billing.post(n, billDate, {}, kRoutine, billingPeriod);
        if (posted.outcome == Posting::NotWritten || posted.outcome == Posting::NotCleared) {
            const std::string where = "property " + std::to_string(n) + " of " + std::to_string(count);
            window.tell(posted.billed() ? "The billing run has stopped: the properties after " + where +
                                              " have not been billed."
                                        : "The billing run has stopped: " + where +
                                              " and the ones after it have not been billed.",
                        forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
            return false;
        }
    }
    window.tell("Ledger has been Updated");
    return true;
}

}  // namespace kestrane
