#include "property/PropertyDefinedFrm.h"

#include "admin/Guard.h"

namespace kestrane {

PropertyDefinedFrm::PropertyDefinedFrm(App& a) : Window(a, "PropertyDefinedFrm") {
    setCaption("Property Info.");
    descriptionHeading.setCaption("Description");
    dataHeading.setCaption("Data");
    for (int i = 0; i < Rows; ++i) {
        labels[i].setMaxLength(30);
        data[i].setMaxLength(30);
    }
    saveButton.setCaption("Save");
    exitButton.setCaption("Exit");
    exitButton.setCancel(true);
    saveButton.onClick = [this] { saveInfo(); };
    exitButton.onClick = [this] { unload(); };
}

void PropertyDefinedFrm::Form_Load() {
    logEntry("Form_Load");
    property_ = session.properties.current;
    const PropertyRecord r = properties_.read(property_, "Form_Load");
    propertyName.setCaption(trimmed(r.PropertyName));
    for (int i = 0; i < Rows; ++i) {
        labels[i].setText(trimmed(r.UserLabel[static_cast<std::size_t>(i)]));
        data[i].setText(trimmed(r.UserData[static_cast<std::size_t>(i)]));
    }
}

void PropertyDefinedFrm::saveInfo() {
    if (refused(guard::deniesC(session.password))) return;
    auto r = properties_.readToChange(property_, "SaveCmd_Click");
    if (!r) return;
    for (int i = 0; i < Rows; ++i) {
        r->UserLabel[static_cast<std::size_t>(i)] = labels[i].text();
        r->UserData[static_cast<std::size_t>(i)] = data[i].text();
    }
    properties_.write(property_, *r, "SaveCmd_Click");
}

}  // namespace kestrane
