#pragma once
// "Individual Billing Message": a property's special message for its bills and whether it is
// printed on the next bill only or on every bill.
#include "app/PropertyRecords.h"
#include "app/Window.h"
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class frmChangeMessage : public Window {
public:
    static constexpr int MessageLength = 80;
    // MessageMode of the property record.
    static constexpr std::int16_t OnceOnly = 1;
    static constexpr std::int16_t Permanent = 2;

    explicit frmChangeMessage(App& a);

    forms::Label propertyLabel{*this, "Label1"};
    forms::ComboBox propertyCode{*this, "cboProperty"};
    forms::Label messageLabel{*this, "Label2"};
    forms::TextBox message{*this, "txtMessage"};
    forms::ControlArray<forms::OptionButton> messageModes{*this, "Option1", 2};
    forms::CommandButton saveButton{*this, "cmdSave"};
    forms::CommandButton cancelButton{*this, "cmdCancel"};
    forms::CommandButton exitButton{*this, "cmdExit"};

    void propertyChosen();
    void saveMessage();

protected:
    void Form_Load() override;

private:
    void showMessage(const PropertyRecord& record);

    // Set while the load selects the code of the property it has shown already.
    bool loading_ = false;
    PropertyRecords properties_{*this};
};

}  // namespace kestrane
