#include "property/frmChangeMessage.h"

#include "property/PropertyEditFrm.h"

namespace kestrane {

frmChangeMessage::frmChangeMessage(App& a) : Window(a, "frmChangeMessage") {
    setCaption("Individual Billing Message");
    Label1.setCaption("Select Property");
    cboProperty.setStyle(forms::ComboStyle::DropDownList);
    Label2.setCaption("Type Message");
    txtMessage.setMaxLength(MessageLength);
    txtMessage.setToolTip("This message will be printed on next Bill for this property.");
    Option1[0].setCaption("Message Once Only");
    Option1[0].setToolTip("Make here for Message to be Printed on Next Bill Only.");
    Option1[1].setCaption("Make Message Permanent");
    Option1[1].setToolTip("Make here for Message to be Printed Every Month for this Prioperty");
    cmdSave.setCaption("&Save");
    cmdCancel.setCaption("&Cancel");
    cmdExit.setCaption("&Exit");
    cmdExit.setCancel(true);

    cboProperty.onClick = [this] { cboProperty_Click(); };
    cmdSave.onClick = [this] { cmdSave_Click(); };
    cmdCancel.onClick = [this] { txtMessage.setText(""); };
    cmdExit.onClick = [this] { unload(); };
}

void frmChangeMessage::Form_Load() {
    logEntry("Form_Load");
    const int count = properties_.count("Form_Load");
    cboProperty.clear();
    for (const auto& code : properties_.codes(count, "Form_Load")) cboProperty.addItem(code);
    if (session.properties.current < 1 || session.properties.current > count) return;
    const PropertyRecord current = properties_.read(session.properties.current, "Form_Load");
    showMessage(current);
    loading_ = true;
    cboProperty.setListIndex(cboProperty.findItem(trimmed(current.PropertyId)));
    loading_ = false;
}

void frmChangeMessage::showMessage(const PropertyRecord& record) {
    txtMessage.setText(trimmed(record.PropertyMessage));
    Option1[record.MessageMode == OnceOnly ? 0 : 1].setValue(true);
}

void frmChangeMessage::cboProperty_Click() {
    if (loading_ || cboProperty.listIndex() < 0) return;
    if (const int n = properties_.findByCode(cboProperty.text(), "cboProperty_Click"))
        showMessage(properties_.read(n, "cboProperty_Click"));
}

void frmChangeMessage::cmdSave_Click() {
    const int n = properties_.findByCode(cboProperty.text(), "cmdSave_Click");
    if (n == 0) return;
    auto r = properties_.readToChange(n, "cmdSave_Click");
    if (!r) return;
    r->MessageMode = Option1[0].value() ? OnceOnly : Permanent;
    r->PropertyMessage = txtMessage.text();
    if (!properties_.write(n, *r, "cmdSave_Click")) return;
    session.properties.selected = n;
    auto& main = app.window<PropertyEditFrm>();
    if (main.loaded()) main.propertyMessageWritten(n, txtMessage.text());
}

}  // namespace kestrane
