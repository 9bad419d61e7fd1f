#pragma once
// "Global Message": the billing screen's announcement that Global.dat holds a message for
// every bill (see globalMessageScheduled), with ways to edit or delete it.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class GlobalMessageAwareFrm : public Window {
public:
    explicit GlobalMessageAwareFrm(App& a);

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtMessage{*this, "txtMessage"};
    forms::CommandButton cmdEditMessage{*this, "cmdEditMessage"};
    forms::CommandButton cmdDeleteMessage{*this, "cmdDeleteMessage"};
    forms::CommandButton cmdOk{*this, "cmdOk"};

    void cmdEditMessage_Click();
    void cmdDeleteMessage_Click();

protected:
    void Form_Load() override;
};

}  // namespace kestrane
