#pragma once
// Tab 1 of the main window: lease dates, payment due text, commencing rental, the late-fee
// rule, the rental comments and the property message.
#include <string>

#include "app/FieldBindings.h"
#include "app/Window.h"
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"
#include "property/PropertyTabHost.h"

namespace kestrane {

class RentalTab {
public:
    RentalTab(Window& window, PropertyTabHost& host);

    forms::Form& form;
    forms::Label leaseStartLabel{form, "lblLeaseStart"};
    forms::Label leaseEndLabel{form, "lblLeaseEnd"};
    forms::Label reviewLabel{form, "lblReview"};
    forms::Label paymentDueLabel{form, "lblDueDate"};
    forms::Label rentLabel{form, "lblCommenceRental"};
    forms::Label commentsLabel{form, "lblRentalComments"};
    forms::Label tenantLabel{form, "lblRentalTenant"};
    forms::Label currencyLabel{form, "lblCurrency"};
    forms::TextBox leaseStart{form, "txtSTART"};
    forms::TextBox leaseEnd{form, "txtEND"};
    forms::TextBox reviewDate{form, "txtREVIEW"};
    forms::TextBox paymentDue{form, "txtDueDate"};
    forms::TextBox commencingRent{form, "txtCommenceRental"};
    forms::Label rentNote{form, "lblCommenceRentalNote"};
    forms::Label rentSymbol{form, "Label1", 10};
    forms::Label amountSymbol{form, "AmountSymbolLbl"};
    forms::Label propertyName{form, "Label1", 12};
    forms::Label tenantName{form, "LblTenantName2"};
    forms::Label propertyMessageLabel{form, "lblPropertyMessage"};
    forms::TextBox propertyMessage{form, "txtPropertyMessage"};
    forms::TextBox comments{form, "txtRentalComments"};
    forms::CommandButton insertDate{form, "cmdDate"};
    forms::Frame lateFeeFrame{form, "LateFeeFrm"};
    forms::CheckBox lateFeeWanted{form, "ChkLateFee"};
    forms::OptionButton periodicRule{form, "OptionGroupCharge1"};
    forms::TextBox periodicAmount{form, "LateFeeAmountTxt"};
    forms::Label everyLabel{form, "lblEvery"};
    forms::TextBox periodicDays{form, "LateFeePeriodTxt"};
    forms::Label daysLateLabel{form, "lblDaysLate"};
    forms::OptionButton dueDayRule{form, "OptionGroupCharge2"};
    forms::TextBox dueDayAmount{form, "LateFeeAmount2Txt"};
    forms::Label notPaidByLabel{form, "lblNotPaidBy"};
    forms::ComboBox dueDay{form, "LateFeeDateCb"};
    forms::Label ofTheMonthLabel{form, "lblOfTheMonth"};
    forms::CommandButton saveButton{form, "CmdSave2"};
    forms::CommandButton cancelButton{form, "Command2"};
    forms::CommandButton changeMessageButton{form, "CmdChangeMessage"};
    forms::CommandButton moreButton{form, "MoreCmd"};


    // Entering the tab: a late fee without a positive amount is switched off and written, and
    // the day list is filled with "10th." chosen.
    void enter();
    void fill();
    bool save();
    void cancel();
    void checkChanges();
    int differences() const { return bindings_.differences(record_); }
    // An add empties the comment box and the commencing rental.
    void clearForNewProperty();

    // After a sort the comment box shows the tenant's comments, with "Insert Date"; a save then
    // keeps them as the tenant's comments. The next fill shows the rental comments again.
    void showTenantComments(const std::string& tenantCode);

    // The day texts "1st." .. "31st.".
    static std::string dayText(int day);

private:
    void showLateFee();
    void showLateFeeLines(bool shown);
    void chooseRule(int rule);
    void lateFeeClicked();
    void saveLateFee(PropertyRecord& r);
    // A commencing rental typed for a property without permanent charges: asks to add it as
    // the first permanent charge "Rent", which is what bills charge. True when it was added.
    bool offerRentAsCharge(PropertyRecord& r);
    // Checks the number boxes that the save writes; tells the person and returns true when
    // one is refused.
    bool boxesRefused();
    void changeMessage();

    Window& w_;
    PropertyTabHost& host_;
    FieldBindings<PropertyRecord> bindings_;
    PropertyRecord record_;
    bool filling_ = false;
    // The tenant whose comments the box shows, while it shows a tenant's comments.
    std::string commentsTenant_;
    bool showsTenantComments_ = false;
};

}  // namespace kestrane
