// The billing run: the modes that go through every property, and the view mode that opens
// the billing screen on the first one.
#include "billing/BillsPostfrm.h"

#include "app/StartupWindows.h"
#include "billing/BillLayout.h"
#include "print/PrinterPort.h"
#include "billing/BillingRun.h"
#include "billing/ProcessingBillsfrm.h"
#include "billing/UpdatingLedgerInfoFrm.h"

namespace kestrane {

bool BillsPostfrm::run(BillingMode mode, const std::string& billingPeriod, std::optional<Date> runDate) {
    billingPeriod_ = billingPeriod;
    runDate_ = runDate.value_or(session.today());
    printer_.forget();
    printWithoutHeading_ = false;
    LandlordRecord landlord;
    step("cmdProceed_Click", [&] { landlord = readLandlord(); });
    if (landlord.HideLedgerNotice == 0) {
        auto& notice = app.window<UpdatingLedgerInfoFrm>();
        notice.show(forms::ShowMode::Modal);
        notice.unload();
    }
    if (mode == BillingMode::ViewEach) {
        show(forms::ShowMode::Modal);
        printer_.forget();  // the bills printed from the screen are complete
        return true;
    }
    const int count = service_.propertyCount("cmdProceed_Click");
    if (count == 0) {
        tell("No Properties on File!");
        return false;
    }
    auto& processing = app.window<ProcessingBillsfrm>();
    processing.show();
    processing.begin(count);
    const auto progress = [&](int property, int) { processing.at(property); };
    const bool done = mode == BillingMode::UpdateOnly ? updateLedgerWithoutPrinting(*this, runDate_, billingPeriod_, progress)
                                                      : printAll(count, progress);
    processing.unload();
    printer_.forget();  // every bill of the run is in its output
    return done;
}

namespace {
const std::string NoHeadingQuestion =
    "No heading position is chosen in the configuration (Print Heading on Left, in Middle or on Right), so the "
    "bills will be printed without your name and address. Print them anyway?";
}  // namespace

bool BillsPostfrm::headingAgreed(std::string_view routine) {
    if (printWithoutHeading_) return true;
    LandlordRecord landlord;
    step(routine, [&] { landlord = readLandlord(); });
    if (headingPlaceChosen(landlord)) return true;
    printWithoutHeading_ =
        tell(NoHeadingQuestion, forms::MsgButtons::YesNo, forms::MsgIcon::Question) == forms::MsgAnswer::Yes;
    return printWithoutHeading_;
}

print::Drawing BillsPostfrm::billDrawing(const BillSheet& sheet, std::string_view routine) {
    LandlordRecord landlord;
    step(routine, [&] { landlord = readLandlord(); });
    return [this, landlord, sheet](print::PrintSurface& surface) {
        BillPrinter(landlord, session.store.programFolder(), session.log).print(surface, sheet);
    };
}

bool BillsPostfrm::printSheet(const BillSheet& sheet, std::string_view routine) {
    if (!headingAgreed(routine)) return false;
    auto surface = printer_.open(routine);
    if (!surface) return false;
    const print::Drawing draw = billDrawing(sheet, routine);
    return step(routine, [&] { draw(*surface); });
}

void BillsPostfrm::printBill() {
    if (count_ == 0) return;
    if (!printSheet(sheetShown(), printButton.routine("Click"))) return;
    tell("Bill Sent to Printer ");
    lateFeeFrame.setVisible(false);
}

void BillsPostfrm::previewBill() {
    if (count_ == 0) return;
    const std::string routine = previewButton.routine("Click");
    printer_.preview(routine, billDrawing(sheetShown(), routine));
}

bool BillsPostfrm::printAll(int count, const RunProgress& progress) {
    const auto answer = tell("Update Ledger when Printed? ", forms::MsgButtons::YesNoCancel);
    if (answer == forms::MsgAnswer::Cancel) return false;
    const bool post = answer == forms::MsgAnswer::Yes;
    // A bill left out as billed already for the period is neither printed nor posted again.
    const std::set<int> leftOut = post ? leftOutAsBilled(*this, billingPeriod_, "PrintAll") : std::set<int>{};
    auto& closing = app.window<ClosingMessagefrm>();
    const bool closingShown = closing.visible();
    if (closingShown) closing.hide();
    BillRequest billRequest;
    billRequest.billDate = runDate_;
    billRequest.billingPeriod = billingPeriod_;
    const BillSources sources = service_.readSources("PrintAll");
    bool done = true;
    for (int n = 1; n <= count && done; ++n) {
        if (progress) progress(n, count);
        if (leftOut.contains(n)) continue;
        const Bill bill = service_.bill(n, billRequest, sources, "PrintAll");
        if (!bill.tenantFound) {
            tell("No Tenant for " + trimmed(service_.property(n, "PrintAll").PropertyName) + ". No Bill will be printed");
            continue;
        }
        done = printSheet(bill.sheet, "PrintAll") &&
               (!post || service_.post(n, billRequest.billDate, LateFee{}, "PrintAll", billingPeriod_).billed());
    }
    if (closingShown) closing.show();
    // A run that stopped has said why; the end message would claim every bill went.
    if (done) tell(post ? "Bills have been sent to Printer and Ledger Updated" : "Bills have been sent to Printer");
    return done;
}

}  // namespace kestrane
