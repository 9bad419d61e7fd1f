#include "property/DetailsTab.h"

#include "core/files/PropertyFile.h"
#include "core/files/TenantFile.h"
#include "core/records/Fields.h"
#include "core/text/Utf8.h"
#include "property/Comments.h"
#include "property/PropertyEditFrm.h"

namespace kestrane {

using forms::MsgButtons;
using forms::MsgIcon;

DetailsTab::DetailsTab(PropertyEditFrm& w) : form(w), w_(w) {
    txtDESCRIPTION.setMaxLength(40);
    txtDESCRIPTION.setToolTip("Property Description (eg:Unit 1)");
    txtADDRESS1.setMaxLength(40);
    txtADDRESS2.setMaxLength(40);
    txtSUBURB.setMaxLength(20);
    txtSUBURB.setToolTip("Property Suburb and Postcode (Zip code)");
    txtTenCode_Tab1.setMaxLength(8);
    txtTenCode_Tab1.setToolTip("The Tenant Code entered here MUST match the Tenant Code entered in the Tenant Screen.");
    TxtPropDescription.setMaxLength(80);
    TxtPropDescription.setMultiLine(true);
    LblCode1.setCaption("Property Code");
    Label1[2].setCaption("Property Name");
    Label1[3].setCaption("Address1");
    Label1[4].setCaption("Address2");
    Label1[5].setCaption("Address3");
    Label1[6].setCaption("Tenant Code");
    Label1[7].setCaption("Property Description");
    lblEssential.setCaption("* Essential");
    txtTenCode_Tab1.onLostFocus = [this] { tenantCodeLeft(); };
}

void DetailsTab::fill() {
    Session& s = w_.session;
    if (s.properties.current <= 0) s.properties.current = 1;
    w_.setShownProperty(PropertyEditFrm::TabDetails, s.properties.current);
    // A new property is not in the file before its first save.
    record_ = s.properties.current <= s.properties.count ? w_.readProperty(s.properties.current, "FillTab0") : PropertyRecord{};
    w_.cboPropertyId.setText(trimmed(record_.PropertyId));
    txtDESCRIPTION.setText(trimmed(record_.PropertyName));
    txtADDRESS1.setText(trimmed(record_.Address1));
    txtADDRESS2.setText(trimmed(record_.Address2));
    txtSUBURB.setText(trimmed(record_.Address3));
    txtTenCode_Tab1.setText(trimmed(record_.TenantCode));
    TxtPropDescription.setText(trimmed(record_.PropertyDescription));
    w_.picturePath = trimmed(record_.PicturePath);
    w_.picture.show(w_.picturePath);
    showTenantName(record_.TenantCode);
    if (w_.adding()) txtTenCode_Tab1.setText("");
    w_.showPosition();
    w_.setCaption("View Properties");
}

void DetailsTab::showTenantName(const std::string& tenantCode) {
    lblTenantName.setCaption(trimmed(tenantCode).empty() ? std::string() : w_.tenantName(tenantCode));
}

void DetailsTab::boxesInto(PropertyRecord& r) const {
    r.TenantCode = txtTenCode_Tab1.text();
    r.PropertyName = txtDESCRIPTION.text();
    r.Address1 = txtADDRESS1.text();
    r.Address2 = txtADDRESS2.text();
    r.Address3 = txtSUBURB.text();
    r.PropertyDescription = TxtPropDescription.text();
    r.PropertyId = w_.cboPropertyId.text();
    r.PicturePath = w_.picturePath;
}

bool DetailsTab::save() {
    Session& s = w_.session;
    if (trimmed(txtTenCode_Tab1.text()).empty()) {
        w_.tell("No Tenant Code Entered. This can be done later, after Tenant info is entered....", MsgButtons::OK,
                MsgIcon::Question);
    }
    const std::string code = trimmed(w_.cboPropertyId.text());
    if (code.empty()) {
        w_.tell("Can't Save without a Property ID Code");
        return false;
    }
    if (trimmed(txtDESCRIPTION.text()).empty()) {
        w_.tell("Can't Save without a Property Name");
        return false;
    }
    const int target = savedInto();
    bool inUse = false;
    w_.step("cmdSAVE1_Click", [&] {
        PropertyFile properties(s.store);
        properties.open();
        const int n = std::min(s.properties.count, properties.count());
        for (int i = 1; i <= n && !inUse; ++i)
            if (i != target && trimmed(properties.read(i).PropertyId) == code) inUse = true;
    });
    if (inUse) {
        w_.tell("This Property Code ALREADY IN USE. Select another code.");
        return false;
    }
    if (!writeBoxes("cmdSAVE1_Click", false)) return false;
    w_.showPosition();
    return true;
}

int DetailsTab::savedInto() const {
    const Session& s = w_.session;
    const int shown = w_.shownProperty(PropertyEditFrm::TabDetails) > 0 ? w_.shownProperty(PropertyEditFrm::TabDetails)
                                                                         : s.properties.current;
    // A new property goes after the last one, unless the window was opened on a file whose
    // only record is blank: the new property takes its place.
    if (w_.adding() && !(shown <= s.properties.count && trimmed(record_.PropertyId).empty())) return 0;
    return shown;
}

bool DetailsTab::writeBoxes(std::string_view routine, bool trimCode) {
    Session& s = w_.session;
    const int target = savedInto();
    // While adding, every field the boxes do not set keeps its blank value; otherwise the
    // record is read afresh, so that the fields of the other tabs keep what they hold.
    std::optional<PropertyRecord> fresh = w_.adding() ? PropertyRecord{} : w_.recordToChange(target, routine);
    if (!fresh) return false;
    const std::string oldName = w_.adding() ? std::string() : trimmed(fresh->PropertyName);
    PropertyRecord r = *fresh;
    boxesInto(r);
    if (trimCode) r.PropertyId = trimmed(r.PropertyId);
    if (w_.adding()) {
        lblTenantName.setCaption("");
        w_.rental.txtRentalComments.setText("");
    }
    int written = target;
    if (target == 0) {
        written = w_.appendProperty(r, routine);
        if (written == 0) return false;
        s.properties.count = written;
    } else if (!w_.writeProperty(target, r, routine)) {
        return false;
    }
    if (!oldName.empty() && oldName != trimmed(r.PropertyName)) moveRentalComments(written, oldName, trimmed(r.PropertyName));
    s.properties.current = written;
    w_.setShownProperty(PropertyEditFrm::TabDetails, written);
    record_ = r;
    w_.setAdding(false);
    w_.refillCodeList();
    return true;
}

void DetailsTab::moveRentalComments(int property, const std::string& oldName, const std::string& newName) {
    // The comments go with the new name, unless another property still has the old one.
    bool shared = false;
    w_.step("cmdSAVE1_Click", [&] {
        PropertyFile properties(w_.session.store);
        properties.open();
        const auto all = properties.readAll();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (static_cast<int>(i) + 1 != property && trimmed(all[i].PropertyName) == oldName) shared = true;
    });
    if (shared) return;
    w_.step("cmdSAVE1_Click", [&] { renameRentalComments(w_.session.store, oldName, newName); });
}

bool DetailsTab::saveThroughPicture() {
    Session& s = w_.session;
    const int target = savedInto();
    const std::string code = trimmed(w_.cboPropertyId.text());
    const std::string tenantCode = trimmed(txtTenCode_Tab1.text());
    const std::string name = trimmed(txtDESCRIPTION.text());
    std::vector<PropertyRecord> others;
    w_.step("CmdOk2_Click", [&] {
        PropertyFile properties(s.store);
        properties.open();
        const int n = std::min(s.properties.count, properties.count());
        for (int i = 1; i <= n; ++i)
            if (i != target) others.push_back(properties.read(i));
    });
    // A refused save leaves the boxes as typed, and an add goes on: the new property is not on
    // file yet, so there is nothing to take back.
    for (const auto& other : others) {
        const char* refusal = trimmed(other.PropertyId) == code         ? "This Property Code ALREADY IN USE. Select another code."
                              : trimmed(other.PropertyId) == tenantCode ? "Duplicate Property Code and Tenant Code. Select another code."
                              : trimmed(other.PropertyName) == name     ? "This Property Name ALREADY IN USE. Select another Name."
                                                                        : nullptr;
        if (refusal != nullptr) {
            w_.tell(refusal);
            return false;
        }
    }
    bool tenantHasCode = code.empty();
    w_.step("CmdOk2_Click", [&] {
        TenantFile tenants(s.store);
        tenants.open();
        if (tenants.findByCode(code) > 0) tenantHasCode = true;
    });
    if (tenantHasCode) {
        w_.tell("Illegal Code, already in use in Tenant File, or Blank. ");
        return false;
    }
    if (tenantCode.empty())
        w_.tell("Tenant Code Not Entered. This may be done later, after Tenant info. is entered....", MsgButtons::OK,
                MsgIcon::Question);
    if (utf8::length(w_.picturePath) > PictureFrame::LongestPath) {
        // A path is never stored cut: OK stops, Cancel saves the rest with the picture as it was.
        if (w_.tell("Path\\filename is too long. Picture should be placed in same folder as program.", MsgButtons::OKCancel,
                    MsgIcon::Critical, 2, "Error Message") == forms::MsgAnswer::OK)
            return false;
        w_.picturePath = trimmed(record_.PicturePath);
        w_.picture.show(w_.picturePath);
    }
    if (!writeBoxes("CmdOk2_Click", true)) return false;
    w_.showPosition();
    return true;
}

void DetailsTab::add() {
    Session& s = w_.session;
    // The new property starts from tab 0; what was typed on the tab shown is saved or let go first.
    if (w_.SSTab1.selectedIndex() != PropertyEditFrm::TabDetails) {
        w_.SSTab1.setSelectedIndex(PropertyEditFrm::TabDetails);
        if (w_.SSTab1.selectedIndex() != PropertyEditFrm::TabDetails) return;
    } else if (!w_.adding() && !w_.changeCheck(PropertyEditFrm::TabDetails)) {
        return;
    }
    w_.setAdding(true);
    lblTenantName.setCaption("");
    w_.rental.txtRentalComments.setText("");
    w_.cboPropertyId.setText("");
    txtTenCode_Tab1.setText("");
    w_.rental.txtCommenceRental.setText("");
    // Nothing is written until the first save: the new property is not in the file, so no
    // other operation can meet it there.
    s.properties.current = s.properties.count + 1;
    fill();
    w_.cboPropertyId.setFocus();
}

void DetailsTab::abandonAdd() {
    if (!w_.adding()) return;
    // With no property on file the window stays adding: there is nothing else to show.
    if (w_.session.properties.count > 0) w_.setAdding(false);
}

void DetailsTab::cancel() {
    Session& s = w_.session;
    if (w_.adding()) {
        abandonAdd();
        s.properties.current = s.properties.count - 1;
    }
    if (s.properties.current < 1) s.properties.current = 1;
    fill();
    w_.selectCodeOf(s.properties.current);
    w_.enableAllTabs();
    w_.picture.CmdInsertPicture.setEnabled(true);
}

void DetailsTab::remove() {
    Session& s = w_.session;
    if (w_.editingRefused()) return;
    if (w_.adding()) {
        // The new property is not on file yet: deleting it ends the add.
        if (w_.tell("Delete this Property?", MsgButtons::YesNo, MsgIcon::None, 2) == forms::MsgAnswer::Yes) cancel();
        else w_.cboPropertyId.setFocus();
        return;
    }
    int found = 0;
    w_.step("DelPropertyCmd_Click", [&] {
        PropertyFile properties(s.store);
        properties.open();
        found = properties.findLastByCode(w_.cboPropertyId.text());
    });
    if (found == 0) return;
    s.properties.current = found;
    // The person sees the property the question is about.
    if (found != w_.shownProperty(PropertyEditFrm::TabDetails)) fill();
    if (w_.tell("Delete this Property?", MsgButtons::YesNo, MsgIcon::None, 2) != forms::MsgAnswer::Yes) {
        w_.cboPropertyId.setFocus();
        return;
    }
    const bool removed = w_.step("DelPropertyCmd_Click", [&] {
        PropertyFile properties(s.store);
        properties.open();
        properties.remove(found);
    });
    if (!removed) return;
    clearBoxes();
    s.properties.count = w_.recordsInFile();
    s.store.closeAll();
    // The property that took its place, or the new last one.
    w_.showPropertyOnAllTabs(found);
}

void DetailsTab::clearBoxes() {
    for (forms::TextBox* box : {&txtTenCode_Tab1, &txtDESCRIPTION, &txtADDRESS1, &txtADDRESS2, &txtSUBURB, &TxtPropDescription})
        box->setText("");
    lblTenantName.setCaption("");
    RentalTab& rental = w_.rental;
    for (forms::TextBox* box : {&rental.txtDueDate, &rental.txtSTART, &rental.txtEND, &rental.txtREVIEW, &rental.txtCommenceRental})
        box->setText("");
}

int DetailsTab::differences() const {
    const std::pair<const std::string*, std::string> fields[] = {
        {&record_.PropertyId, w_.cboPropertyId.text()}, {&record_.TenantCode, txtTenCode_Tab1.text()},
        {&record_.PropertyName, txtDESCRIPTION.text()}, {&record_.Address1, txtADDRESS1.text()},
        {&record_.Address2, txtADDRESS2.text()},       {&record_.Address3, txtSUBURB.text()}};
    int n = 0;
    for (const auto& [field, box] : fields)
        if (trimmed(*field) != trimmed(box)) ++n;
    return n;
}

void DetailsTab::checkChanges() {
    // One question for each field that differs; a Yes saves them all.
    for (int asked = differences(); asked > 0; --asked)
        if (w_.askSaveChanges(PropertyEditFrm::TabDetails)) return;
}

void DetailsTab::tenantCodeLeft() {
    int found = 0;
    w_.step("txtTenCode_Tab1_LostFocus", [&] {
        TenantFile tenants(w_.session.store);
        tenants.open();
        found = tenants.findByCode(txtTenCode_Tab1.text());
    });
    if (found > 0) {
        showTenantName(txtTenCode_Tab1.text());
        return;
    }
    // The tenant editor opens here, adding a tenant with this code, once it exists.
    w_.tell("Tenant is not yet recorded. Please do so now.  ", MsgButtons::OKCancel, MsgIcon::Critical);
}

}  // namespace kestrane
