#pragma once
// The window where the administrator sets the two passwords. The passwords are stored as
// salted hashes, so its boxes start empty; a box left empty keeps the password stored.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class PassWordEnterFrm : public Window {
public:
    static constexpr const char* BothBoxes = "Passwords MUST be entered in Both boxes";

    explicit PassWordEnterFrm(App& a);

    forms::Frame fraPassWords{*this, "fraPassWords"};
    forms::Label lblLevel1{*this, "lblLevel1"};
    forms::TextBox TextLevel1{*this, "TextLevel1"};
    forms::Label lblAdministrator{*this, "lblAdministrator"};
    forms::Label lblLevel2{*this, "lblLevel2"};
    forms::TextBox TextLevel2{*this, "TextLevel2"};
    forms::CommandButton CancelCmd{*this, "CancelCmd"};
    forms::CommandButton Command1{*this, "Command1"};

    // Shows the window modally; true when "Save" closed it.
    bool open();
    // Puts the passwords typed into `record`: each box that holds one sets that password,
    // an empty box keeps the one stored.
    void applyTyped(LandlordRecord& record) const;

    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;

private:
    bool saved_ = false;
};

}  // namespace kestrane
