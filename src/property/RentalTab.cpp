/*
 * Runs the rental tab of the main window. The constructor binds the lease, payment, rent, late-fee
 * and message boxes to PropertyRecord fields through FieldBindings, and sets captions and
 * handlers. fill reads the shown property into record_, which is then the baseline for the change
 * check. save checks the boxes, reads the record afresh, lays the boxes and late-fee rule over it
 * and writes it, then saves the comments separately. The host tells which property the tab shows
 * and whether editing is refused. filling_ keeps the late-fee tick's handler quiet while code sets
 * the tick.
 */
#include "property/RentalTab.h"

#include "admin/Guard.h"
#include "core/records/FieldWidth.h"
#include "core/text/NumberEntry.h"
#include "core/text/Numbers.h"
#include "property/Comments.h"
#include "core/text/NumberCheck.h"

namespace kestrane {

namespace {
// Used to tell whether a late-fee amount is above zero.
bool positive(const std::string& text) { return boxValue(text) > 0; }
std::string formatted(const std::string& amountText, const char* mask) {
    // A blank box stays blank rather than being shown as a formatted zero.
    return trimmed(amountText).empty() ? std::string() : formatNumber(boxValue(amountText), mask);
}
bool amountDiffers(const std::string& field, const std::string& box) {
    // Both sides go through the same two-decimal mask, so "12.5" and "12.50" are equal and only a
    // change visible in cents counts as a difference.
    return viaMask(boxValue(field), "####.00") != viaMask(boxValue(box), "####.00");
}
bool textDiffers(const std::string& field, const std::string& box) { return trimmed(field) != trimmed(box); }
}  // namespace

RentalTab::RentalTab(Window& window, PropertyTabHost& host) : form(window), w_(window), host_(host) {
    // The change check asks in this order; the late fee's boxes one question each: the tick,
    // the amount (or the switch when no rule is chosen), then the period or the day.
    bindings_.text(leaseStart, &PropertyRecord::LeaseStart).named(leaseStartLabel)
        .text(leaseEnd, &PropertyRecord::LeaseEnd).named(leaseEndLabel)
        .text(reviewDate, &PropertyRecord::ReviewDate).named(reviewLabel)
        .text(paymentDue, &PropertyRecord::PaymentDue, 17).named(paymentDueLabel)
        .box(
            commencingRent, [](const PropertyRecord& r) { return formatted(r.CommencingRent, "#####.00"); },
            [](PropertyRecord& r, const std::string& t) { r.CommencingRent = storedNumberText(t); },
            [](const PropertyRecord& r, const std::string& t) { return amountDiffers(r.CommencingRent, t); })
        .named(rentLabel)
        .compare([this](const PropertyRecord& r) { return (lateFeeWanted.value() == 1) != (r.LateFeeEnabled != 0); })
        .compare([this](const PropertyRecord& r) {
            // Unticked: differs only when the record stores -1, the value saveLateFee writes when
            // a rule is chosen; ticked with no rule, differs unless the record stores -1.
            if (lateFeeWanted.value() != 1) return r.LateFeeEnabled == -1;
            if (periodicRule.value()) return amountDiffers(r.LateFeeAmount, periodicAmount.text());
            if (dueDayRule.value()) return amountDiffers(r.LateFeeAmount, dueDayAmount.text());
            return r.LateFeeEnabled != -1;
        })
        .compare([this](const PropertyRecord& r) {
            // Unticked, or with no rule chosen, the period or day is never asked about.
            if (lateFeeWanted.value() != 1) return false;
            if (periodicRule.value()) return textDiffers(r.LateFeeEveryDays, periodicDays.text());
            if (dueDayRule.value()) return textDiffers(r.LateFeeDueDay, dueDay.text());
            return false;
        })
        .box(
            propertyMessage, [](const PropertyRecord& r) { return trimmed(r.PropertyMessage); },
            [](PropertyRecord& r, const std::string& t) { r.PropertyMessage = t; }, nullptr)
        .named(propertyMessageLabel);
    // Maximum lengths come from the record's field widths, so a box cannot take more characters
    // than its field holds.
    commencingRent.setMaxLength(static_cast<int>(fieldWidth(&PropertyRecord::CommencingRent)));
    for (forms::TextBox* box : {&periodicAmount, &dueDayAmount})
        box->setMaxLength(static_cast<int>(fieldWidth(&PropertyRecord::LateFeeAmount)));
    periodicDays.setMaxLength(static_cast<int>(fieldWidth(&PropertyRecord::LateFeeEveryDays)));

    leaseStartLabel.setCaption("Lease &Start Date");
    leaseEndLabel.setCaption("Lease E&nd Date");
    reviewLabel.setCaption("&Review Date");
    paymentDueLabel.setCaption("&Payment Due by");
    rentLabel.setCaption("Co&mmencing Rental");
    commentsLabel.setCaption("C&omments");
    tenantLabel.setCaption("Tenant:");
    currencyLabel.setCaption("Amounts in");
    paymentDue.setToolTip("This entry will appear on Bill against \"Payment Due\"");
    commencingRent.setToolTip("Enter the Rent at Start of Occupancy.");
    rentNote.setCaption("Kept for the record: bills charge the permanent charges of the \"Charges\" tab.");
    propertyMessage.setEnabled(false);
    propertyMessage.setMultiLine(true);
    propertyMessageLabel.setCaption("Special Message to be printed on this Tenants Next Bill.");
    propertyMessage.setToolTip("The message is written with \"Change/Write Message\".");
    comments.setMultiLine(true);
    insertDate.setCaption("Insert Date");
    insertDate.setVisible(false);
    lateFeeFrame.setCaption("Late Fee");
    lateFeeWanted.setCaption("I want a Late Fee to Apply.");
    lateFeeWanted.setToolTip("Tick Box if you want a late fee to apply to this property.");
    periodicRule.setCaption("Charge  $");
    dueDayRule.setCaption("Charge  $");
    periodicRule.setContainer(&lateFeeFrame);
    dueDayRule.setContainer(&lateFeeFrame);
    periodicAmount.setToolTip("Amount per period.");
    periodicDays.setToolTip("Number of late days used to calculate late fee.");
    everyLabel.setCaption("Every");
    daysLateLabel.setCaption("Days Late");
    notPaidByLabel.setCaption("if not paid by");
    ofTheMonthLabel.setCaption("of the month.");
    dueDay.setStyle(forms::ComboStyle::DropDownList);
    saveButton.setCaption("Save");
    cancelButton.setCaption("&Cancel");
    changeMessageButton.setCaption("Change/Write Message");
    moreButton.setCaption("More.......");
    for (forms::TextBox* box : {&commencingRent, &periodicAmount, &periodicDays, &dueDayAmount}) selectAllOnFocus(*box);

    lateFeeWanted.onClick = [this] { lateFeeClicked(); };
    periodicRule.onClick = [this] { chooseRule(1); };
    dueDayRule.onClick = [this] { chooseRule(2); };
    saveButton.onClick = [this] {
        // A refused edit skips the save; otherwise enableAllTabs runs after the save whether or
        // not it succeeded.
        if (host_.editingRefused()) return;
        save();
        host_.enableAllTabs();
    };
    cancelButton.onClick = [this] { cancel(); };
    changeMessageButton.onClick = [this] { changeMessage(); };
    moreButton.onClick = [this] { host_.openPropertyInfo(); };
    insertDate.onClick = [this] {
        std::string text = comments.text();
        // A line break is added only when the text does not already end with one, so "note"
        // becomes "note\r\n" followed by today's date and a space.
        if (!text.empty() && text.back() != '\n') text += "\r\n";
        comments.setText(text + w_.session.todayText() + " ");
    };
}

std::string RentalTab::dayText(int day) {
    // Worked: 22 has last digit 2 and lies outside 11 to 13, giving "22nd."; 12 lies inside, so it
    // keeps "th." and gives "12th."; 31 gives "31st.".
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
    const auto& current = w_.session.properties;
    // Switching off a late fee that has no amount is a write like any other: not while
    // editing is protected, and only into a property on file.
    if (current.current >= 1 && current.current <= current.count && !host_.adding() && !host_.editingProtected()) {
        // Only a fee still enabled while its amount is not above zero gets written, so entering
        // the tab usually writes nothing.
        PropertyRecord r = host_.properties().read(current.current, "SSTab1_Click");
        if (!positive(r.LateFeeAmount) && r.LateFeeEnabled != 0) {
            r.LateFeeEnabled = 0;
            host_.properties().write(current.current, r, "SSTab1_Click");
        }
    }
    dueDay.clear();
    for (int day = 1; day <= 31; ++day) dueDay.addItem(dayText(day));
    // Index 9 is the tenth item, "10th.", chosen until something picks another day.
    dueDay.setListIndex(9);
}

void RentalTab::fill() {
    const auto& current = w_.session.properties;
    if (current.count == 0) {
        // No property: nothing to show or to save into.
        host_.setShownProperty(PropertyTabHost::TabRental, 0);
        record_ = PropertyRecord{};
        bindings_.fill(record_);
        comments.setText("");
        return;
    }
    // A current of 0 or less falls back to the first property.
    const int n = std::max(current.current, 1);
    host_.setShownProperty(PropertyTabHost::TabRental, n);
    lateFeeFrame.setVisible(true);
    record_ = host_.properties().read(n, "FillTab1");
    propertyName.setCaption(trimmed(record_.PropertyName));
    tenantName.setCaption(host_.properties().tenantName(record_.TenantCode));
    LandlordRecord landlord;
    w_.step("FillTab1", [&] { landlord = w_.readLandlord(); });
    rentSymbol.setCaption(trimmed(landlord.MoneySymbol));
    amountSymbol.setCaption(trimmed(landlord.MoneySymbol));
    periodicRule.setCaption("Charge  " + trimmed(landlord.MoneySymbol));
    dueDayRule.setCaption("Charge  " + trimmed(landlord.MoneySymbol));
    bindings_.fill(record_);
    w_.step("FillTab1", [&] {
        comments.setText(showComments(w_.session.store, RentalCommentsFile, trimmed(record_.PropertyName)));
    });
    insertDate.setVisible(false);
    // Every fill returns the comment box to the rental comments and hides Insert Date, undoing
    // showTenantComments.
    showsTenantComments_ = false;
    showLateFee();
}

void RentalTab::showLateFee() {
    // Raising filling_ stops lateFeeClicked from treating the value set below as a click by the
    // person.
    filling_ = true;
    lateFeeWanted.setValue(record_.LateFeeEnabled != 0 ? 1 : 0);
    // A blank every-days field selects the due-day rule; any other value selects the periodic
    // rule. A stored day not found in the list leaves the current choice.
    if (isBlank(record_.LateFeeEveryDays)) {
        dueDayRule.setValue(true);
        dueDayAmount.setText(formatted(record_.LateFeeAmount, "##.00"));
        const int day = dueDay.findItem(trimmed(record_.LateFeeDueDay));
        if (day >= 0) dueDay.setListIndex(day);
        periodicAmount.setText("");
        periodicDays.setText("");
    } else {
        periodicRule.setValue(true);
        periodicAmount.setText(formatted(record_.LateFeeAmount, "##.00"));
        periodicDays.setText(trimmed(record_.LateFeeEveryDays));
        dueDayAmount.setText("");
    }
    filling_ = false;
    // The late-fee lines follow the record's enabled flag, not the tick box.
    showLateFeeLines(record_.LateFeeEnabled != 0);
}

void RentalTab::showLateFeeLines(bool shown) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&periodicRule, &periodicAmount, &everyLabel, &periodicDays,
                                                                    &daysLateLabel, &dueDayRule, &dueDayAmount, &notPaidByLabel,
                                                                    &dueDay, &ofTheMonthLabel})
        c->setVisible(shown);
    if (!shown) return;
    // Each rule's boxes are enabled only while that rule's option is chosen.
    periodicAmount.setEnabled(periodicRule.value());
    periodicDays.setEnabled(periodicRule.value());
    dueDayAmount.setEnabled(dueDayRule.value());
    dueDay.setEnabled(dueDayRule.value());
}

void RentalTab::chooseRule(int rule) {
    // Choosing one rule empties the other rule's boxes, so a save cannot mix the two; choosing
    // rule 1 also leaves the day list with no choice.
    if (rule == 1) {
        dueDayAmount.setText("");
        dueDay.setListIndex(-1);
    } else {
        periodicAmount.setText("");
        periodicDays.setText("");
    }
    showLateFeeLines(lateFeeWanted.value() == 1);
}

void RentalTab::lateFeeClicked() {
    if (filling_) return;
    const bool ticked = lateFeeWanted.value() == 1;
    const int n = host_.shownProperty(PropertyTabHost::TabRental);
    if (!ticked && n > 0 && host_.editingRefused()) {
        // The untick writes the record; refused, the box stays ticked.
        filling_ = true;
        lateFeeWanted.setValue(1);
        filling_ = false;
        return;
    }
    if (record_.LateFeeEnabled != 0) record_.LateFeeApplies = "yes";
    showLateFeeLines(ticked);
    if (ticked) return;
    // Unticking empties every late-fee box and the day choice in the window only; the amounts on
    // file are not touched here.
    for (forms::TextBox* box : {&periodicAmount, &periodicDays, &dueDayAmount}) box->setText("");
    dueDay.setListIndex(-1);
    if (n <= 0) return;
    // The record is read afresh: what other windows saved since the tab was filled stays.
    auto fresh = host_.properties().readToChange(n, lateFeeWanted.routine("Click"));
    if (!fresh) return;
    // Only LateFeeApplies is copied into the fresh record, and record_ takes it back only when the
    // write succeeds.
    fresh->LateFeeApplies = record_.LateFeeApplies;
    if (host_.properties().write(n, *fresh, lateFeeWanted.routine("Click"))) record_.LateFeeApplies = fresh->LateFeeApplies;
}

bool RentalTab::boxesRefused() {
    using Kind = NumberRule::Kind;
    // Commencing rental is always checked; the amount and day boxes are checked only for the rule
    // in use.
    const bool periodic = lateFeeWanted.value() == 1 && periodicRule.value();
    const bool dueDayFee = lateFeeWanted.value() == 1 && dueDayRule.value();
    std::vector<NumberCheck> checks = {
        {"Commencing Rental", commencingRent.text(), {Kind::Amount, fieldWidth(&PropertyRecord::CommencingRent), false}}};
    if (periodic) {
        checks.push_back({"Late Fee amount per period", periodicAmount.text(),
                          {Kind::Amount, fieldWidth(&PropertyRecord::LateFeeAmount), true}});
        checks.push_back({"Days Late", periodicDays.text(), {Kind::Days, fieldWidth(&PropertyRecord::LateFeeEveryDays), true}});
    }
    if (dueDayFee)
        checks.push_back({"Late Fee amount", dueDayAmount.text(), {Kind::Amount, fieldWidth(&PropertyRecord::LateFeeAmount), true}});
    return w_.boxRefused(firstNumberProblem(checks));
}

void RentalTab::saveLateFee(PropertyRecord& r) {
    const bool ticked = lateFeeWanted.value() == 1;
    // Unticked keeps the stored amount and period and only sets the flag to 0. A chosen rule
    // stores -1 and blanks the other rule's fields in both the record and the window.
    r.LateFeeApplies = ticked ? "yes" : "no";
    if (!ticked) {
        r.LateFeeEnabled = 0;
    } else if (periodicRule.value()) {
        r.LateFeeEnabled = -1;
        r.LateFeeAmount = storedNumberText(periodicAmount.text());
        r.LateFeeEveryDays = storedNumberText(periodicDays.text());
        r.LateFeeDueDay = "";
        dueDayAmount.setText("");
    } else if (dueDayRule.value()) {
        r.LateFeeEnabled = -1;
        r.LateFeeAmount = storedNumberText(dueDayAmount.text());
        r.LateFeeDueDay = dueDay.text();
        r.LateFeeEveryDays = "";
        periodicAmount.setText("");
        periodicDays.setText("");
    } else {
        r.LateFeeEnabled = 0;
    }
}

bool RentalTab::save() {
    const int n = host_.shownProperty(PropertyTabHost::TabRental);
    // 0 means the tab shows no property, so there is nothing to write into.
    if (n <= 0) return false;
    if (w_.boxRefused(bindings_.textProblem()) ||
        w_.boxRefused(textProblem(commentsLabel.boxName(), comments.text(), TextLines::Several)))
        return false;
    if (boxesRefused()) return false;
    // The rent change is judged against record_, what the tab showed, not against the fresh read.
    const bool rentTyped = amountDiffers(record_.CommencingRent, commencingRent.text());
    // Reading afresh keeps fields that other windows changed since the fill; only the bound boxes
    // and the late fee are laid over them.
    auto fresh = host_.properties().readToChange(n, saveButton.routine("Click"));
    if (!fresh) return false;
    PropertyRecord r = *fresh;
    bindings_.save(r);
    saveLateFee(r);
    // The offer comes only when the rent was changed, and before the write, so an accepted charge
    // is written in the same write.
    const bool rentCharged = rentTyped && offerRentAsCharge(r);
    if (!host_.properties().write(n, r, saveButton.routine("Click"))) return false;
    record_ = r;
    // Other tabs show the charges, so after the rent becomes a charge every tab is refilled from
    // the saved record.
    if (rentCharged) host_.showPropertyOnAllTabs(n);
    // Comments live in their own file and are saved after the record; if that step fails, the
    // record stays written and save still returns true.
    w_.changeStep(saveButton.routine("Click"), "The comments were not saved; their file is as it was.", [&] {
        // After showTenantComments the box holds the tenant's comments, so they go back to the
        // tenant's file instead of the rental comments.
        if (showsTenantComments_) saveTenantComments(w_.session.store, commentsTenant_, comments.text());
        else saveRentalComments(w_.session.store, trimmed(r.PropertyName), comments.text());
    });
    return true;
}

bool RentalTab::offerRentAsCharge(PropertyRecord& r) {
    const double rent = val(r.CommencingRent);
    // A rent of 0 or less is never offered.
    if (rent <= 0) return false;
    // Any permanent slot from 1 below FirstOneTimeSlot that holds an amount or a description means
    // the property already has charges, and no offer is made.
    for (int slot = 1; slot < PropertyRecord::FirstOneTimeSlot; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (r.ChargeAmount[i] != 0 || !trimmed(r.ChargeDesc[i]).empty()) return false;
    }
    // Worked: a symbol "$" and a rent of 850 give "$850.00" in the question.
    const std::string amount = trimmed(rentSymbol.caption()) + formatNumber(rent, "#0.00");
    if (w_.tell("Bills charge the permanent charges of the \"Charges\" tab, and this property has none: the commencing "
                "rental is kept for the record only. Add " + amount + " as its first permanent charge \"Rent\"?",
                forms::MsgButtons::YesNo, forms::MsgIcon::Question) != forms::MsgAnswer::Yes)
        return false;
    // The loop above has shown slot 1 empty; the new charge gets a tax rate of 0.
    r.ChargeDesc[1] = "Rent";
    r.ChargeAmount[1] = toSingle(rent);
    r.ChargeTaxPct[1] = 0;
    return true;
}

void RentalTab::clearForNewProperty() {
    comments.setText("");
    commencingRent.setText("");
}

void RentalTab::showTenantComments(const std::string& tenantCode) {
    commentsTenant_ = trimmed(tenantCode);
    w_.step("ShowTenantComments", [&] {
        comments.setText(showComments(w_.session.store, TenantCommentsFile, commentsTenant_));
    });
    showsTenantComments_ = true;
    insertDate.setVisible(true);
}

void RentalTab::cancel() {
    // Cancel discards the typed boxes by refilling them from the file, which also rereads record_.
    fill();
    host_.enableAllTabs();
}

void RentalTab::checkChanges() {
    // With no property there is no baseline to compare against; true makes a No already given end
    // the questions after the first box.
    if (w_.session.properties.count == 0) return;
    host_.askForChanges(PropertyTabHost::TabRental, bindings_.differing(record_), true);
}

void RentalTab::changeMessage() {
    // The password guard runs before the save; the message window opens afterwards whether or not
    // the save succeeded.
    if (w_.refused(guard::refusedWhilePasswordsOn(w_.session.password))) return;
    save();
    host_.openPropertyMessage();
}

}  // namespace kestrane
