#pragma once
// "Edit Global Message": edits the message of Global.dat that every bill prints.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class GlobalEditFrm : public Window {
public:
    static constexpr int MessageLength = 80;

    explicit GlobalEditFrm(App& a);

    forms::Label messageLabel{*this, "Label1"};
    forms::TextBox message{*this, "GlobalMessageTxt"};
    forms::CommandButton saveButton{*this, "cmdSave"};
    forms::CommandButton cancelButton{*this, "cmdCancel"};
    forms::CommandButton exitButton{*this, "cmdExit"};

    void saveMessage();
    void cancelEdit();

protected:
    void Form_Load() override;

private:
    // The announcement's box follows the editor while the announcement is open.
    void showInAnnouncement(const std::string& text);
};

}  // namespace kestrane
