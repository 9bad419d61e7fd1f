#pragma once
// The login at start-up when the company's configuration asks for a password. The full-access
// password lifts every guard; the second-level one keeps the ticked items guarded; a wrong
// password ends the program.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class PassWordFrm : public Window {
public:
    static constexpr const char* IllegalPassword = "Illegal Password";

    explicit PassWordFrm(App& a);

    forms::Frame fraRequestPassword{*this, "fraRequestPassword"};
    forms::Label lblEnterPassword{*this, "lblEnterPassword"};
    forms::TextBox PassWordTxt{*this, "PassWordTxt"};
    forms::CommandButton Command1{*this, "Command1"};

    void Command1_Click();

protected:
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;
};

}  // namespace kestrane
