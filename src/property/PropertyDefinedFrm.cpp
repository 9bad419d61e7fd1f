/*
 * Shows and edits the user's own label and value pairs for one property. Form_Load reads that
 * property and shows its name and pairs; saveInfo, unless the password guard refuses, reads the
 * same record for change, replaces only the two pair fields and writes it.
 */
#include "property/PropertyDefinedFrm.h"

#include "admin/Guard.h"
#include "core/records/FieldWidth.h"

namespace kestrane {

PropertyDefinedFrm::PropertyDefinedFrm(App& a)
    : InfoPairsWindow(a, "PropertyDefinedFrm", "PropertyLbl", "Property Info.", fieldWidth(&PropertyRecord::UserLabel),
                      fieldWidth(&PropertyRecord::UserData)) {}

void PropertyDefinedFrm::Form_Load() {
    logEntry("Form_Load");
    // Kept so that saveInfo writes the property that was loaded.
    property_ = session.properties.current;
    const PropertyRecord r = properties_.read(property_, "Form_Load");
    owner.setCaption(trimmed(r.PropertyName));
    showPairs(r.UserLabel, r.UserData);
}

void PropertyDefinedFrm::saveInfo() {
    if (refused(guard::refusedWhilePasswordsOn(session.password))) return;
    auto r = properties_.readToChange(property_, "SaveCmd_Click");
    if (!r) return;
    readPairs(r->UserLabel, r->UserData);
    properties_.write(property_, *r, "SaveCmd_Click");
}

}  // namespace kestrane
