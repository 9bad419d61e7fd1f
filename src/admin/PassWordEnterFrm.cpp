#include "admin/PassWordEnterFrm.h"

#include "core/records/Fields.h"
#include "core/security/Passwords.h"

namespace kestrane {

PassWordEnterFrm::PassWordEnterFrm(App& a) : Window(a, "PassWordEnterFrm") {
    setCaption("PassWords");
    fraPassWords.setCaption("PassWords");
    lblLevel1.setCaption("Password for Level 1 (Administrator)");
    lblAdministrator.setCaption("Administrator has total access.");
    lblLevel2.setCaption("Password for Level 2");
    for (forms::TextBox* box : {&TextLevel1, &TextLevel2}) {
        box->setMaxLength(6);
        box->setPasswordChar("*");
        box->setToolTip("Leave empty to keep the password stored");
    }
    CancelCmd.setCaption("&Cancel");
    CancelCmd.setCancel(true);
    Command1.setCaption("&Save");
    Command1.setDefault(true);
    CancelCmd.onClick = [this] { unload(); };
    Command1.onClick = [this] { Command1_Click(); };
}

bool PassWordEnterFrm::open() {
    saved_ = false;
    show(forms::ShowMode::Modal);
    return saved_;
}

void PassWordEnterFrm::Form_Load() {
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    // Stored passwords are hashes: only a password still held in the clear can be shown.
    TextLevel1.setText(trimmed(landlord.PasswordLevel1));
    TextLevel2.setText(trimmed(landlord.PasswordLevel2));
}

void PassWordEnterFrm::Form_QueryUnload(bool& cancel, forms::UnloadMode mode) {
    // No close box: "Cancel" or "Save" leaves the window.
    if (mode == forms::UnloadMode::ControlMenu && !app.ended()) cancel = true;
}

void PassWordEnterFrm::applyTyped(LandlordRecord& record) const {
    if (!trimmed(TextLevel1.text()).empty()) passwords::setLevel(record, 1, TextLevel1.text());
    if (!trimmed(TextLevel2.text()).empty()) passwords::setLevel(record, 2, TextLevel2.text());
}

void PassWordEnterFrm::Command1_Click() {
    const std::string level1 = trimmed(TextLevel1.text());
    const std::string level2 = trimmed(TextLevel2.text());
    // Only the switch and the passwords change: every other field as it is stored now.
    LandlordRecord landlord;
    if (!step("Command1_Click", [&] { landlord = readLandlord(); })) {
        tell("The passwords were not saved: the configuration could not be read from its file.",
             forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return;
    }
    // An empty level-1 box keeps the stored password; a level-2 password alone is refused
    // only when there is no level-1 password to keep.
    if (level1.empty() && !level2.empty() && passwords::isLevel1(landlord, "")) {
        tell(BothBoxes, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2);
        return;
    }
    if (!level1.empty() || !level2.empty()) {
        session.password.inForce = true;
        landlord.PasswordOn = -1;
        applyTyped(landlord);
    } else {
        session.password.inForce = false;
        landlord.PasswordOn = 0;
    }
    if (!step("Command1_Click", [&] { writeLandlord(landlord); })) {
        tell("The passwords were not saved: the configuration could not be written.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
        return;
    }
    saved_ = true;
    hide();
}

}  // namespace kestrane
