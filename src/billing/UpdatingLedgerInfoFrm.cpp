/*
 * Builds the "Updating Ledger" notice window, and when OK is pressed with its box checked, marks
 * the landlord record so the notice stays hidden before the window closes.
 */
#include "billing/UpdatingLedgerInfoFrm.h"

namespace kestrane {

UpdatingLedgerInfoFrm::UpdatingLedgerInfoFrm(App& a) : Window(a, "UpdatingLedgerInfoFrm") {
    setCaption("Updating Ledger");
    notes[0].setCaption(
        "Printing an Invoice does not record the information in the Ledger, thus, any number of copies may be printed "
        "at this time.");
    notes[1].setCaption("Once you Update the Ledger, the Tenants new Balance is calculated and entered (Posted) into the Ledger.");
    notes[2].setCaption("This effectively finishes the process for this Tenant for this Billing Period.");
    dontShowAgain.setCaption("&Don't Show this Window again.");
    okButton.setCaption("&Ok");
    okButton.setDefault(true);
    okButton.onClick = [this] { okClicked(); };
}

void UpdatingLedgerInfoFrm::okClicked() {
    // An unchecked box writes nothing. In either case the window is unloaded. When the box is
    // checked, the landlord record is read and written back whole inside one step, with only
    // HideLedgerNotice set.
    if (dontShowAgain.value() == forms::CheckBox::Checked) {
        step("cmdOk_Click", [&] {
            LandlordRecord landlord = readLandlord();
            landlord.HideLedgerNotice = -1;
            writeLandlord(landlord);
        });
    }
    unload();
}

}  // namespace kestrane
