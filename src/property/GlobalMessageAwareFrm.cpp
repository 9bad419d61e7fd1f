/*
 * Shows Global.dat's message, read when the window loads, in a locked box, and offers the modal
 * editor or a delete. While this window is loaded, the editor copies text it saved or cancelled
 * into this box.
 */
#include "property/GlobalMessageAwareFrm.h"

#include "property/GlobalEditFrm.h"
#include "property/GlobalMessage.h"

namespace kestrane {

GlobalMessageAwareFrm::GlobalMessageAwareFrm(App& a) : Window(a, "GlobalMessageAwareFrm") {
    setCaption("Global Message");
    heading.setCaption("This Global message is scheduled to be printed on all Bills.");
    message.setLocked(true);
    editButton.setCaption("&Edit Message");
    deleteButton.setCaption("&Delete Message");
    okButton.setCaption("&Ok");
    okButton.setDefault(true);
    okButton.setCancel(true);
    editButton.onClick = [this] { editMessage(); };
    deleteButton.onClick = [this] { deleteMessage(); };
    okButton.onClick = [this] { unload(); };
}

void GlobalMessageAwareFrm::Form_Load() {
    logEntry("Form_Load");
    step("Form_Load", [&] { message.setText(readGlobalMessage(session.store)); });
}

void GlobalMessageAwareFrm::editMessage() { app.window<GlobalEditFrm>().show(forms::ShowMode::Modal); }

void GlobalMessageAwareFrm::deleteMessage() {
    // Writing the empty text leaves the line "" in the file, which reads back as empty, so
    // globalMessageScheduled then reports no message.
    if (changeStep("cmdDeleteMessage_Click", "The message was not deleted; Global.dat is as it was.",
                   [&] { writeGlobalMessage(session.store, ""); }))
        message.setText("");
}

}  // namespace kestrane
