#include "property/PropertyDefinedFrm.h"

#include "admin/Guard.h"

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
    const PropertyRecord r = properties_.read(property_, "Form_Load");
    PropertyLbl.setCaption(trimmed(r.PropertyName));
    for (int i = 0; i < Rows; ++i) {
        DescriptionTxt[i].setText(trimmed(r.UserLabel[static_cast<std::size_t>(i)]));
        DataTxt[i].setText(trimmed(r.UserData[static_cast<std::size_t>(i)]));
    }
}

void PropertyDefinedFrm::SaveCmd_Click() {
    if (refused(guard::deniesC(session.password))) return;
    auto r = properties_.readToChange(property_, "SaveCmd_Click");
    if (!r) return;
    for (int i = 0; i < Rows; ++i) {
        r->UserLabel[static_cast<std::size_t>(i)] = DescriptionTxt[i].text();
        r->UserData[static_cast<std::size_t>(i)] = DataTxt[i].text();
    }
    properties_.write(property_, *r, "SaveCmd_Click");
}

}  // namespace kestrane
