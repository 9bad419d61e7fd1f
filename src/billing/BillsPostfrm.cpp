/*
 * Builds the billing screen. The constructor sets the fixed captions, connects each button and the
 * tenant list to its handler, and then binds every control to a field of BillOnScreen through the
 * single FieldBindings table in bindings_. The bill sheet fills the labels. The two messages, the
 * late-fee days and rate, and the Apply Charges tick are also read back from the screen. onScreen
 * therefore starts from the bill last shown (shown_) and lays over it what the person typed. The
 * handlers in the other files read the screen only through onScreen or sheetShown.
 */
#include "billing/BillsPostfrm.h"

namespace kestrane {

// The tax heading, the property captions, the period caption and the amount heading set here are
// overwritten from the landlord record by useConfiguration when the screen loads.
BillsPostfrm::BillsPostfrm(App& a) : Window(a, "BillsPostfrm") {
    setCaption("   Billing Screen  ");
    billDateLabel.setCaption("Bill Date");
    periodLabel.setCaption("Rental Period");
    dueByLabel.setCaption("Payment Due by");
    tenantLabel.setCaption("Tenant");
    propertyCaptions[0].setCaption("Property Code ");
    propertyCaptions[1].setCaption("Property Address ");
    logoNote.setCaption("Company Logo will appear on the Printed Copy.");
    // The logo note stays hidden unless useConfiguration finds ShowLogo set.
    logoNote.setVisible(false);
    descriptionHeading.setCaption("Description");
    netHeading.setCaption("Amount");
    taxHeading.setCaption("Tax");
    totalHeading.setCaption("Total");
    netChargesLabel.setCaption("Net Charges");
    summaryTaxLabel.setCaption("Tax");
    previousBalanceLabel.setCaption("Previous Balance");
    sincePaidLabel.setCaption("Paid Since");
    amountDueLabel.setCaption("Amount Due");
    // The amount due is shown in a text box that cannot be edited, so its value comes only from
    // the bill sheet.
    amountDue.setLocked(true);
    applyCharges.setCaption("&Apply Charges");
    globalMessageLabel.setCaption("Global Message");
    globalMessage.setMaxLength(100);
    propertyMessageLabel.setCaption("Property Message");
    propertyMessage.setMaxLength(100);
    lateFeeFrame.setCaption("This account is subject to a Late Fee.");
    daysLateLabel.setCaption("How Many Days Late ?");
    lateTaxLabel.setCaption("Tax Rate on Late Fee ?");
    percentLabel.setCaption("%");
    recalculateButton.setCaption("Recalculate");
    previousButton.setCaption("<< ");
    nextButton.setCaption(">> ");
    printButton.setCaption("&Print");
    previewButton.setCaption("Print Previe&w");
    previewButton.setToolTip("Shows the bill as it will print, without printing or posting it.");
    postButton.setCaption("&Update Ledger");
    exitButton.setCaption("&Exit");
    exitButton.setCancel(true);

    previousButton.onClick = [this] { previousBill(); };
    nextButton.onClick = [this] { nextBill(); };
    tenants.onClick = [this] { tenantChosen(); };
    tenants.onChange = [this] { postButton.setEnabled(true); };
    // Re-showing the current bill recomputes it with the new tick, because request reads
    // applyCharges from the screen. applying_ is set while Form_Load fills the controls, so that
    // fill shows no bill. With no properties there is nothing to show.
    applyCharges.onClick = [this] {
        if (!applying_ && count_ > 0) showBill(current_);
    };
    recalculateButton.onClick = [this] { recalculate(); };
    printButton.onClick = [this] { printBill(); };
    previewButton.onClick = [this] { previewBill(); };
    standBeside(previewButton, printButton);
    postButton.onClick = [this] { postBill(); };
    exitButton.onClick = [this] { unload(); };
    bindControls();
}

namespace {
using Shown = FieldBindings<BillOnScreen>::Shown;
using Store = FieldBindings<BillOnScreen>::Store;
// Each helper turns a member pointer into a getter, so one function serves every string field of
// the sheet. The row form indexes sheet.rows at `row`.
Shown shows(std::string BillSheet::*field) {
    return [field](const BillOnScreen& s) { return s.sheet.*field; };
}
Shown shows(std::size_t row, std::string BillRow::*field) {
    return [row, field](const BillOnScreen& s) { return s.sheet.rows[row].*field; };
}
template <std::size_t N>
Shown shows(std::array<std::string, N> BillSheet::*lines, std::size_t line) {
    return [lines, line](const BillOnScreen& s) { return (s.sheet.*lines)[line]; };
}
// Writes the typed text back into the sheet field, so the sheet printed or posted carries the
// edited text.
Store keeps(std::string BillSheet::*field) {
    return [field](BillOnScreen& s, const std::string& text) { s.sheet.*field = text; };
}
}  // namespace

void BillsPostfrm::bindControls() {
    using S = BillSheet;
    auto& b = bindings_;
    for (std::size_t i = 0; i < 4; ++i)
        b.show(heading[static_cast<int>(i)], [i](const BillOnScreen& s) { return s.sheet.heading[i].text; });
    b.show(title, shows(&S::title)).show(period, shows(&S::billingPeriod)).show(dueBy, shows(&S::dueBy));
    for (std::size_t i = 0; i < 4; ++i) b.show(tenantLines[static_cast<int>(i)], shows(&S::tenantLines, i));
    for (std::size_t i = 0; i < 3; ++i) b.show(propertyLines[static_cast<int>(i)], shows(&S::propertyLines, i));
    // Row i of the sheet goes to index i of the four seven-label arrays, so BillSheet::Rows has to
    // stay within their seven labels.
    for (std::size_t i = 0; i < BillSheet::Rows; ++i) {
        const int row = static_cast<int>(i);
        b.show(descriptions[row], shows(i, &BillRow::desc))
            .show(nets[row], shows(i, &BillRow::net))
            .show(taxes[row], shows(i, &BillRow::tax))
            .show(totals[row], shows(i, &BillRow::total));
    }
    b.show(tableNetTotal, shows(&S::tableNetTotal))
        .show(tableTaxTotal, shows(&S::tableTaxTotal))
        .show(netCharges, shows(&S::netCharges))
        .show(summaryTax, shows(&S::summaryTax))
        .show(previousBalance, shows(&S::previousBalance))
        .show(sincePaid, shows(&S::sincePaid))
        .show(amountDue, shows(&S::amountDue))
        .box(globalMessage, shows(&S::globalMessage), keeps(&S::globalMessage), nullptr)
        .box(propertyMessage, shows(&S::propertyMessage), keeps(&S::propertyMessage), nullptr);
    // Days or a rate that are not numbers are refused rather than read as their leading digits.
    using E = BillOnScreen;
    using B = FieldBindings<E>;
    // The days and the rate are fields of BillOnScreen itself, not of the sheet. The days use the
    // Days number rule; the rate uses the default rule.
    b.number(daysLate, daysLateLabel.caption(), {NumberRule::Kind::Days}, B::shows(&E::daysLate), B::keeps(&E::daysLate),
             nullptr)
        .number(lateTax, lateTaxLabel.caption(), {}, B::shows(&E::lateTaxPct), B::keeps(&E::lateTaxPct), nullptr)
        .check(
            applyCharges, [](const E& s) { return s.applyCharges; }, [](E& s, bool ticked) { s.applyCharges = ticked; });
}

// Copies shown_ so that fields without a control keep the bill's values, then lets save overwrite
// the bound fields with the controls' contents. shown_ itself is left unchanged.
BillOnScreen BillsPostfrm::onScreen() const {
    BillOnScreen screen = shown_;
    bindings_.save(screen);
    return screen;
}

BillSheet BillsPostfrm::sheetShown() const { return onScreen().sheet; }

}  // namespace kestrane
