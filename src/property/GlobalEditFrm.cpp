/*
 * Edits the bill message. Form_Load fills the box from Global.dat, Save checks the text before
 * writing it, and Cancel only empties the box. After a save that succeeded, or after a cancel, the
 * announcement window's box gets the same text, but only while that window is loaded.
 */
#include "property/GlobalEditFrm.h"

#include "core/text/TextCheck.h"
#include "property/GlobalMessage.h"
#include "property/GlobalMessageAwareFrm.h"

namespace kestrane {

GlobalEditFrm::GlobalEditFrm(App& a) : Window(a, "GlobalEditFrm") {
    setCaption("Edit Global Message");
    messageLabel.setCaption("Message to Appear on All Bills.");
    message.setMaxLength(MessageLength);
    saveButton.setCaption("&Save");
    cancelButton.setCaption("&Cancel");
    exitButton.setCaption("&Exit");
    exitButton.setCancel(true);
    saveButton.onClick = [this] { saveMessage(); };
    cancelButton.onClick = [this] { cancelEdit(); };
    exitButton.onClick = [this] { unload(); };
}

void GlobalEditFrm::Form_Load() {
    logEntry("Form_Load");
    step("Form_Load", [&] { message.setText(readGlobalMessage(session.store)); });
}

void GlobalEditFrm::saveMessage() {
    // A refused text stops here, so Global.dat is not touched.
    if (boxRefused(textProblem(messageLabel.boxName(), message.text()))) return;
    if (changeStep("cmdSave_Click", "The message was not saved; Global.dat is as it was.",
                   [&] { writeGlobalMessage(session.store, message.text()); }))
        showInAnnouncement(message.text());
}

void GlobalEditFrm::cancelEdit() {
    // Global.dat keeps its message here; only a later save of the empty box removes it.
    message.setText("");
    showInAnnouncement("");
}

void GlobalEditFrm::showInAnnouncement(const std::string& text) {
    auto& announcement = app.window<GlobalMessageAwareFrm>();
    if (announcement.loaded()) announcement.message.setText(text);
}

}  // namespace kestrane
