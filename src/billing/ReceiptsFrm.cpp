/*
 * Runs the receipts window: choosing a property shows its balance, tenant and late-fee boxes
 * through receiptView, and Enter Receipt, Print Preview and Recalculate work through
 * ReceiptService and the receipt-entering helpers. showing_ is raised while the code itself fills
 * controls, so handlers that check it do not react to those fills. feeSettled_ is set after each
 * receipt is entered and cleared when a property is chosen, so that property's next view hides the
 * late fee. A printed receipt goes alone through printer_ or two to a page through queue_, which
 * the unload flushes.
 */
#include "billing/ReceiptsFrm.h"

#include "store/SettingsService.h"

namespace kestrane {

ReceiptsFrm::ReceiptsFrm(App& a) : Window(a, "ReceiptsFrm") {
    setCaption("Receipts");
    receivedFromLabel.setCaption("Received from ");
    dateLabel.setCaption("  Date");
    referenceLabel.setCaption("Reference");
    reference.setMaxLength(30);
    paidToLabel.setCaption("Paid to (date)");
    paidTo.setMaxLength(30);
    // The balance is shown, never typed.
    balance.setLocked(true);
    property.setStyle(forms::ComboStyle::DropDownList);
    lateFeeFrame.setCaption("Late Fee");
    taxLabel.setCaption("Tax %");
    recalculateButton.setCaption("Recalculate");
    feeNote.setCaption("Late Fee will be Charged.");
    printReceipts.setCaption("&Print Receipt/s");
    printOne.setCaption("Print &Only this Receipt");
    printTwoPerPage.setCaption("Print &ALL Receipts 2 per Page");
    enterButton.setCaption("E&nter Receipt");
    enterButton.setToolTip("Click to process Receipt and calculate Balance.");
    previewButton.setCaption("Print Previe&w");
    previewButton.setToolTip("Shows the receipt as it will print, without entering it.");
    cancelButton.setCaption("&Cancel");
    exitButton.setCaption("&Exit");

    using E = ReceiptEntry;
    using Boxes = FieldBindings<E>;
    // The amount and the reference are checked when the receipt is entered; the days late and
    // the tax rate also before "Recalculate".
    boxes_.box(amount, Boxes::shows(&E::amount), Boxes::keeps(&E::amount), nullptr)
        .box(reference, Boxes::shows(&E::reference), Boxes::keeps(&E::reference), nullptr)
        .named("Reference")
        .number(daysLate, "Days Late ?", {NumberRule::Kind::Days}, Boxes::shows(&E::daysLate), Boxes::keeps(&E::daysLate), nullptr)
        .number(tax, "Tax %", {}, Boxes::shows(&E::taxRatePct), Boxes::keeps(&E::taxRatePct), nullptr);

    // Choosing a property blanks the boxes for the last receipt, lifts feeSettled_ and proposes
    // the balance as the amount.
    property.onClick = [this] {
        // What was typed for the last tenant's receipt is not this one's.
        reference.setText("");
        paidTo.setText("");
        feeSettled_ = false;
        showProperty(true);
    };
    amount.onChange = [this] {
        // Typing an amount redraws the property without proposing a new amount; the amount set
        // during showView raises showing_, so it is ignored.
        if (!showing_) showProperty(false);
    };
    // Recalculate appears only once the days late are edited.
    daysLate.onChange = [this] { recalculateButton.setVisible(true); };
    recalculateButton.onClick = [this] {
        // The days late and the tax are checked first; a refused box stops the recalculation.
        if (boxRefused(boxes_.refusal())) return;
        // Under the periodic rule with no days per period there is no fee, and the error is logged.
        std::string shown = "0";
        step(recalculateButton.routine("Click"),
             [&] { shown = service_.recalculate(property.text(), daysLate.text(), tax.text()); });
        // When the step fails, shown keeps "0" and the fee reads 0.
        fee.setCaption(shown);
    };
    printReceipts.onClick = [this] {
        const bool ticked = printReceipts.value() == forms::CheckBox::Checked;
        // Both per-page options follow the tick.
        printOne.setEnabled(ticked);
        printTwoPerPage.setEnabled(ticked);
        // Ticking stores "yes" at once; an untick is stored only when a receipt is entered.
        if (ticked && !showing_) step(printReceipts.routine("Click"), [&] { service_.storeAlwaysPrint(true); });
    };
    for (auto [option, perPage] : {std::pair{&printOne, 1}, std::pair{&printTwoPerPage, 2}}) {
        // perPage is copied into the handler because the loop's binding ends with the loop.
        option->onClick = [this, perPage = perPage] {
            // Setting the option while Form_Load fills it saves nothing.
            if (showing_) return;
            // The receipts waiting for a pair go out before one a page is chosen.
            if (perPage == 1) queue_.flush();
            changeStep("PrintOption_Click", "The choice of receipts a page was not saved; Rprtdata.lst is as it was.", [&] {
                SettingsService(session.store).setReceiptsPerPage(perPage);
            });
        };
    }
    enterButton.onClick = [this] { enterReceipt(); };
    previewButton.onClick = [this] { previewReceipt(); };
    cancelButton.onClick = [this] {
        // Cancel empties the bound boxes, then shows the property again without proposing an
        // amount.
        boxes_.fill(ReceiptEntry{});
        showProperty(false);
    };
    exitButton.onClick = [this] { unload(); };
}

void ReceiptsFrm::Form_Load() {
    logEntry("Form_Load");
    printer_.forget();
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    const std::string symbol = trimmed(landlord.MoneySymbol);
    propertyLabel.setCaption("Select " + trimmed(landlord.PropertyTerm));
    amountLabel.setCaption("Amount " + symbol);
    balanceLabel.setCaption("Account Balance " + symbol);
    feeSymbol.setCaption(symbol);
    date.setValue(session.today());
    recalculateButton.setVisible(false);
    lateFeeFrame.setVisible(false);
    // Raised while the print controls are set from the stored settings, so their click handlers
    // store nothing.
    showing_ = true;
    bool always = false;
    step("Form_Load", [&] { always = service_.alwaysPrint(); });
    printReceipts.setValue(always ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
    printOne.setEnabled(printReceipts.value() == forms::CheckBox::Checked);
    printTwoPerPage.setEnabled(printReceipts.value() == forms::CheckBox::Checked);
    int perPage = 1;
    step("Form_Load", [&] { perPage = SettingsService(session.store).receiptsPerPage(); });
    (perPage == 2 ? printTwoPerPage : printOne).setValue(true);
    showing_ = false;
    property.clear();
    std::vector<std::string> ids;
    step("Form_Load", [&] { ids = service_.propertyIds(); });
    for (const auto& id : ids) property.addItem(id);
    // With no properties nothing is selected, and showProperty then returns at once.
    if (property.listCount() > 0) property.setListIndex(0);
}

void ReceiptsFrm::Form_Unload(bool&) {
    // A receipt left waiting for a partner is printed alone in the upper block before the window
    // goes.
    if (queue_.waiting() > 0) queue_.flush();
    printer_.forget();
}

void ReceiptsFrm::showProperty(bool proposeAmount) {
    if (property.listIndex() < 0) return;
    // The fee currently shown is passed, so a periodic fee already worked out stays on the redraw.
    showView(viewOf(fee.caption()), proposeAmount);
}

ReceiptView ReceiptsFrm::viewOf(const std::string& feeShown, const std::vector<HistoryRecord>& pending) {
    return receiptView(*this, service_, property.text(), feeShown, "ShowProperty", pending);
}

void ReceiptsFrm::showView(const ReceiptView& view, bool proposeAmount) {
    // A view whose shown flag is false leaves every control as it was.
    if (property.listIndex() < 0 || !view.shown) return;
    // Raised so that proposing the amount does not set off amount.onChange.
    showing_ = true;
    balance.setText(view.balance);
    if (proposeAmount) amount.setText(view.balance);
    receivedFrom.setCaption(view.tenantName);
    fromAddress.setCaption(view.address1);
    lateFeeFrame.setVisible(view.lateFeeBox);
    daysLate.setVisible(view.periodicRule);
    daysLateLabel.setCaption(view.daysLateLabel);
    tax.setVisible(view.taxBox);
    taxLabel.setCaption(view.taxBox ? "Tax %" : "");
    fee.setCaption(view.feeShown);
    showing_ = false;
    // After an entered receipt the fee frame is hidden and its boxes blanked, so the property's
    // next receipt carries no fee.
    if (feeSettled_) clearLateFee();
}

void ReceiptsFrm::clearLateFee() {
    lateFeeFrame.setVisible(false);
    // Raised while the boxes are blanked; the fee caption then goes to "0", so the next entry
    // posts no fee line.
    showing_ = true;
    daysLate.setText("");
    tax.setText("");
    showing_ = false;
    fee.setCaption("0");
}

ReceiptEntry ReceiptsFrm::entryShown() const {
    // The property, date and fee shown come from the controls; save() then fills in the typed
    // boxes bound in the constructor.
    ReceiptEntry entry{.propertyId = property.text(), .date = date.value(), .feeShown = fee.caption()};
    boxes_.save(entry);
    return entry;
}

ReceiptForm ReceiptsFrm::receiptOf(const ReceiptView& after) {
    LandlordRecord landlord;
    // Reading the landlord is logged under the enter button's routine name.
    step("cmdProcess_Click", [&] { landlord = readLandlord(); });
    return receiptForm(landlord, session.dateForm.format(date.value()), after, amount.text(), reference.text(),
                       paidTo.text());
}

void ReceiptsFrm::enterReceipt() {
    const bool print = printReceipts.value() == forms::CheckBox::Checked;
    // The entry is taken from the window as it stands when the button is clicked.
    const ReceiptResult result = kestrane::enterReceipt(*this, service_, entryShown(), print, enterButton.routine("Click"));
    // The property is read once after the receipt: the receipt prints what the window shows.
    const bool printing = print && result.entered();
    // The view is read once after the receipt, so the printed and the shown balance agree; with
    // nothing to print and no property selected, an empty view leaves the controls as they were.
    const ReceiptView after = printing || property.listIndex() >= 0 ? viewOf(fee.caption()) : ReceiptView{};
    if (printing) {
        printReceipt(receiptOf(after));
    } else if (print && result.outcome == ReceiptOutcome::NotWritten) {
        // The balance it would print leaves the payment out.
        tell("The receipt was not printed, as it was not posted to the ledger.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
    }
    // The fee is charged once: the property's next receipts start without one, whatever is
    // typed, until a property is chosen again.
    feeSettled_ = true;
    // False keeps the amount as typed rather than proposing the new balance.
    showView(after, false);
}

void ReceiptsFrm::previewReceipt() {
    const std::string routine = previewButton.routine("Click");
    logEntry(routine);
    // Nothing is written: when receipts are not posted at once, the pending lines are empty and
    // the balance is the ledger's own.
    const auto pending = receiptWouldPost(*this, service_, entryShown(), routine);
    if (!pending) return;
    // A receipt two to a page is shown in the upper block of its page.
    const ReceiptView after = viewOf("0", *pending);
    // The form and the per-page choice are captured by value when the button is clicked, so the
    // preview draws the window as it stood then.
    printer_.preview(routine, [form = receiptOf(after), two = printTwoPerPage.value()](print::PrintSurface& surface) {
        if (two)
            ReceiptPrinter::printTwo(surface, form, nullptr);
        else
            ReceiptPrinter::printAlone(surface, form);
    });
}

void ReceiptsFrm::printReceipt(const ReceiptForm& form) {
    // Two to a page: the receipt waits in queue_ and prints with its partner.
    if (printTwoPerPage.value()) {
        queue_.add(form);
        return;
    }
    // When no printer can be opened, nothing prints and the receipt is not kept.
    if (auto surface = printer_.open("PrintReceipt")) step("PrintReceipt", [&] { ReceiptPrinter::printAlone(*surface, form); });
}

}  // namespace kestrane
