/*
 * Drives the charges tab. The constructor binds six description slots, and the amount and tax
 * percentage of six rows, to the property record. fill reads the shown property into record_ and
 * the boxes. save reads the record afresh, stores the bound boxes into it, writes it, adds any new
 * one-time description to descriptions.dat and fills again. Row totals are worked from the record,
 * column totals from the box texts, and record_ is what checkChanges compares the boxes with.
 */
#include "property/ChargesTab.h"

#include <algorithm>

#include "core/money/Charges.h"
#include "core/text/NumberEntry.h"
#include "core/text/Numbers.h"
#include "property/ChargeDescriptions.h"
#include "core/text/NumberCheck.h"

namespace kestrane {

namespace {
constexpr const char* kNoData = "No Data to process";
constexpr std::string_view kFill = "FillTab2";
constexpr std::string_view kSave = "cmdSAVE3_Click";

std::string money(double value) { return formatNumber(value, "####.00"); }
}  // namespace

ChargesTab::ChargesTab(Window& window, PropertyTabHost& host) : form(window), w_(window), host_(host) {
    // The change check asks in this order: the descriptions, the amounts, the percentages.
    for (std::size_t slot = 1; slot <= 6; ++slot) {
        // Slots run from 1 to 6. Slots 1 to 3 go to the permanent text boxes and slots 4 to 6 to
        // the one-time combo boxes, so slot 4 binds oneTime_[0].
        auto shown = [slot](const PropertyRecord& r) { return trimmed(r.ChargeDesc[slot]); };
        auto store = [slot](PropertyRecord& r, const std::string& t) { r.ChargeDesc[slot] = t; };
        auto differs = [slot](const PropertyRecord& r, const std::string& t) { return t != trimmed(r.ChargeDesc[slot]); };
        if (slot <= 3) bindings_.box(*permanent_[slot - 1], shown, store, differs);
        else bindings_.box(*oneTime_[slot - 4], shown, store, differs);
        // This names the binding just added, so slot 4 is reported as "Description of charge 4".
        bindings_.named("Description of charge " + std::to_string(slot));
    }
    // One loop body serves both columns through a member pointer, and boxes picks amounts_ or
    // percents_ to match it.
    for (auto PropertyRecord::*column : {&PropertyRecord::ChargeAmount, &PropertyRecord::ChargeTaxPct}) {
        const auto& boxes = column == &PropertyRecord::ChargeAmount ? amounts_ : percents_;
        for (std::size_t row = 0; row < Rows; ++row) {
            // The record's arrays are indexed from 1, so row 0 binds to slot 1.
            const std::size_t slot = row + 1;
            // The stored value goes through boxValue and then toSingle. A box counts as changed
            // only when its text differs from singleText of the stored value, so retyping the same
            // shown number is no change.
            bindings_.box(
                *boxes[row], [column, slot](const PropertyRecord& r) { return singleText((r.*column)[slot]); },
                [column, slot](PropertyRecord& r, const std::string& t) { (r.*column)[slot] = toSingle(boxValue(t)); },
                [column, slot](const PropertyRecord& r, const std::string& t) { return t != singleText((r.*column)[slot]); });
        }
    }
    permanentLabel.setCaption("Permanent Charges");
    oneTimeLabel.setCaption("One Time Charges");
    amountLabel.setCaption("Amount");
    taxLabel.setCaption("Tax %");
    totalLabel.setCaption("Total");
    totalsLabel.setCaption("Totals ");
    tenantLabel.setCaption("Tenant:");
    for (forms::TextBox* box : permanent_) box->setMaxLength(30);
    for (forms::TextBox* box : percents_) box->setMaxLength(5);
    for (const auto* column : {&amounts_, &percents_})
        for (forms::TextBox* box : *column) selectAllOnFocus(*box);
    // The row and column totals are worked out by the tab, so they are locked against typing.
    for (forms::TextBox* box : totals_) box->setLocked(true);
    for (forms::TextBox* box : {&amountsTotal, &taxTotal, &grandTotal}) box->setLocked(true);
    hiddenCode.setVisible(false);
    saveButton.setCaption("&Save");
    cancelButton.setCaption("&Cancel");

    // enableAllTabs runs after save whether or not the record was written; a refused edit returns
    // before either.
    saveButton.onClick = [this] {
        if (host_.editingRefused()) return;
        save();
        host_.enableAllTabs();
    };
    cancelButton.onClick = [this] { cancel(); };
}

void ChargesTab::fill() {
    // The description lists are refilled first, even when there is no record to show.
    fillDescriptionLists();
    const auto& current = w_.session.properties;
    // When no property is current, the shown property is set to 0 and the boxes keep whatever they
    // held.
    if (current.current == 0) {
        host_.setShownProperty(PropertyTabHost::TabCharges, 0);
        w_.tell(kNoData);
        return;
    }
    if (current.count == 0) {
        // Nothing on file yet: there is no record to show or to save into.
        host_.setShownProperty(PropertyTabHost::TabCharges, 0);
        record_ = PropertyRecord{};
        clearBoxes();
        return;
    }
    // n is at least 1, so a negative current still reads record 1.
    const int n = std::max(current.current, 1);
    host_.setShownProperty(PropertyTabHost::TabCharges, n);
    record_ = host_.properties().read(n, kFill);
    showRecord();
}

void ChargesTab::fillDescriptionLists() {
    std::vector<std::string> lines;
    w_.step(kFill, [&] { lines = ChargeDescriptions(w_.session.store).load(); });
    // The lists offer descriptionCount lines, not every line of the file. With 5 lines and a count
    // of 3, each list gets the first 3. A count of 0 or less leaves the lists as they were.
    const auto count = static_cast<std::size_t>(std::max(descriptionCount, 0));
    if (count == 0) return;
    for (forms::ComboBox* box : oneTime_) {
        box->clear();
        for (std::size_t i = 0; i < count && i < lines.size(); ++i) box->addItem(ChargeDescriptions::shown(lines[i]));
        // The first entry is selected, so each one-time box shows a description rather than
        // staying blank.
        if (box->listCount() > 0) box->setListIndex(0);
    }
}

void ChargesTab::showRecord() {
    hiddenCode.setText(trimmed(record_.PropertyId));
    tenantName.setCaption(host_.properties().tenantName(record_.TenantCode));
    propertyName.setCaption(trimmed(record_.PropertyName));
    LandlordRecord landlord;
    w_.step(kFill, [&] { landlord = w_.readLandlord(); });
    moneySymbol.setCaption(trimmed(landlord.MoneySymbol));
    bindings_.fill(record_);
    for (std::size_t row = 0; row < Rows; ++row) {
        // Row totals come from the record's values, not the box texts. A zero total leaves its box
        // blank instead of showing ".00".
        const float total = chargeTotal(record_.ChargeAmount[row + 1], record_.ChargeTaxPct[row + 1]);
        totals_[row]->setText(total == 0 ? std::string() : money(singleValue(total)));
    }
    // showTotals reads back the boxes filled just above.
    showTotals();
}

void ChargesTab::clearBoxes() {
    hiddenCode.setText("");
    for (forms::Label* label : {&tenantName, &propertyName}) label->setCaption("");
    for (forms::TextBox* box : permanent_) box->setText("");
    for (forms::ComboBox* box : oneTime_) box->setText("");
    for (const auto* column : {&amounts_, &percents_, &totals_})
        for (forms::TextBox* box : *column) box->setText("");
    for (forms::TextBox* box : {&amountsTotal, &taxTotal, &grandTotal}) box->setText("");
}

void ChargesTab::showTotals() {
    std::vector<ChargeLine> lines;
    for (std::size_t row = 0; row < Rows; ++row)
        lines.push_back({boxValue(amounts_[row]->text()), boxValue(percents_[row]->text()), val(totals_[row]->text())});
    const ChargeColumns columns = chargeColumns(lines);
    amountsTotal.setText(money(columns.amounts));
    taxTotal.setText(money(columns.tax));
    grandTotal.setText(money(columns.totals));
}

bool ChargesTab::save() {
    if (w_.session.properties.current == 0) {
        w_.tell(kNoData);
        return false;
    }
    // n is the property this tab last showed, not the session's current one. fill sets it to 0
    // when there is no record, and then nothing is saved.
    const int n = host_.shownProperty(PropertyTabHost::TabCharges);
    if (n <= 0) return false;
    // The numbers are checked first and then the text of the bound boxes; the first refusal is
    // told and stops the save.
    if (boxesRefused() || w_.boxRefused(bindings_.textProblem())) return false;
    // The record is read afresh, so fields that belong to other tabs keep what the file holds and
    // only the bound fields are overwritten.
    auto fresh = host_.properties().readToChange(n, kSave);
    if (!fresh) return false;
    PropertyRecord r = *fresh;
    bindings_.save(r);
    const bool written = host_.properties().write(n, r, kSave);
    // New descriptions are added even when the write failed; fill then shows what the file holds.
    addNewDescriptions(kSave);
    fill();
    return written;
}

bool ChargesTab::boxesRefused() {
    std::vector<NumberCheck> checks;
    // Each row gives two checks in order, amount and then tax %. Row 0 gives "Amount of charge 1"
    // and then "Tax % of charge 1".
    for (std::size_t row = 0; row < Rows; ++row) {
        const std::string charge = "charge " + std::to_string(row + 1);
        checks.push_back({"Amount of " + charge, amounts_[row]->text()});
        checks.push_back({"Tax % of " + charge, percents_[row]->text()});
    }
    return w_.boxRefused(firstNumberProblem(checks));
}

void ChargesTab::addNewDescriptions(std::string_view routine) {
    const ChargeDescriptions file(w_.session.store);
    // Entries 1..N of the list. Reloading overwrites the entries the file has lines for and
    // keeps the others, so an entry whose append failed still goes into the rewrite.
    std::vector<std::string> entries(static_cast<std::size_t>(std::max(descriptionCount, 0)));
    // The file is reloaded for each box, so a line appended for an earlier box is among the
    // entries before the next box is compared.
    for (const forms::ComboBox* box : oneTime_) {
        w_.step(routine, [&] {
            const auto lines = file.load();
            std::copy_n(lines.begin(), std::min(lines.size(), entries.size()), entries.begin());
        });
        const std::string& text = box->text();
        // A text already among the entries, whether loaded or added for an earlier box, is neither
        // appended nor added again.
        if (std::find(entries.begin(), entries.end(), text) != entries.end()) continue;
        entries.push_back(text);
        w_.step(routine, [&] { file.append(text); });
    }
    // The rewrite sorts entries, which hold every new text whether or not its append succeeded.
    w_.changeStep(routine, "The charge descriptions were not put in order; descriptions.dat holds them as they were added.",
                  [&] { file.writeSorted(entries); });
    // The count grows by the number of texts added, so the next fill offers them in the lists.
    descriptionCount = static_cast<int>(entries.size());
}

void ChargesTab::cancel() {
    // Filling again from the file throws away what was typed on the tab.
    fill();
    host_.enableAllTabs();
}

void ChargesTab::checkChanges() {
    // With no record shown there is nothing to compare the boxes with.
    if (host_.shownProperty(PropertyTabHost::TabCharges) <= 0) return;
    host_.askForChanges(PropertyTabHost::TabCharges, bindings_.differing(record_), true);
}

}  // namespace kestrane
