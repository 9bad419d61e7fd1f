#pragma once
// Tab 2 of the main window: the property's three permanent and three one-time charges with
// their tax and totals, and the list of one-time charge descriptions.
#include <array>
#include <string>
#include <string_view>

#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class ChargesTab {
public:
    explicit ChargesTab(PropertyEditFrm& w);

    forms::Form& form;
    forms::Label lblPermanentCharges{form, "lblPermanentCharges"};
    forms::Label lblOneTimeCharges{form, "lblOneTimeCharges"};
    forms::Label lblAmount{form, "lblAmount"};
    forms::Label lblTaxPct{form, "lblTaxPct"};
    forms::Label lblTotal{form, "lblTotal"};
    forms::Label lblTotals{form, "lblTotals"};
    forms::TextBox txtPERM_CHARGES1{form, "txtPERM_CHARGES1"};
    forms::TextBox txtPERM_CHARGES2{form, "txtPERM_CHARGES2"};
    forms::TextBox txtPERM_CHARGES3{form, "txtPERM_CHARGES3"};
    forms::ComboBox OneTimeChargeCbox1{form, "OneTimeChargeCbox1"};
    forms::ComboBox OneTimeChargeCbox2{form, "OneTimeChargeCbox2"};
    forms::ComboBox OneTimeChargeCbox3{form, "OneTimeChargeCbox3"};
    forms::TextBox txtCHARGES1{form, "txtCHARGES1"};
    forms::TextBox txtCHARGES2{form, "txtCHARGES2"};
    forms::TextBox txtCHARGES3{form, "txtCHARGES3"};
    forms::TextBox txtCHARGES4{form, "txtCHARGES4"};
    forms::TextBox txtCHARGES5{form, "txtCHARGES5"};
    forms::TextBox txtCHARGES6{form, "txtCHARGES6"};
    forms::TextBox txtPERCENT1{form, "txtPERCENT1"};
    forms::TextBox txtPERCENT2{form, "txtPERCENT2"};
    forms::TextBox txtPERCENT3{form, "txtPERCENT3"};
    forms::TextBox txtPERCENT4{form, "txtPERCENT4"};
    forms::TextBox txtPERCENT5{form, "txtPERCENT5"};
    forms::TextBox txtPERCENT6{form, "txtPERCENT6"};
    forms::TextBox txtTOTAL1{form, "txtTOTAL1"};
    forms::TextBox txtTOTAL2{form, "txtTOTAL2"};
    forms::TextBox txtTOTAL3{form, "txtTOTAL3"};
    forms::TextBox txtTOTAL4{form, "txtTOTAL4"};
    forms::TextBox txtTOTAL5{form, "txtTOTAL5"};
    forms::TextBox txtTOTAL6{form, "txtTOTAL6"};
    forms::TextBox txtGROSS_TOTAL{form, "txtGROSS_TOTAL"};
    forms::TextBox txtTAX_TOTAL{form, "txtTAX_TOTAL"};
    forms::TextBox txtNET_TOTAL{form, "txtNET_TOTAL"};
    forms::Label AmountSymbolLbl2{form, "AmountSymbolLbl2"};
    forms::Label Label1_13{form, "Label1", 13};
    forms::Label LblTenantName3{form, "LblTenantName3"};
    forms::ComboBox cboPropertyId3{form, "cboPropertyId3"};
    forms::CommandButton cmdSAVE3{form, "cmdSAVE3"};
    forms::CommandButton Command5{form, "Command5"};

    // The record as the tab was last filled, for the change check.
    const PropertyRecord& record() const { return record_; }

    void fill();
    // Returns whether the record was written.
    bool save();
    void cancel();
    // How many of the compared boxes differ from the record.
    int differences() const;
    // Asks "Save Changes ?" for each box that differs from the record, until a Yes saves.
    void checkChanges();

private:
    static constexpr std::size_t kRows = 6;
    static constexpr std::size_t kCompared = 18;

    void fillDescriptionLists();
    void showRecord();
    void clearBoxes();
    void showTotals();
    // Checks the amount and percentage boxes; tells the person and returns true when one is
    // refused.
    bool boxesRefused();
    void addNewDescriptions(std::string_view routine);
    // Which boxes differ from the record, in the order the change check asks.
    std::array<bool, kCompared> differing() const;

    PropertyEditFrm& w_;
    PropertyRecord record_;
    const std::array<forms::TextBox*, 3> permanent_{&txtPERM_CHARGES1, &txtPERM_CHARGES2, &txtPERM_CHARGES3};
    const std::array<forms::ComboBox*, 3> oneTime_{&OneTimeChargeCbox1, &OneTimeChargeCbox2, &OneTimeChargeCbox3};
    const std::array<forms::TextBox*, kRows> amounts_{&txtCHARGES1, &txtCHARGES2, &txtCHARGES3,
                                                      &txtCHARGES4, &txtCHARGES5, &txtCHARGES6};
    const std::array<forms::TextBox*, kRows> percents_{&txtPERCENT1, &txtPERCENT2, &txtPERCENT3,
                                                       &txtPERCENT4, &txtPERCENT5, &txtPERCENT6};
    const std::array<forms::TextBox*, kRows> totals_{&txtTOTAL1, &txtTOTAL2, &txtTOTAL3,
                                                     &txtTOTAL4, &txtTOTAL5, &txtTOTAL6};
};

}  // namespace kestrane
