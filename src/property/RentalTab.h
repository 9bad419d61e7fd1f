#pragma once
// Tab 1 of the main window: lease dates, payment due text, commencing rental, the late-fee
// rule, the rental comments and the property message.
#include <functional>
#include <vector>

#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class RentalTab {
public:
    explicit RentalTab(PropertyEditFrm& w);

    forms::Form& form;
    forms::TextBox txtSTART{form, "txtSTART"};
    forms::TextBox txtEND{form, "txtEND"};
    forms::TextBox txtREVIEW{form, "txtREVIEW"};
    forms::TextBox txtDueDate{form, "txtDueDate"};
    forms::TextBox txtCommenceRental{form, "txtCommenceRental"};
    forms::Label Label1_10{form, "Label1", 10};
    forms::Label AmountSymbolLbl{form, "AmountSymbolLbl"};
    forms::Label Label1_12{form, "Label1", 12};
    forms::Label LblTenantName2{form, "LblTenantName2"};
    forms::Label lblPropertyMessage{form, "lblPropertyMessage"};
    forms::TextBox txtPropertyMessage{form, "txtPropertyMessage"};
    forms::TextBox txtRentalComments{form, "txtRentalComments"};
    forms::CommandButton cmdDate{form, "cmdDate"};
    forms::Frame LateFeeFrm{form, "LateFeeFrm"};
    forms::CheckBox ChkLateFee{form, "ChkLateFee"};
    forms::OptionButton OptionGroupCharge1{form, "OptionGroupCharge1"};
    forms::TextBox LateFeeAmountTxt{form, "LateFeeAmountTxt"};
    forms::Label lblEvery{form, "lblEvery"};
    forms::TextBox LateFeePeriodTxt{form, "LateFeePeriodTxt"};
    forms::Label lblDaysLate{form, "lblDaysLate"};
    forms::OptionButton OptionGroupCharge2{form, "OptionGroupCharge2"};
    forms::TextBox LateFeeAmount2Txt{form, "LateFeeAmount2Txt"};
    forms::Label lblNotPaidBy{form, "lblNotPaidBy"};
    forms::ComboBox LateFeeDateCb{form, "LateFeeDateCb"};
    forms::Label lblOfTheMonth{form, "lblOfTheMonth"};
    forms::CommandButton CmdSave2{form, "CmdSave2"};
    forms::CommandButton Command2{form, "Command2"};
    forms::CommandButton CmdChangeMessage{form, "CmdChangeMessage"};
    forms::CommandButton MoreCmd{form, "MoreCmd"};

    const PropertyRecord& record() const { return record_; }

    // Entering the tab: a late fee without a positive amount is switched off and written, and
    // the day list is filled with "10th." chosen.
    void enter();
    void fill();
    bool save();
    void cancel();
    void checkChanges();
    int differences() const;

    // After a sort the comment box shows the tenant's comments, with "Insert Date"; a save then
    // keeps them as the tenant's comments. The next fill shows the rental comments again.
    void showTenantComments();

    // The day texts "1st." .. "31st.".
    static std::string dayText(int day);

private:
    // The comparisons of the change check, in the order it asks.
    std::vector<std::function<bool()>> comparisons() const;
    void showLateFeeLines(bool shown);
    void chooseOption(int option);
    void ChkLateFee_Click();
    // Checks the number boxes that the save writes; tells the person and returns true when
    // one is refused.
    bool boxesRefused();
    void changeMessage();

    PropertyEditFrm& w_;
    PropertyRecord record_;
    bool filling_ = false;
    // The tenant whose comments the box shows, while it shows a tenant's comments.
    std::string commentsTenant_;
    bool showsTenantComments_ = false;
};

}  // namespace kestrane
