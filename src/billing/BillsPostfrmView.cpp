// The billing screen in the view mode: one property at a time, moved through with the paging
// buttons and the tenant-code list, with the late fee recalculated, printed and posted here.
#include "billing/BillsPostfrm.h"

#include "core/text/Numbers.h"

namespace kestrane {

using forms::MsgButtons;
using forms::MsgIcon;

// Every load starts at property 1 with no late fee and the controls filled from an empty
// BillOnScreen.
void BillsPostfrm::Form_Load() {
    logEntry("Form_Load");
    current_ = 1;
    lateFee_ = LateFee{};
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    useConfiguration(landlord);
    billDate.setValue(session.today());
    shown_ = BillOnScreen{};
    applying_ = true;
    bindings_.fill(shown_);  // no bill yet, "Apply Charges" ticked
    applying_ = false;
    lateFeeFrame.setVisible(false);
    count_ = service_.propertyCount("Form_Load");
    tenants.clear();
    // Without a property there is no bill to move to, recalculate, print or post.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&previousButton, &nextButton, &recalculateButton,
                                                                   &printButton, &postButton, &applyCharges})
        c->setEnabled(count_ > 0);
    if (count_ == 0) {
        tell("No Tenants on file");
        return;
    }
    // Item i of the tenant list holds the trimmed tenant code of property i + 1. showBill and
    // tenantChosen rely on that offset of one.
    for (int n = 1; n <= count_; ++n) tenants.addItem(trimmed(service_.property(n, "Form_Load").TenantCode));
    showBill(1);
}

void BillsPostfrm::useConfiguration(const LandlordRecord& landlord) {
    const bool taxColumn = landlord.ShowTaxColumn != 0;
    taxHeading.setCaption(trimmed(landlord.TaxDescription));
    summaryTaxLabel.setCaption(trimmed(landlord.TaxDescription));
    taxHeading.setVisible(taxColumn);
    for (auto& tax : taxes) tax.setVisible(taxColumn);
    summaryTaxLabel.setVisible(taxColumn);
    summaryTax.setVisible(taxColumn);
    const std::string term = trimmed(landlord.PropertyTerm);
    // A term of "Property" keeps the default captions; a term such as "Unit" gives "Unit Code" and
    // "Unit Name".
    propertyCaptions[0].setCaption(term == "Property" ? "Property Code " : term + " Code");
    propertyCaptions[1].setCaption(term == "Property" ? "Property Address " : term + " Name");
    periodLabel.setCaption(trimmed(landlord.BillPeriodHeading));
    logoNote.setVisible(landlord.ShowLogo != 0);
    const std::string symbol = trimmed(landlord.MoneySymbol);
    moneySymbol.setCaption(symbol);
    netHeading.setCaption("Amount " + symbol);
}

// The tick is read through onScreen, so it is the box as it stands now rather than as last shown.
BillRequest BillsPostfrm::request() const {
    BillRequest r;
    r.billDate = billDate.value();
    r.billingPeriod = billingPeriod_;
    r.applyCharges = onScreen().applyCharges;
    r.lateFee = lateFee_;
    return r;
}

// The screen is read before the new bill is filled in, so Keep carries the typed days and rate
// over to property n, while Clear blanks them.
void BillsPostfrm::showBill(int n, Typed typed) {
    current_ = n;
    BillOnScreen screen = onScreen();
    if (typed == Typed::Clear) screen.daysLate = screen.lateTaxPct = "";
    const Bill bill = service_.bill(n, request(), "ShowBill");
    screen.sheet = bill.sheet;
    shown_ = screen;
    bindings_.fill(screen);
    // The tenant-code list names the property shown, without choosing it again.
    if (n - 1 < tenants.listCount()) {
        // The click handler is moved aside so that setting the index does not run tenantChosen and
        // show the bill a second time. It is put back afterwards.
        auto keepClick = std::move(tenants.onClick);
        tenants.setListIndex(n - 1);
        tenants.onClick = std::move(keepClick);
    }
    // Keep leaves the late-fee box as it was, for example still hidden after leaveBill.
    if (bill.lateFeeBox != LateFeeBox::Keep) lateFeeFrame.setVisible(bill.lateFeeBox == LateFeeBox::Show);
    previousButton.setEnabled(n > 1);
    nextButton.setEnabled(n < count_);
}

void BillsPostfrm::leaveBill() {
    lateFeeFrame.setVisible(false);
    lateFee_ = LateFee{};
}

void BillsPostfrm::nextBill() {
    // On the last property Next does nothing, and the late fee and the typed values stay.
    if (current_ >= count_) return;
    leaveBill();
    showBill(current_ + 1, Typed::Clear);
}

void BillsPostfrm::previousBill() {
    leaveBill();
    // leaveBill has already run, so at property 1 the late fee is dropped, and the bill is shown
    // again without it while the typed days and rate remain.
    if (current_ <= 1) {
        ui().beep();
        tell("Beginning of File!", MsgButtons::OK, MsgIcon::Exclamation);
        showBill(1);
        return;
    }
    showBill(current_ - 1);
}

void BillsPostfrm::tenantChosen() {
    if (tenants.listIndex() < 0) return;
    // The first property whose tenant code is the one picked.
    const std::string code = tenants.item(tenants.listIndex());
    int found = 0;
    for (int i = 0; i < tenants.listCount() && found == 0; ++i)
        if (tenants.item(i) == code) found = i + 1;
    if (found == 0) return;
    leaveBill();
    postButton.setEnabled(true);
    showBill(found, Typed::Clear);
}

void BillsPostfrm::recalculate() {
    // Refused days or rates stop here. The fee computed stays in lateFee_ until leaveBill, and
    // showBill keeps the typed values on the screen.
    if (boxRefused(bindings_.refusal())) return;
    const BillOnScreen typed = onScreen();
    lateFee_ = service_.recalculateLateFee(current_, typed.daysLate, typed.lateTaxPct, recalculateButton.routine("Click"));
    showBill(current_);
}

void BillsPostfrm::postBill() {
    const PostResult result = service_.post(current_, billDate.value(), lateFee_, postButton.routine("Click"), billingPeriod_);
    // Any outcome but NotWritten disables posting, including NoTenantCode. A click or a change in
    // the tenant list enables it again.
    if (!notPostedText(result).empty()) tellNotDone(notPostedText(result), result.why);
    if (result.outcome != Posting::NotWritten) postButton.setEnabled(false);
}

}  // namespace kestrane
