/*
 * Lets the person sort the whole ledger by date, property or tenant. Form_Load clears the result
 * on each opening. Ok runs sort, which marks the window confirmed even when no option is chosen,
 * stores the new order and hides the window. The ledger screen shows it modally and reads
 * confirmed() and order() before unloading it.
 */
#include "ledger/SortLedgerFrm.h"

#include <algorithm>
#include <optional>


namespace kestrane {

SortLedgerFrm::SortLedgerFrm(App& a) : Window(a, "SortLedgerFrm") {
    setCaption("Sort");
    byDate.setCaption("Sort by &Date");
    byProperty.setCaption("Sort by &Property");
    byTenant.setCaption("Sort by &Tenant");
    okButton.setCaption("&Ok");
    okButton.onClick = [this] { sort(); };
}

void SortLedgerFrm::Form_Load() {
    logEntry("Form_Load");
    confirmed_ = false;
    order_.clear();
    for (forms::OptionButton* o : {&byDate, &byProperty, &byTenant}) o->setValue(false);
    progress.setValue(0);
}

void SortLedgerFrm::sort() {
    logEntry("OkCmd_Click");
    confirmed_ = true;
    std::optional<LedgerSortKey> key;
    // The checks run in order, so if more than one option were set, the last one set would win.
    if (byDate.value()) key = LedgerSortKey::Date;
    if (byProperty.value()) key = LedgerSortKey::Property;
    if (byTenant.value()) key = LedgerSortKey::Tenant;
    if (key) {
        LedgerService ledger(session.store, session.dateForm);
        int lines = 0;
        step("ReadInfo", [&] { lines = ledger.count(); });
        if (lines > ledger::WarningLines) tell(ledger::SizeWarning, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2);
        // The range is at least 1, so an empty ledger still gets a valid bar; the bar is filled
        // only when the sort succeeds.
        progress.setRange(0, std::max(lines, 1));
        if (step("SaveData", [&] { order_ = ledger.sort(*key); }))
            progress.setValue(std::max(lines, 1));
        else
            tell("The ledger could not be sorted; it is as it was.", forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    }
    hide();
}

}  // namespace kestrane
