#include "billing/BillingRun.h"

#include "billing/BillSheetFill.h"

namespace kestrane {

namespace {
constexpr const char* kRoutine = "UpdateLedger";
}  // namespace

bool updateLedgerWithoutPrinting(Window& window, const Date& billDate,
                                   const RunProgress& progress) {
    BillingService billing(window);
    const int count = billing.propertyCount(kRoutine);
    if (count == 0) {
        window.tell("No Properties on File!");
        return false;
    }
    // Each property's lines go to the ledger in one write, and its one-time items are taken off
    // only after them; so a run that stops leaves every property billed once or not at all.
    const auto tenants = billing.tenants(kRoutine);
    for (int n = 1; n <= count; ++n) {
        if (progress) progress(n, count);
        const PropertyRecord p = billing.property(n, kRoutine);
        if (!tenantOf(p, tenants)) {
            window.tell("No Tenant for " + storedText(p.PropertyName, 40) + " No Bill will be printed");
            continue;
        }
        const PostResult posted = billing.post(n, billDate, {}, kRoutine);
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
