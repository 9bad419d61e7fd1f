#include "property/RentalTab.h"

#include "admin/Guard.h"
#include "core/text/NumberEntry.h"
#include "core/text/Numbers.h"
#include "property/Comments.h"
#include "property/NumberBoxes.h"
#include "property/PropertyEditFrm.h"

namespace kestrane {

namespace {
bool positive(const std::string& text) { return boxValue(text) > 0; }
std::string formatted(const std::string& amountText, const char* mask) {
    return trimmed(amountText).empty() ? std::string() : formatNumber(boxValue(amountText), mask);
}
}  // namespace

RentalTab::RentalTab(PropertyEditFrm& w) : form(w), w_(w) {
    txtSTART.setMaxLength(10);
    txtEND.setMaxLength(10);
    txtREVIEW.setMaxLength(10);
    txtDueDate.setMaxLength(17);
    txtDueDate.setToolTip("This entry will appear on Bill against \"Payment Due\"");
    txtCommenceRental.setMaxLength(10);
    txtCommenceRental.setToolTip("Enter the Rent at Start of Occupency.");
    txtPropertyMessage.setEnabled(false);
    txtPropertyMessage.setMultiLine(true);
    lblPropertyMessage.setCaption("Special Message to be printed on this Tenants Next Bill.");
    txtPropertyMessage.setToolTip("The message is written with \"Change/Write Message\".");
    txtRentalComments.setMultiLine(true);
    cmdDate.setCaption("Insert Date");
    cmdDate.setVisible(false);
    LateFeeFrm.setCaption("Late Fee");
    ChkLateFee.setCaption("I want a Late Fee to Apply.");
    ChkLateFee.setToolTip("Tick Box if you want a late fee to apply to this property.");
    OptionGroupCharge1.setCaption("Charge  $");
    OptionGroupCharge2.setCaption("Charge  $");
    OptionGroupCharge1.setContainer(&LateFeeFrm);
    OptionGroupCharge2.setContainer(&LateFeeFrm);
    LateFeeAmountTxt.setMaxLength(6);
    LateFeeAmountTxt.setToolTip("Amount per period.");
    LateFeePeriodTxt.setMaxLength(3);
    LateFeePeriodTxt.setToolTip("Number of late days used to calculate late fee.");
    LateFeeAmount2Txt.setMaxLength(6);
    lblEvery.setCaption("Every");
    lblDaysLate.setCaption("Days Late");
    lblNotPaidBy.setCaption("if not paid by");
    lblOfTheMonth.setCaption("of the month.");
    LateFeeDateCb.setStyle(forms::ComboStyle::DropDownList);
    CmdSave2.setCaption("Save");
    Command2.setCaption("&Cancel");
    CmdChangeMessage.setCaption("Change/Write Message");
    MoreCmd.setCaption("More.......");
    for (forms::TextBox* box : {&txtCommenceRental, &LateFeeAmountTxt, &LateFeePeriodTxt, &LateFeeAmount2Txt})
        selectAllOnFocus(*box);

    ChkLateFee.onClick = [this] { ChkLateFee_Click(); };
    OptionGroupCharge1.onClick = [this] { chooseOption(1); };
    OptionGroupCharge2.onClick = [this] { chooseOption(2); };
    CmdSave2.onClick = [this] {
        if (w_.editingRefused()) return;
        save();
        w_.enableAllTabs();
    };
    Command2.onClick = [this] { cancel(); };
    CmdChangeMessage.onClick = [this] { changeMessage(); };
    MoreCmd.onClick = [this] { w_.openPropertyInfo(); };
    cmdDate.onClick = [this] {
        std::string text = txtRentalComments.text();
        if (!text.empty() && text.back() != '\n') text += "\r\n";
        txtRentalComments.setText(text + w_.session.todayText() + " ");
    };
}

std::string RentalTab::dayText(int day) {
    const int lastDigit = day % 10;
    const char* suffix = "th.";
    if (day < 11 || day > 13) {
        if (lastDigit == 1) suffix = "st.";
        else if (lastDigit == 2) suffix = "nd.";
        else if (lastDigit == 3) suffix = "rd.";
    }
    return std::to_string(day) + suffix;
}

void RentalTab::enter() {
    Session& s = w_.session;
    // Switching off a late fee that has no amount is a write like any other: not while
    // editing is protected, and only into a property on file.
    if (s.properties.current >= 1 && s.properties.current <= s.properties.count && !w_.adding() && !w_.editingProtected()) {
        PropertyRecord r = w_.readProperty(s.properties.current, "SSTab1_Click");
        if (!positive(r.LateFeeAmount) && r.LateFeeEnabled != 0) {
            r.LateFeeEnabled = 0;
            w_.writeProperty(s.properties.current, r, "SSTab1_Click");
        }
    }
    LateFeeDateCb.clear();
    for (int day = 1; day <= 31; ++day) LateFeeDateCb.addItem(dayText(day));
    LateFeeDateCb.setListIndex(9);
}

void RentalTab::fill() {
    Session& s = w_.session;
    if (s.properties.count == 0) {
        w_.setShownProperty(PropertyEditFrm::TabRental, 0);
        return;
    }
    const int n = std::max(s.properties.current, 1);
    w_.setShownProperty(PropertyEditFrm::TabRental, n);
    LateFeeFrm.setVisible(true);
    record_ = w_.readProperty(n, "FillTab1");
    Label1_12.setCaption(trimmed(record_.PropertyName));
    LblTenantName2.setCaption(trimmed(record_.TenantCode).empty() ? std::string() : w_.tenantName(record_.TenantCode));
    txtSTART.setText(trimmed(record_.LeaseStart));
    txtEND.setText(trimmed(record_.LeaseEnd));
    txtREVIEW.setText(trimmed(record_.ReviewDate));
    txtDueDate.setText(trimmed(record_.PaymentDue));
    LandlordRecord landlord;
    w_.step("FillTab1", [&] { landlord = w_.readLandlord(); });
    Label1_10.setCaption(trimmed(landlord.MoneySymbol));
    AmountSymbolLbl.setCaption(trimmed(landlord.MoneySymbol));
    txtCommenceRental.setText(formatted(record_.CommencingRent, "#####.00"));
    txtPropertyMessage.setText(trimmed(record_.PropertyMessage));
    w_.step("FillTab1", [&] {
        txtRentalComments.setText(showComments(s.store, RentalCommentsFile, trimmed(record_.PropertyName)));
    });
    cmdDate.setVisible(false);
    showsTenantComments_ = false;

    filling_ = true;
    ChkLateFee.setValue(record_.LateFeeEnabled != 0 ? 1 : 0);
    if (isBlank(record_.LateFeeEveryDays)) {
        OptionGroupCharge2.setValue(true);
        LateFeeAmount2Txt.setText(formatted(record_.LateFeeAmount, "##.00"));
        const int day = LateFeeDateCb.findItem(trimmed(record_.LateFeeDueDay));
        if (day >= 0) LateFeeDateCb.setListIndex(day);
        LateFeeAmountTxt.setText("");
        LateFeePeriodTxt.setText("");
    } else {
        OptionGroupCharge1.setValue(true);
        LateFeeAmountTxt.setText(formatted(record_.LateFeeAmount, "##.00"));
        LateFeePeriodTxt.setText(trimmed(record_.LateFeeEveryDays));
        LateFeeAmount2Txt.setText("");
    }
    filling_ = false;
    showLateFeeLines(record_.LateFeeEnabled != 0);
}

void RentalTab::showLateFeeLines(bool shown) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &OptionGroupCharge1, &LateFeeAmountTxt, &lblEvery, &LateFeePeriodTxt, &lblDaysLate, &OptionGroupCharge2,
             &LateFeeAmount2Txt, &lblNotPaidBy, &LateFeeDateCb, &lblOfTheMonth})
        c->setVisible(shown);
    if (!shown) return;
    const bool first = OptionGroupCharge1.value();
    const bool second = OptionGroupCharge2.value();
    LateFeeAmountTxt.setEnabled(first);
    LateFeePeriodTxt.setEnabled(first);
    LateFeeAmount2Txt.setEnabled(second);
    LateFeeDateCb.setEnabled(second);
}

void RentalTab::chooseOption(int option) {
    if (option == 1) {
        LateFeeAmount2Txt.setText("");
        LateFeeDateCb.setListIndex(-1);
    } else {
        LateFeeAmountTxt.setText("");
        LateFeePeriodTxt.setText("");
    }
    showLateFeeLines(ChkLateFee.value() == 1);
}

void RentalTab::ChkLateFee_Click() {
    if (filling_) return;
    const bool ticked = ChkLateFee.value() == 1;
    const int n = w_.shownProperty(PropertyEditFrm::TabRental);
    if (!ticked && n > 0 && w_.editingRefused()) {
        // The untick writes the record; refused, the box stays ticked.
        filling_ = true;
        ChkLateFee.setValue(1);
        filling_ = false;
        return;
    }
    if (record_.LateFeeEnabled != 0) record_.LateFeeApplies = "yes";
    showLateFeeLines(ticked);
    if (ticked) return;
    for (forms::TextBox* box : {&LateFeeAmountTxt, &LateFeePeriodTxt, &LateFeeAmount2Txt}) box->setText("");
    LateFeeDateCb.setListIndex(-1);
    if (n <= 0) return;
    // The record is read afresh: what other windows saved since the tab was filled stays.
    auto fresh = w_.recordToChange(n, "ChkLateFee_Click");
    if (!fresh) return;
    fresh->LateFeeApplies = record_.LateFeeApplies;
    if (w_.writeProperty(n, *fresh, "ChkLateFee_Click")) record_.LateFeeApplies = fresh->LateFeeApplies;
}

bool RentalTab::boxesRefused() {
    using Kind = NumberRule::Kind;
    struct Check {
        const char* box;
        const forms::TextBox& text;
        NumberRule rule;
        bool applies;
    };
    const bool ticked = ChkLateFee.value() == 1;
    const Check checks[] = {
        {"Commencing Rental", txtCommenceRental, {Kind::Amount, 10, false}, true},
        {"Late Fee amount per period", LateFeeAmountTxt, {Kind::Amount, 6, true}, ticked && OptionGroupCharge1.value()},
        {"Days Late", LateFeePeriodTxt, {Kind::Days, 3, true}, ticked && OptionGroupCharge1.value()},
        {"Late Fee amount", LateFeeAmount2Txt, {Kind::Amount, 6, true}, ticked && OptionGroupCharge2.value()},
    };
    for (const auto& c : checks) {
        if (!c.applies) continue;
        if (const auto problem = numberProblem(c.box, c.text.text(), c.rule)) {
            w_.tell(*problem, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
            return true;
        }
    }
    return false;
}

bool RentalTab::save() {
    const int n = w_.shownProperty(PropertyEditFrm::TabRental);
    if (n <= 0) return false;
    if (boxesRefused()) return false;
    auto fresh = w_.recordToChange(n, "CmdSave2_Click");
    if (!fresh) return false;
    PropertyRecord r = *fresh;
    r.LeaseStart = txtSTART.text();
    r.LeaseEnd = txtEND.text();
    r.ReviewDate = txtREVIEW.text();
    r.PaymentDue = txtDueDate.text();
    r.PropertyMessage = txtPropertyMessage.text();
    const bool ticked = ChkLateFee.value() == 1;
    r.LateFeeApplies = ticked ? "yes" : "no";
    if (!ticked) {
        r.LateFeeEnabled = 0;
    } else if (OptionGroupCharge1.value()) {
        r.LateFeeEnabled = -1;
        r.LateFeeAmount = storedNumberText(LateFeeAmountTxt.text());
        r.LateFeeEveryDays = storedNumberText(LateFeePeriodTxt.text());
        r.LateFeeDueDay = "";
        LateFeeAmount2Txt.setText("");
    } else if (OptionGroupCharge2.value()) {
        r.LateFeeEnabled = -1;
        r.LateFeeAmount = storedNumberText(LateFeeAmount2Txt.text());
        r.LateFeeDueDay = LateFeeDateCb.text();
        r.LateFeeEveryDays = "";
        LateFeeAmountTxt.setText("");
        LateFeePeriodTxt.setText("");
    } else {
        r.LateFeeEnabled = 0;
    }
    r.CommencingRent = storedNumberText(txtCommenceRental.text());
    if (!w_.writeProperty(n, r, "CmdSave2_Click")) return false;
    record_ = r;
    w_.step("CmdSave2_Click", [&] {
        if (showsTenantComments_) saveTenantComments(w_.session.store, commentsTenant_, txtRentalComments.text());
        else saveRentalComments(w_.session.store, trimmed(r.PropertyName), txtRentalComments.text());
    });
    return true;
}

void RentalTab::showTenantComments() {
    commentsTenant_ = trimmed(w_.details.txtTenCode_Tab1.text());
    w_.step("ShowTenantComments", [&] {
        txtRentalComments.setText(showComments(w_.session.store, TenantCommentsFile, commentsTenant_));
    });
    showsTenantComments_ = true;
    cmdDate.setVisible(true);
}

void RentalTab::cancel() {
    fill();
    w_.enableAllTabs();
}

std::vector<std::function<bool()>> RentalTab::comparisons() const {
    auto differs = [](const std::string& field, const std::string& box) { return trimmed(field) != trimmed(box); };
    auto amountDiffers = [](const std::string& field, const std::string& box) {
        return viaMask(boxValue(field), "####.00") != viaMask(boxValue(box), "####.00");
    };
    return {
        [=, this] { return differs(record_.LeaseStart, txtSTART.text()); },
        [=, this] { return differs(record_.LeaseEnd, txtEND.text()); },
        [=, this] { return differs(record_.ReviewDate, txtREVIEW.text()); },
        [=, this] { return differs(record_.PaymentDue, txtDueDate.text()); },
        [=, this] { return amountDiffers(record_.CommencingRent, txtCommenceRental.text()); },
        [this] { return (ChkLateFee.value() == 1) != (record_.LateFeeEnabled != 0); },
        // The late fee's boxes, one question each: the amount (or the switch when no option
        // is chosen), then the period or the day.
        [=, this] {
            if (ChkLateFee.value() != 1) return record_.LateFeeEnabled == -1;
            if (OptionGroupCharge1.value()) return amountDiffers(record_.LateFeeAmount, LateFeeAmountTxt.text());
            if (OptionGroupCharge2.value()) return amountDiffers(record_.LateFeeAmount, LateFeeAmount2Txt.text());
            return record_.LateFeeEnabled != -1;
        },
        [=, this] {
            if (ChkLateFee.value() != 1) return false;
            if (OptionGroupCharge1.value()) return differs(record_.LateFeeEveryDays, LateFeePeriodTxt.text());
            if (OptionGroupCharge2.value()) return differs(record_.LateFeeDueDay, LateFeeDateCb.text());
            return false;
        },
    };
}

int RentalTab::differences() const {
    int n = 0;
    for (const auto& c : comparisons()) n += c() ? 1 : 0;
    return n;
}

void RentalTab::checkChanges() {
    if (w_.session.properties.count == 0) return;
    const auto checks = comparisons();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (checks[i]() && w_.askSaveChanges(PropertyEditFrm::TabRental)) return;
        if (i == 0 && w_.lastSaveAnswerWasNo()) return;
    }
}

void RentalTab::changeMessage() {
    if (w_.refused(guard::deniesC(w_.session.password))) return;
    save();
    w_.openPropertyMessage();
}

}  // namespace kestrane
