#include "property/GlobalEditFrm.h"

#include "property/GlobalMessage.h"
#include "property/GlobalMessageAwareFrm.h"

namespace kestrane {

GlobalEditFrm::GlobalEditFrm(App& a) : Window(a, "GlobalEditFrm") {
    setCaption("Edit Global Message");
    Label1.setCaption("Message to Appear on All Bills.");
    GlobalMessageTxt.setMaxLength(MessageLength);
    cmdSave.setCaption("&Save");
    cmdCancel.setCaption("&Cancel");
    cmdExit.setCaption("Exit");
    cmdExit.setCancel(true);
    cmdSave.onClick = [this] { cmdSave_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    cmdExit.onClick = [this] { unload(); };
}

void GlobalEditFrm::Form_Load() {
    logEntry("Form_Load");
    step("Form_Load", [&] { GlobalMessageTxt.setText(readGlobalMessage(session.store)); });
}

void GlobalEditFrm::cmdSave_Click() {
    step("cmdSave_Click", [&] { writeGlobalMessage(session.store, GlobalMessageTxt.text()); });
    showInAnnouncement(GlobalMessageTxt.text());
}

void GlobalEditFrm::cmdCancel_Click() {
    GlobalMessageTxt.setText("");
    showInAnnouncement("");
}

void GlobalEditFrm::showInAnnouncement(const std::string& text) {
    auto& announcement = app.window<GlobalMessageAwareFrm>();
    if (announcement.loaded()) announcement.txtMessage.setText(text);
}

}  // namespace kestrane
