/*
 * Lists every property code, shows a property's billing message and its mode, and writes both back
 * into that property's record on save. Each pick and each save looks the chosen code up again, so
 * the list's text decides which record changes. After a write, session.properties.selected points
 * at the record and a loaded PropertyEditFrm is given the new message.
 */
#include "property/frmChangeMessage.h"

#include "core/text/TextCheck.h"
#include "property/PropertyEditFrm.h"

namespace kestrane {

frmChangeMessage::frmChangeMessage(App& a) : Window(a, "frmChangeMessage") {
    setCaption("Individual Billing Message");
    propertyLabel.setCaption("Select Property");
    propertyCode.setStyle(forms::ComboStyle::DropDownList);
    messageLabel.setCaption("Type Message");
    message.setMaxLength(MessageLength);
    message.setToolTip("This message will be printed on next Bill for this property.");
    messageModes[0].setCaption("&Message Once Only");
    messageModes[0].setToolTip("Make here for Message to be Printed on Next Bill Only.");
    messageModes[1].setCaption("Make Message &Permanent");
    messageModes[1].setToolTip("Make here for Message to be Printed Every Month for this Property");
    saveButton.setCaption("&Save");
    cancelButton.setCaption("&Cancel");
    exitButton.setCaption("&Exit");
    exitButton.setCancel(true);

    propertyCode.onClick = [this] { propertyChosen(); };
    saveButton.onClick = [this] { saveMessage(); };
    cancelButton.onClick = [this] { message.setText(""); };
    exitButton.onClick = [this] { unload(); };
}

void frmChangeMessage::Form_Load() {
    logEntry("Form_Load");
    const int count = properties_.count("Form_Load");
    propertyCode.clear();
    for (const auto& code : properties_.codes(count, "Form_Load")) propertyCode.addItem(code);
    // A current number outside 1 to count, such as 0, leaves the list unselected and the message
    // box empty.
    if (session.properties.current < 1 || session.properties.current > count) return;
    const PropertyRecord current = properties_.read(session.properties.current, "Form_Load");
    showMessage(current);
    // Any click handler that setListIndex runs then returns at once instead of reading the record
    // already shown.
    loading_ = true;
    propertyCode.setListIndex(propertyCode.findItem(trimmed(current.PropertyId)));
    loading_ = false;
}

void frmChangeMessage::showMessage(const PropertyRecord& record) {
    message.setText(trimmed(record.PropertyMessage));
    // Any mode other than OnceOnly, 0 included, selects the permanent option.
    messageModes[record.MessageMode == OnceOnly ? 0 : 1].setValue(true);
}

void frmChangeMessage::propertyChosen() {
    // A list index below 0 means no code is chosen.
    if (loading_ || propertyCode.listIndex() < 0) return;
    if (const int n = properties_.findByCode(propertyCode.text(), "propertyChosen"))
        showMessage(properties_.read(n, "propertyChosen"));
}

void frmChangeMessage::saveMessage() {
    if (boxRefused(textProblem(messageLabel.boxName(), message.text()))) return;
    const int n = properties_.findByCode(propertyCode.text(), "cmdSave_Click");
    // A code no longer in the file finds 0, and nothing is written.
    if (n == 0) return;
    auto r = properties_.readToChange(n, "cmdSave_Click");
    if (!r) return;
    // Only the first option is read, so with neither option set Permanent is written.
    r->MessageMode = messageModes[0].value() ? OnceOnly : Permanent;
    r->PropertyMessage = message.text();
    if (!properties_.write(n, *r, "cmdSave_Click")) return;
    session.properties.selected = n;
    auto& main = app.window<PropertyEditFrm>();
    // The main editor is told only while it is loaded.
    if (main.loaded()) main.propertyMessageWritten(n, message.text());
}

}  // namespace kestrane
