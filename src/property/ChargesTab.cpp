#include "property/ChargesTab.h"

#include <algorithm>
#include <cmath>

#include "core/files/PropertyFile.h"
#include "core/text/NumberEntry.h"
#include "core/text/Numbers.h"
#include "property/ChargeDescriptions.h"
#include "property/NumberBoxes.h"
#include "property/PropertyEditFrm.h"

namespace kestrane {

namespace {
constexpr const char* kNoData = "No Data to process";
constexpr std::string_view kFill = "FillTab2";
constexpr std::string_view kSave = "cmdSAVE3_Click";

std::string money(double value) { return formatNumber(value, "####.00"); }

// A row's total with tax: whole cents not above the total plus half a cent, as a single. The
// cents are taken on the decimal value, so that binary noise (199.99999999999997 for 200)
// does not lose one.
float rowTotal(float amount, float taxPct) {
    const double a = singleValue(amount);
    const double t = a + a * singleValue(taxPct) / 100;
    return toSingle(std::floor(roundHalfAway((t + 0.005) * 100, 9)) / 100);
}
}  // namespace

ChargesTab::ChargesTab(PropertyEditFrm& w) : form(w), w_(w) {
    lblPermanentCharges.setCaption("Permanant Charges");
    lblOneTimeCharges.setCaption("One Time Charges");
    lblAmount.setCaption("Amount");
    lblTaxPct.setCaption("Tax %");
    lblTotal.setCaption("Total");
    lblTotals.setCaption("Totals ");
    for (forms::TextBox* box : permanent_) box->setMaxLength(30);
    for (forms::TextBox* box : percents_) box->setMaxLength(5);
    for (const auto* column : {&amounts_, &percents_})
        for (forms::TextBox* box : *column) selectAllOnFocus(*box);
    for (forms::TextBox* box : totals_) box->setLocked(true);
    for (forms::TextBox* box : {&txtGROSS_TOTAL, &txtTAX_TOTAL, &txtNET_TOTAL}) box->setLocked(true);
    cboPropertyId3.setVisible(false);
    cmdSAVE3.setCaption("&Save");
    Command5.setCaption("&Cancel");

    cmdSAVE3.onClick = [this] {
        if (w_.editingRefused()) return;
        save();
        w_.enableAllTabs();
    };
    Command5.onClick = [this] { cancel(); };
}

void ChargesTab::fill() {
    fillDescriptionLists();
    Session& s = w_.session;
    if (s.properties.current == 0) {
        w_.setShownProperty(PropertyEditFrm::TabCharges, 0);
        w_.tell(kNoData);
        return;
    }
    if (s.properties.count == 0) {
        // Nothing on file yet: there is no record to show or to save into.
        w_.setShownProperty(PropertyEditFrm::TabCharges, 0);
        record_ = PropertyRecord{};
        clearBoxes();
        return;
    }
    const int n = std::max(s.properties.current, 1);
    w_.setShownProperty(PropertyEditFrm::TabCharges, n);
    record_ = w_.readProperty(n, kFill);
    showRecord();
}

void ChargesTab::fillDescriptionLists() {
    std::vector<std::string> lines;
    w_.step(kFill, [&] { lines = ChargeDescriptions(w_.session.store).load(); });
    const auto count = static_cast<std::size_t>(std::max(w_.oneTimeDescriptionCount(), 0));
    if (count == 0) return;
    for (forms::ComboBox* box : oneTime_) {
        box->clear();
        for (std::size_t i = 0; i < count && i < lines.size(); ++i) box->addItem(ChargeDescriptions::shown(lines[i]));
        if (box->listCount() > 0) box->setListIndex(0);
    }
}

void ChargesTab::showRecord() {
    cboPropertyId3.setText(trimmed(record_.PropertyId));
    LblTenantName3.setCaption(trimmed(record_.TenantCode).empty() ? std::string() : w_.tenantName(record_.TenantCode));
    Label1_13.setCaption(trimmed(record_.PropertyName));
    LandlordRecord landlord;
    w_.step(kFill, [&] { landlord = w_.readLandlord(); });
    AmountSymbolLbl2.setCaption(trimmed(landlord.MoneySymbol));
    for (std::size_t i = 0; i < 3; ++i) {
        permanent_[i]->setText(trimmed(record_.ChargeDesc[i + 1]));
        oneTime_[i]->setText(trimmed(record_.ChargeDesc[i + 4]));
    }
    for (std::size_t row = 0; row < kRows; ++row) {
        const std::size_t slot = row + 1;
        amounts_[row]->setText(singleText(record_.ChargeAmount[slot]));
        percents_[row]->setText(singleText(record_.ChargeTaxPct[slot]));
        const float total = rowTotal(record_.ChargeAmount[slot], record_.ChargeTaxPct[slot]);
        totals_[row]->setText(total == 0 ? std::string() : money(singleValue(total)));
    }
    showTotals();
}

void ChargesTab::clearBoxes() {
    cboPropertyId3.setText("");
    for (forms::Label* label : {&LblTenantName3, &Label1_13}) label->setCaption("");
    for (forms::TextBox* box : permanent_) box->setText("");
    for (forms::ComboBox* box : oneTime_) box->setText("");
    for (const auto* column : {&amounts_, &percents_, &totals_})
        for (forms::TextBox* box : *column) box->setText("");
    for (forms::TextBox* box : {&txtGROSS_TOTAL, &txtTAX_TOTAL, &txtNET_TOTAL}) box->setText("");
}

void ChargesTab::showTotals() {
    double gross = 0, tax = 0, net = 0;
    for (std::size_t row = 0; row < kRows; ++row) {
        const double amount = boxValue(amounts_[row]->text());
        gross += amount;
        tax += amount * boxValue(percents_[row]->text()) / 100;
        net += val(totals_[row]->text());
    }
    txtGROSS_TOTAL.setText(money(gross));
    txtTAX_TOTAL.setText(money(tax));
    txtNET_TOTAL.setText(money(net));
}

bool ChargesTab::save() {
    if (w_.session.properties.current == 0) {
        w_.tell(kNoData);
        return false;
    }
    const int n = w_.shownProperty(PropertyEditFrm::TabCharges);
    if (n <= 0) return false;
    if (boxesRefused()) return false;
    auto fresh = w_.recordToChange(n, kSave);
    if (!fresh) return false;
    PropertyRecord r = *fresh;
    for (std::size_t i = 0; i < 3; ++i) {
        r.ChargeDesc[i + 1] = permanent_[i]->text();
        r.ChargeDesc[i + 4] = oneTime_[i]->text();
    }
    for (std::size_t row = 0; row < kRows; ++row) {
        r.ChargeAmount[row + 1] = toSingle(boxValue(amounts_[row]->text()));
        r.ChargeTaxPct[row + 1] = toSingle(boxValue(percents_[row]->text()));
    }
    const bool written = w_.writeProperty(n, r, kSave);
    addNewDescriptions(kSave);
    fill();
    return written;
}

bool ChargesTab::boxesRefused() {
    for (std::size_t row = 0; row < kRows; ++row) {
        const std::string charge = "charge " + std::to_string(row + 1);
        for (const auto& [box, name] : {std::pair{amounts_[row], "Amount of " + charge}, std::pair{percents_[row], "Tax % of " + charge}}) {
            if (const auto problem = numberProblem(name, box->text(), NumberRule{})) {
                w_.tell(*problem, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
                return true;
            }
        }
    }
    return false;
}

void ChargesTab::addNewDescriptions(std::string_view routine) {
    const ChargeDescriptions file(w_.session.store);
    // Entries 1..N of the list. Reloading overwrites the entries the file has lines for and
    // keeps the others, so an entry whose append failed still goes into the rewrite.
    std::vector<std::string> entries(static_cast<std::size_t>(std::max(w_.oneTimeDescriptionCount(), 0)));
    for (const forms::ComboBox* box : oneTime_) {
        w_.step(routine, [&] {
            const auto lines = file.load();
            std::copy_n(lines.begin(), std::min(lines.size(), entries.size()), entries.begin());
        });
        const std::string& text = box->text();
        if (std::find(entries.begin(), entries.end(), text) != entries.end()) continue;
        entries.push_back(text);
        w_.step(routine, [&] { file.append(text); });
    }
    w_.step(routine, [&] { file.writeSorted(entries); });
    w_.setOneTimeDescriptionCount(static_cast<int>(entries.size()));
}

void ChargesTab::cancel() {
    fill();
    w_.enableAllTabs();
}

std::array<bool, ChargesTab::kCompared> ChargesTab::differing() const {
    std::array<bool, kCompared> out{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < 3; ++i) out[at++] = permanent_[i]->text() != trimmed(record_.ChargeDesc[i + 1]);
    for (std::size_t i = 0; i < 3; ++i) out[at++] = oneTime_[i]->text() != trimmed(record_.ChargeDesc[i + 4]);
    for (std::size_t row = 0; row < kRows; ++row)
        out[at++] = amounts_[row]->text() != singleText(record_.ChargeAmount[row + 1]);
    for (std::size_t row = 0; row < kRows; ++row)
        out[at++] = percents_[row]->text() != singleText(record_.ChargeTaxPct[row + 1]);
    return out;
}

int ChargesTab::differences() const {
    const auto d = differing();
    return static_cast<int>(std::count(d.begin(), d.end(), true));
}

void ChargesTab::checkChanges() {
    if (w_.shownProperty(PropertyEditFrm::TabCharges) <= 0) return;
    const auto d = differing();
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (d[i] && w_.askSaveChanges(PropertyEditFrm::TabCharges)) return;
        if (i == 0 && w_.lastSaveAnswerWasNo()) return;
    }
}

}  // namespace kestrane
