#include "property/GlobalMessageAwareFrm.h"

#include "property/GlobalEditFrm.h"
#include "property/GlobalMessage.h"

namespace kestrane {

GlobalMessageAwareFrm::GlobalMessageAwareFrm(App& a) : Window(a, "GlobalMessageAwareFrm") {
    setCaption("Global Message");
    Label1.setCaption("This Global message is scheduled to be printed on all Bills.");
    txtMessage.setLocked(true);
    cmdEditMessage.setCaption("Edit Message");
    cmdDeleteMessage.setCaption("Delete Message");
    cmdOk.setCaption("Ok");
    cmdOk.setDefault(true);
    cmdOk.setCancel(true);
    cmdEditMessage.onClick = [this] { cmdEditMessage_Click(); };
    cmdDeleteMessage.onClick = [this] { cmdDeleteMessage_Click(); };
    cmdOk.onClick = [this] { unload(); };
}

void GlobalMessageAwareFrm::Form_Load() {
    logEntry("Form_Load");
    step("Form_Load", [&] { txtMessage.setText(readGlobalMessage(session.store)); });
}

void GlobalMessageAwareFrm::cmdEditMessage_Click() { app.window<GlobalEditFrm>().show(forms::ShowMode::Modal); }

void GlobalMessageAwareFrm::cmdDeleteMessage_Click() {
    step("cmdDeleteMessage_Click", [&] { writeGlobalMessage(session.store, ""); });
    txtMessage.setText("");
}

}  // namespace kestrane
