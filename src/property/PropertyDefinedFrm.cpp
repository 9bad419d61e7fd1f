#include "property/PropertyDefinedFrm.h"

#include "admin/Guard.h"
#include "core/files/PropertyFile.h"

namespace kestrane {

PropertyDefinedFrm::PropertyDefinedFrm(App& a) : Window(a, "PropertyDefinedFrm") {
    setCaption("Property Info.");
    lblDescription.setCaption("Description");
    lblData.setCaption("Data");
    for (int i = 0; i < Rows; ++i) {
        DescriptionTxt[i].setMaxLength(30);
        DataTxt[i].setMaxLength(30);
    }
    SaveCmd.setCaption("Save");
    ExitCmd.setCaption("Exit");
    ExitCmd.setCancel(true);
    SaveCmd.onClick = [this] { SaveCmd_Click(); };
    ExitCmd.onClick = [this] { unload(); };
}

void PropertyDefinedFrm::Form_Load() {
    logEntry("Form_Load");
    property_ = session.properties.current;
    PropertyRecord r;
    step("Form_Load", [&] {
        PropertyFile properties(session.store);
        properties.open();
        r = properties.read(property_);
    });
    PropertyLbl.setCaption(trimmed(r.PropertyName));
    for (int i = 0; i < Rows; ++i) {
        DescriptionTxt[i].setText(trimmed(r.UserLabel[static_cast<std::size_t>(i)]));
        DataTxt[i].setText(trimmed(r.UserData[static_cast<std::size_t>(i)]));
    }
}

void PropertyDefinedFrm::SaveCmd_Click() {
    if (refused(guard::deniesC(session.password))) return;
    step("SaveCmd_Click", [&] {
        PropertyFile properties(session.store);
        properties.open();
        PropertyRecord r = properties.read(property_);
        for (int i = 0; i < Rows; ++i) {
            r.UserLabel[static_cast<std::size_t>(i)] = DescriptionTxt[i].text();
            r.UserData[static_cast<std::size_t>(i)] = DataTxt[i].text();
        }
        properties.write(property_, r);
    });
}

}  // namespace kestrane
