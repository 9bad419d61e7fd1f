/*
 * Checks the password typed at start-up against the stored configuration. Command1_Click clears
 * both access flags, then sets fullAccess (and turns inForce off) for the level-1 password, or
 * levelTwo for the level-2 one; any other password shows IllegalPassword and ends the program.
 * Form_QueryUnload blocks the close box unless the run is ending.
 */
#include "admin/PassWordFrm.h"

#include "core/security/Passwords.h"

namespace kestrane {

PassWordFrm::PassWordFrm(App& a) : Window(a, "PassWordFrm") {
    setCaption("Request Password");
    fraRequestPassword.setCaption("Request Password");
    lblEnterPassword.setCaption("Enter Password");
    PassWordTxt.setMaxLength(6);
    PassWordTxt.setPasswordChar("*");
    Command1.setCaption("&Ok");
    Command1.setDefault(true);
    Command1.onClick = [this] { Command1_Click(); };
}

void PassWordFrm::Form_QueryUnload(bool& cancel, forms::UnloadMode mode) {
    // Only its button leaves the login.
    if (mode == forms::UnloadMode::ControlMenu && !app.ended()) cancel = true;
}

void PassWordFrm::Command1_Click() {
    PasswordFlags& flags = session.password;
    flags.fullAccess = false;
    flags.levelTwo = false;
    LandlordRecord landlord;
    step("Command1_Click", [&] { landlord = readLandlord(); });
    const std::string typed = PassWordTxt.text();
    if (passwords::isLevel1(landlord, typed)) {
        flags.fullAccess = true;
        flags.inForce = false;
    } else if (passwords::isLevel2(landlord, typed)) {
        flags.levelTwo = true;
    } else {
        tell(IllegalPassword, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2, "Password Message");
        app.end();
    }
    // The box is emptied so the typed password does not stay in a window that is kept for the run.
    PassWordTxt.setText("");
    unload();
}

}  // namespace kestrane
