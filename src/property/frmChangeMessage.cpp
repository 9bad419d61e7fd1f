#include "property/frmChangeMessage.h"

#include "core/files/PropertyFile.h"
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
    std::vector<std::string> codes;
    PropertyRecord current;
    bool found = false;
    step("Form_Load", [&] {
        PropertyFile properties(session.store);
        properties.open();
        codes = properties.codes();
        if (session.properties.current >= 1 && session.properties.current <= properties.count()) {
            current = properties.read(session.properties.current);
            found = true;
        }
    });
    cboProperty.clear();
    for (const auto& code : codes) cboProperty.addItem(code);
    if (!found) return;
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
    step("cboProperty_Click", [&] {
        PropertyFile properties(session.store);
        properties.open();
        if (const int n = properties.findByCode(cboProperty.text())) showMessage(properties.read(n));
    });
}

void frmChangeMessage::cmdSave_Click() {
    int n = 0;
    const bool written = step("cmdSave_Click", [&] {
        PropertyFile properties(session.store);
        properties.open();
        n = properties.findByCode(cboProperty.text());
        if (n == 0) return;
        PropertyRecord r = properties.read(n);
        r.MessageMode = Option1[0].value() ? OnceOnly : Permanent;
        r.PropertyMessage = txtMessage.text();
        properties.write(n, r);
    });
    if (!written || n == 0) return;
    session.properties.selected = n;
    // The rental tab's save writes its message box into the property that tab shows, so the
    // box follows only when that is the property just written.
    auto& main = app.window<PropertyEditFrm>();
    if (!main.loaded() || main.shownProperty(PropertyEditFrm::TabRental) != n) return;
    main.rental.txtPropertyMessage.setText(txtMessage.text());
    main.rental.save();
}

}  // namespace kestrane
