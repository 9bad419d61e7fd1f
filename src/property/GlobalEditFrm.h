#pragma once
// "Edit Global Message": edits the message of Global.dat that every bill prints.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class GlobalEditFrm : public Window {
public:
    static constexpr int MessageLength = 80;

    explicit GlobalEditFrm(App& a);

    forms::Label Label1{*this, "Label1"};
    forms::TextBox GlobalMessageTxt{*this, "GlobalMessageTxt"};
    forms::CommandButton cmdSave{*this, "cmdSave"};
    forms::CommandButton cmdCancel{*this, "cmdCancel"};
    forms::CommandButton cmdExit{*this, "cmdExit"};

    void cmdSave_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;

private:
    // The announcement's box follows the editor while the announcement is open.
    void showInAnnouncement(const std::string& text);
};

}  // namespace kestrane
