#pragma once
// "Global Message": the billing screen's announcement that Global.dat holds a message for
// every bill (see globalMessageScheduled), with ways to edit or delete it.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class GlobalMessageAwareFrm : public Window {
public:
    explicit GlobalMessageAwareFrm(App& a);

    forms::Label heading{*this, "Label1"};
    forms::TextBox message{*this, "txtMessage"};
    forms::CommandButton editButton{*this, "cmdEditMessage"};
    forms::CommandButton deleteButton{*this, "cmdDeleteMessage"};
    forms::CommandButton okButton{*this, "cmdOk"};

    void editMessage();
    void deleteMessage();

protected:
    void Form_Load() override;
};

}  // namespace kestrane
