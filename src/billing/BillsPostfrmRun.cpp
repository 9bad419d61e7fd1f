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

// Each run forgets the printer and the no-heading answer, so the printer dialog and the heading
// question come up again. Without a runDate the session's today is used.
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
    // In view mode the modal screen does all the work through Form_Load and its buttons, and the
    // run reports true whatever was done there.
    if (mode == BillingMode::ViewEach) {
        show(forms::ShowMode::Modal);
        printer_.forget();  // the bills printed from the screen are complete
        return true;
    }
    // In the batch modes an empty property file stops the run before the progress window opens.
    const int count = service_.propertyCount("cmdProceed_Click");
    if (count == 0) {
        tell("No Properties on File!");
        return false;
    }
    auto& processing = app.window<ProcessingBillsfrm>();
    processing.show();
    processing.begin(count);
    // The progress callback passes on only the property number and ignores its second argument.
    const auto progress = [&](int property, int) { processing.at(property); };
    // UpdateOnly posts without asking about the heading or opening the printer; the other batch
    // mode prints through printAll.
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

// Reads the landlord each call, so a heading place chosen since the last call is honoured. A Yes
// is remembered until the next run; a No is not, so the next print asks again.
bool BillsPostfrm::headingAgreed(std::string_view routine) {
    if (printWithoutHeading_) return true;
    LandlordRecord landlord;
    step(routine, [&] { landlord = readLandlord(); });
    if (headingPlaceChosen(landlord)) return true;
    printWithoutHeading_ =
        tell(NoHeadingQuestion, forms::MsgButtons::YesNo, forms::MsgIcon::Question) == forms::MsgAnswer::Yes;
    return printWithoutHeading_;
}

// Stops at the first failure: the heading question refused, no surface opened, or the drawing
// failing inside step. Because the output is session-wide, each bill joins the pages already sent.
bool BillsPostfrm::printSheet(const BillSheet& sheet, std::string_view routine) {
    if (!headingAgreed(routine)) return false;
    auto surface = printer_.open(routine);
    if (!surface) return false;
    const print::Drawing draw = service_.billDrawing(sheet, routine);
    return step(routine, [&] { draw(*surface); });
}

void BillsPostfrm::printBill() {
    if (count_ == 0) return;
    if (!printSheet(sheetShown(), printButton.routine("Click"))) return;
    tell("Bill Sent to Printer ");
    // After printing, the late-fee box is hidden, but lateFee_ is kept for posting.
    lateFeeFrame.setVisible(false);
}

void BillsPostfrm::previewBill() {
    if (count_ == 0) return;
    const std::string routine = previewButton.routine("Click");
    // Previewing skips the heading question and prints and posts nothing.
    printer_.preview(routine, service_.billDrawing(sheetShown(), routine));
}

class BillsPostfrm::RunQuestions : public WindowRunQuestions {
public:
    explicit RunQuestions(BillsPostfrm& screen) : WindowRunQuestions(screen), screen_(screen) {}
    // Keeps the opened surface in surface_, so the raw pointer handed to the run stays valid as
    // long as this object lives.
    print::PrintSurface* billSurface() override {
        if (!screen_.headingAgreed("PrintAll")) return nullptr;
        surface_ = screen_.printer_.open("PrintAll");
        return surface_.get();
    }

private:
    BillsPostfrm& screen_;
    std::shared_ptr<print::PrintSurface> surface_;
};

bool BillsPostfrm::printAll(int count, const RunProgress& progress) {
    // Cancel stops the run before any bill is printed; Yes posts each bill as it is printed.
    const auto answer = tell("Update Ledger when Printed? ", forms::MsgButtons::YesNoCancel);
    if (answer == forms::MsgAnswer::Cancel) return false;
    const bool post = answer == forms::MsgAnswer::Yes;
    auto& closing = app.window<ClosingMessagefrm>();
    // The closing message window is hidden during the run and brought back afterwards only if it
    // was showing before.
    const bool closingShown = closing.visible();
    if (closingShown) closing.hide();
    RunQuestions questions(*this);
    const bool done = BillingRun(session, name(), questions, progress).printAll(count, runDate_, billingPeriod_, post);
    if (closingShown) closing.show();
    // A run that stopped has said why; the end message would claim every bill went.
    if (done) tell(post ? "Bills have been sent to Printer and Ledger Updated" : "Bills have been sent to Printer");
    return done;
}

}  // namespace kestrane
