#pragma once
// "Individual Billing Message": a property's special message for its bills and whether it is
// printed on the next bill only or on every bill.
#include "app/Window.h"
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"
#include "property/PropertyService.h"

namespace kestrane {

class frmChangeMessage : public Window {
public:
    static constexpr int MessageLength = 80;
    // MessageMode of the property record.
    static constexpr std::int16_t OnceOnly = 1;
    static constexpr std::int16_t Permanent = 2;

    explicit frmChangeMessage(App& a);

    forms::Label Label1{*this, "Label1"};
    forms::ComboBox cboProperty{*this, "cboProperty"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtMessage{*this, "txtMessage"};
    forms::ControlArray<forms::OptionButton> Option1{*this, "Option1", 2};
    forms::CommandButton cmdSave{*this, "cmdSave"};
    forms::CommandButton cmdCancel{*this, "cmdCancel"};
    forms::CommandButton cmdExit{*this, "cmdExit"};

    void cboProperty_Click();
    void cmdSave_Click();

protected:
    void Form_Load() override;

private:
    void showMessage(const PropertyRecord& record);

    // Set while the load selects the code of the property it has shown already.
    bool loading_ = false;
    PropertyService properties_{*this};
};

}  // namespace kestrane
