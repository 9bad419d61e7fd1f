// The billing run: the modes that go through every property, and the view mode that opens
// the billing screen on the first one.
#include "billing/BillsPostfrm.h"

#include "app/StartupWindows.h"
#include "billing/BillingRun.h"
#include "billing/ProcessingBillsfrm.h"
#include "billing/UpdatingLedgerInfoFrm.h"

namespace kestrane {

void BillsPostfrm::run(BillingMode mode, const std::string& billingPeriod) {
    billingPeriod_ = billingPeriod;
    mode_ = mode;
    LandlordRecord landlord;
    step("cmdProceed_Click", [&] { landlord = readLandlord(); });
    if (landlord.HideLedgerNotice == 0) {
        auto& notice = app.window<UpdatingLedgerInfoFrm>();
        notice.show(forms::ShowMode::Modal);
        notice.unload();
    }
    if (mode == BillingMode::ViewEach) {
        show(forms::ShowMode::Modal);
        return;
    }
    const int count = service_.propertyCount("cmdProceed_Click");
    if (count == 0) {
        tell("No Properties on File!");
        return;
    }
    auto& processing = app.window<ProcessingBillsfrm>();
    processing.show();
    processing.begin(count);
    const auto progress = [&](int property, int) { processing.at(property); };
    if (mode == BillingMode::UpdateOnly) updateLedgerWithoutPrinting(*this, session.today(), progress);
    else printAll(count, progress);
    processing.unload();
}

void BillsPostfrm::printBill() { notAvailableYet("Printing bills"); }

void BillsPostfrm::printAll(int, const RunProgress&) { notAvailableYet("Printing bills"); }

}  // namespace kestrane
