/*
 * Asks how to bill and for which period, then hands both to the billing screen. Form_Load selects
 * viewing each bill and closes at once when the access guard refuses the session's password for
 * the landlord's ProtectBilling. It then proposes a period from ChargedBy and today's date, and
 * shows the global-message notice if one is scheduled. proceed hides this window, runs the billing
 * screen in the chosen mode with the period as typed, and unloads the screen when the run returns.
 */
#include "billing/BillsSelectHowToFrm.h"

#include "admin/Guard.h"
#include "billing/BillingPeriod.h"
#include "billing/BillsPostfrm.h"
#include "property/GlobalMessage.h"
#include "property/GlobalMessageAwareFrm.h"

namespace kestrane {

BillsSelectHowToFrm::BillsSelectHowToFrm(App& a) : Window(a, "BillsSelectHowToFrm") {
    setCaption("Select Process");
    modesFrame.setCaption("Select Required Option");
    modes[1].setCaption("&Print ALL Bills with Option to Update Ledger.");
    modes[2].setCaption("&View each Bill with Option to Print and Update Ledger.");
    modes[3].setCaption("&Update Ledger without Printing.");
    for (auto& m : modes) m.setContainer(&modesFrame);
    period.setMaxLength(23);
    periodHint.setCaption("<--- Change as Required.");
    proceedButton.setCaption("&Ok");
    proceedButton.setDefault(true);
    cancelButton.setCaption("&Cancel");
    cancelButton.setCancel(true);
    proceedButton.onClick = [this] { proceed(); };
    cancelButton.onClick = [this] { unload(); };
}

BillingMode BillsSelectHowToFrm::mode() const {
    // Option 1 is checked before option 3; option 2, or no option set, falls to ViewEach.
    if (modes[1].value()) return BillingMode::PrintAll;
    if (modes[3].value()) return BillingMode::UpdateOnly;
    return BillingMode::ViewEach;
}

void BillsSelectHowToFrm::Form_Load() {
    logEntry("Form_Load");
    modes[2].setValue(true);
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    if (refused(guard::refusedWithoutFullAccess(session.password, landlord.ProtectBilling))) {
        unload();
        return;
    }
    period.setText(proposedBillingPeriod(trimmed(landlord.ChargedBy), session.today()));
    periodLabel.setCaption(trimmed(landlord.BillPeriodHeading));
    bool announce = false;
    step("Form_Load", [&] { announce = globalMessageScheduled(session.store); });
    auto& notice = app.window<GlobalMessageAwareFrm>();
    // The notice is not opened again while it is already showing.
    if (announce && !notice.visible()) {
        notice.show(forms::ShowMode::Modal);
        notice.unload();
    }
}

void BillsSelectHowToFrm::proceed() {
    const std::string billingPeriod = period.text();
    hide();
    auto& screen = app.window<BillsPostfrm>();
    screen.run(mode(), billingPeriod);
    screen.unload();
}

}  // namespace kestrane
