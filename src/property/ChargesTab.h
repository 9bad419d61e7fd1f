#pragma once
// Tab 2 of the main window: the property's three permanent and three one-time charges with
// their tax and totals, and the list of one-time charge descriptions.
#include <array>
#include <string>
#include <string_view>

#include "app/FieldBindings.h"
#include "app/Window.h"
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"
#include "property/PropertyTabHost.h"

namespace kestrane {

class ChargesTab {
public:
    static constexpr std::size_t Rows = 6;

    ChargesTab(Window& window, PropertyTabHost& host);

    forms::Form& form;
    forms::Label permanentLabel{form, "lblPermanentCharges"};
    forms::Label oneTimeLabel{form, "lblOneTimeCharges"};
    forms::Label amountLabel{form, "lblAmount"};
    forms::Label taxLabel{form, "lblTaxPct"};
    forms::Label totalLabel{form, "lblTotal"};
    forms::Label totalsLabel{form, "lblTotals"};
    forms::TextBox permanent1{form, "txtPERM_CHARGES1"};
    forms::TextBox permanent2{form, "txtPERM_CHARGES2"};
    forms::TextBox permanent3{form, "txtPERM_CHARGES3"};
    forms::ComboBox oneTime1{form, "OneTimeChargeCbox1"};
    forms::ComboBox oneTime2{form, "OneTimeChargeCbox2"};
    forms::ComboBox oneTime3{form, "OneTimeChargeCbox3"};
    forms::TextBox amount1{form, "txtCHARGES1"};
    forms::TextBox amount2{form, "txtCHARGES2"};
    forms::TextBox amount3{form, "txtCHARGES3"};
    forms::TextBox amount4{form, "txtCHARGES4"};
    forms::TextBox amount5{form, "txtCHARGES5"};
    forms::TextBox amount6{form, "txtCHARGES6"};
    forms::TextBox taxPercent1{form, "txtPERCENT1"};
    forms::TextBox taxPercent2{form, "txtPERCENT2"};
    forms::TextBox taxPercent3{form, "txtPERCENT3"};
    forms::TextBox taxPercent4{form, "txtPERCENT4"};
    forms::TextBox taxPercent5{form, "txtPERCENT5"};
    forms::TextBox taxPercent6{form, "txtPERCENT6"};
    forms::TextBox total1{form, "txtTOTAL1"};
    forms::TextBox total2{form, "txtTOTAL2"};
    forms::TextBox total3{form, "txtTOTAL3"};
    forms::TextBox total4{form, "txtTOTAL4"};
    forms::TextBox total5{form, "txtTOTAL5"};
    forms::TextBox total6{form, "txtTOTAL6"};
    forms::TextBox amountsTotal{form, "txtGROSS_TOTAL"};
    forms::TextBox taxTotal{form, "txtTAX_TOTAL"};
    forms::TextBox grandTotal{form, "txtNET_TOTAL"};
    forms::Label moneySymbol{form, "AmountSymbolLbl2"};
    forms::Label propertyName{form, "Label1", 13};
    forms::Label tenantLabel{form, "lblChargesTenant"};
    forms::Label tenantName{form, "LblTenantName3"};
    forms::ComboBox hiddenCode{form, "cboPropertyId3"};
    forms::CommandButton saveButton{form, "cmdSAVE3"};
    forms::CommandButton cancelButton{form, "Command5"};

    // How many lines of descriptions.dat the one-time lists offer; set when the main window
    // loads and grown by the saves that add a description.
    int descriptionCount = 0;

    void fill();
    // Returns whether the record was written.
    bool save();
    void cancel();
    int differences() const { return bindings_.differences(record_); }
    // Asks "Save Changes ?" for each box that differs from the record, until a Yes saves.
    void checkChanges();

private:
    void fillDescriptionLists();
    void showRecord();
    void clearBoxes();
    void showTotals();
    // Checks the amount and percentage boxes; tells the person and returns true when one is
    // refused.
    bool boxesRefused();
    void addNewDescriptions(std::string_view routine);

    Window& w_;
    PropertyTabHost& host_;
    FieldBindings<PropertyRecord> bindings_;
    PropertyRecord record_;
    const std::array<forms::TextBox*, 3> permanent_{&permanent1, &permanent2, &permanent3};
    const std::array<forms::ComboBox*, 3> oneTime_{&oneTime1, &oneTime2, &oneTime3};
    const std::array<forms::TextBox*, Rows> amounts_{&amount1, &amount2, &amount3, &amount4, &amount5, &amount6};
    const std::array<forms::TextBox*, Rows> percents_{&taxPercent1, &taxPercent2, &taxPercent3,
                                                      &taxPercent4, &taxPercent5, &taxPercent6};
    const std::array<forms::TextBox*, Rows> totals_{&total1, &total2, &total3, &total4, &total5, &total6};
};

}  // namespace kestrane
