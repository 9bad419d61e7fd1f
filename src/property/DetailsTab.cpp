#include "property/DetailsTab.h"

#include "core/text/Utf8.h"
#include "property/Comments.h"

namespace kestrane {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;
using Tab = PropertyTabHost::Tab;

DetailsTab::DetailsTab(Window& window, PropertyTabHost& host)
    : form(window), picture(window, host, *this), w_(window), host_(host) {
    bindings_.text(code, &PropertyRecord::PropertyId).named(codeLabel)
        .text(tenantCode, &PropertyRecord::TenantCode, CodeLength).named(fieldLabels[6])
        .text(propertyName, &PropertyRecord::PropertyName).named(fieldLabels[2])
        .text(address1, &PropertyRecord::Address1).named(fieldLabels[3])
        .text(address2, &PropertyRecord::Address2).named(fieldLabels[4])
        .text(address3, &PropertyRecord::Address3).named(fieldLabels[5])
        .uncompared(description, &PropertyRecord::PropertyDescription).named(fieldLabels[7]).severalLines();
    code.setToolTip(
        "The Property ID can be any code as long as it commences with a letter. It is used only for internal sorting.");
    propertyName.setToolTip("Property Description (eg:Unit 1)");
    address3.setToolTip("Property Suburb and Postcode (Zip code)");
    tenantCode.setToolTip("The Tenant Code entered here MUST match the Tenant Code entered in the Tenant Screen.");
    description.setMultiLine(true);
    codeLabel.setCaption("Property Code");
    fieldLabels[2].setCaption("Property Name");
    fieldLabels[3].setCaption("Address1");
    fieldLabels[4].setCaption("Address2");
    fieldLabels[5].setCaption("Address3");
    fieldLabels[6].setCaption("Tenant Code");
    fieldLabels[7].setCaption("Property Description");
    essentialNote.setCaption("* Essential");
    saveButton.setCaption("Save");
    cancelButton.setCaption("&Cancel");
    addButton.setCaption("+");
    addButton.setToolTip("Add a New Property");
    deleteButton.setCaption("-");
    deleteButton.setToolTip("Delete this Property");

    tenantCode.onLostFocus = [this] { tenantCodeLeft(); };
    code.onClick = [this] { codeChosen(); };
    code.onChange = [this] { codeChanged(); };
    saveButton.onClick = [this] {
        if (host_.editingRefused()) return;
        if (save()) refillCodeList();
    };
    cancelButton.onClick = [this] { cancel(); };
    addButton.onClick = [this] { add(); };
    deleteButton.onClick = [this] {
        if (host_.selectedTab() == PropertyTabHost::TabDetails) remove();
    };
}

void DetailsTab::useTerms(const std::string& propertyTerm, const std::string& tenantTerm) {
    codeLabel.setCaption(propertyTerm + " Code");
    fieldLabels[2].setCaption(propertyTerm + " Name");
    fieldLabels[6].setCaption(tenantTerm + " Code");
    if (propertyTerm != "Property" && propertyTerm != "Properties") {
        for (int i : {3, 4, 5}) fieldLabels[i].setCaption("Other");
        fieldLabels[7].setCaption(propertyTerm + " Description");
    }
}

void DetailsTab::fill() {
    auto& current = w_.session.properties;
    if (current.current <= 0) current.current = 1;
    host_.setShownProperty(PropertyTabHost::TabDetails, current.current);
    // A new property is not in the file before its first save.
    record_ = current.current <= current.count ? host_.properties().read(current.current, "FillTab0") : PropertyRecord{};
    bindings_.fill(record_);
    picturePath = trimmed(record_.PicturePath);
    picture.show(picturePath);
    showTenantName(record_.TenantCode);
    if (host_.adding()) tenantCode.setText("");
    host_.showPosition();
    w_.setCaption("View Properties");
}

void DetailsTab::showTenantName(const std::string& tenant) { tenantName.setCaption(host_.properties().tenantName(tenant)); }

bool DetailsTab::textRefused() {
    // Codes are compared as they will be stored, so text the file cannot hold goes first.
    return w_.boxRefused(bindings_.textProblem()) || w_.boxRefused(textProblem("Picture", picturePath));
}

bool DetailsTab::save() {
    auto& current = w_.session.properties;
    if (textRefused()) return false;
    if (trimmed(tenantCode.text()).empty()) {
        w_.tell("No Tenant Code Entered. This can be done later, after Tenant info is entered....", MsgButtons::OK,
                MsgIcon::Question);
    }
    if (trimmed(code.text()).empty()) {
        w_.tell("Can't Save without a Property ID Code");
        return false;
    }
    if (trimmed(propertyName.text()).empty()) {
        w_.tell("Can't Save without a Property Name");
        return false;
    }
    if (host_.properties().codeInUse(code.text(), savedInto(), current.count, saveButton.routine("Click"))) {
        w_.tell("This Property Code ALREADY IN USE. Select another code.");
        return false;
    }
    if (!writeBoxes(saveButton.routine("Click"), false)) return false;
    host_.showPosition();
    return true;
}

int DetailsTab::savedInto() const {
    const auto& current = w_.session.properties;
    const int shown = host_.shownProperty(PropertyTabHost::TabDetails) > 0 ? host_.shownProperty(PropertyTabHost::TabDetails)
                                                                           : current.current;
    // A new property goes after the last one, unless the window was opened on a file whose
    // only record is blank: the new property takes its place.
    if (host_.adding() && !(shown <= current.count && trimmed(record_.PropertyId).empty())) return 0;
    return shown;
}

bool DetailsTab::writeBoxes(std::string_view routine, bool trimCode) {
    auto& current = w_.session.properties;
    PropertyRecords& properties = host_.properties();
    const int target = savedInto();
    // While adding, every field the boxes do not set keeps its blank value; otherwise the
    // record is read afresh, so that the fields of the other tabs keep what they hold.
    std::optional<PropertyRecord> fresh = host_.adding() ? PropertyRecord{} : properties.readToChange(target, routine);
    if (!fresh) return false;
    const std::string oldName = host_.adding() ? std::string() : trimmed(fresh->PropertyName);
    PropertyRecord r = *fresh;
    bindings_.save(r);
    r.PicturePath = picturePath;
    if (trimCode) r.PropertyId = trimmed(r.PropertyId);
    if (host_.adding()) {
        tenantName.setCaption("");
        host_.clearRentalBoxesForNewProperty();
    }
    int written = target;
    if (target == 0) {
        written = properties.append(r, routine);
        if (written == 0) return false;
        current.count = written;
    } else if (!properties.write(target, r, routine)) {
        return false;
    }
    if (!oldName.empty() && oldName != trimmed(r.PropertyName)) moveRentalComments(written, oldName, trimmed(r.PropertyName));
    current.current = written;
    host_.setShownProperty(PropertyTabHost::TabDetails, written);
    record_ = r;
    host_.setAdding(false);
    refillCodeList();
    return true;
}

void DetailsTab::moveRentalComments(int property, const std::string& oldName, const std::string& newName) {
    // The comments go with the new name, unless another property still has the old one.
    for (const auto& other : host_.properties().others(property, w_.session.properties.count, saveButton.routine("Click")))
        if (trimmed(other.PropertyName) == oldName) return;
    w_.changeStep(saveButton.routine("Click"),
                  "The rental comments were not moved to the new name; RentalComments.dat is as it was.",
                  [&] { renameRentalComments(w_.session.store, oldName, newName); });
}

bool DetailsTab::saveThroughPicture() {
    if (textRefused()) return false;
    const int target = savedInto();
    const std::string typedCode = trimmed(code.text());
    const std::string typedTenant = trimmed(tenantCode.text());
    const std::string name = trimmed(propertyName.text());
    // A refused save leaves the boxes as typed, and an add goes on: the new property is not on
    // file yet, so there is nothing to take back.
    for (const auto& other : host_.properties().others(target, w_.session.properties.count, picture.okButton.routine("Click"))) {
        const char* refusal = trimmed(other.PropertyId) == typedCode ? "This Property Code ALREADY IN USE. Select another code."
                              : trimmed(other.PropertyId) == typedTenant
                                  ? "Duplicate Property Code and Tenant Code. Select another code."
                              : trimmed(other.PropertyName) == name ? "This Property Name ALREADY IN USE. Select another Name."
                                                                    : nullptr;
        if (refusal != nullptr) {
            w_.tell(refusal);
            return false;
        }
    }
    if (typedCode.empty() || host_.properties().tenantExists(typedCode, picture.okButton.routine("Click"))) {
        w_.tell("Illegal Code, already in use in Tenant File, or Blank. ");
        return false;
    }
    if (typedTenant.empty())
        w_.tell("Tenant Code Not Entered. This may be done later, after Tenant info. is entered....", MsgButtons::OK,
                MsgIcon::Question);
    if (utf8::length(picturePath) > PictureFrame::LongestPath) {
        // A path is never stored cut: OK stops, Cancel saves the rest with the picture as it was.
        if (w_.tell("Path\\filename is too long. Picture should be placed in same folder as program.", MsgButtons::OKCancel,
                    MsgIcon::Critical, 2, "Error Message") == MsgAnswer::OK)
            return false;
        picturePath = trimmed(record_.PicturePath);
        picture.show(picturePath);
    }
    if (!writeBoxes(picture.okButton.routine("Click"), true)) return false;
    host_.showPosition();
    return true;
}

void DetailsTab::add() {
    auto& current = w_.session.properties;
    // The new property starts from tab 0; what was typed on the tab shown is saved or let go first.
    if (host_.selectedTab() != PropertyTabHost::TabDetails) {
        host_.selectTab(PropertyTabHost::TabDetails);
        if (host_.selectedTab() != PropertyTabHost::TabDetails) return;
    } else if (!host_.adding() && !host_.changeCheck(PropertyTabHost::TabDetails)) {
        return;
    }
    host_.setAdding(true);
    tenantName.setCaption("");
    code.setText("");
    tenantCode.setText("");
    host_.clearRentalBoxesForNewProperty();
    // Nothing is written until the first save: the new property is not in the file, so no
    // other operation can meet it there.
    current.current = current.count + 1;
    fill();
    code.setFocus();
}

void DetailsTab::abandonAdd() {
    if (!host_.adding()) return;
    // With no property on file the window stays adding: there is nothing else to show.
    if (w_.session.properties.count > 0) host_.setAdding(false);
}

void DetailsTab::cancel() {
    auto& current = w_.session.properties;
    if (host_.adding()) {
        abandonAdd();
        current.current = current.count - 1;
    }
    if (current.current < 1) current.current = 1;
    fill();
    selectCodeOf(current.current);
    host_.enableAllTabs();
    picture.insertButton.setEnabled(true);
}

void DetailsTab::remove() {
    auto& current = w_.session.properties;
    if (host_.editingRefused()) return;
    if (host_.adding()) {
        // The new property is not on file yet: deleting it ends the add.
        if (w_.tell("Delete this Property?", MsgButtons::YesNo, MsgIcon::None, 2) == MsgAnswer::Yes) cancel();
        else code.setFocus();
        return;
    }
    const int found = host_.properties().findLastByCode(code.text(), deleteButton.routine("Click"));
    if (found == 0) return;
    current.current = found;
    // The person sees the property the question is about.
    if (found != host_.shownProperty(PropertyTabHost::TabDetails)) fill();
    if (w_.tell("Delete this Property?", MsgButtons::YesNo, MsgIcon::None, 2) != MsgAnswer::Yes) {
        code.setFocus();
        return;
    }
    if (!host_.properties().remove(found, deleteButton.routine("Click"))) return;
    clearBoxes();
    current.count = host_.properties().count(deleteButton.routine("Click"));
    w_.session.store.closeAll();
    // The property that took its place, or the new last one.
    host_.showPropertyOnAllTabs(found);
}

void DetailsTab::clearBoxes() {
    for (forms::TextBox* box : {&tenantCode, &propertyName, &address1, &address2, &address3, &description}) box->setText("");
    tenantName.setCaption("");
}

void DetailsTab::checkChanges() {
    host_.askForChanges(PropertyTabHost::TabDetails, bindings_.differing(record_), false);
}

void DetailsTab::tenantCodeLeft() {
    if (host_.tenantLookUpPaused()) return;
    if (host_.properties().tenantExists(tenantCode.text(), tenantCode.routine("LostFocus"))) {
        showTenantName(tenantCode.text());
        return;
    }
    // The tenant editor opens adding a tenant with this code; Cancel leaves it for later.
    if (w_.tell("Tenant is not yet recorded. Please do so now.  ", MsgButtons::OKCancel, MsgIcon::Critical) == MsgAnswer::OK)
        host_.openTenantEditor(trimmed(tenantCode.text()));
}

void DetailsTab::refillCodeList() {
    if (w_.session.properties.count == 0) {
        // Nothing on file: the list offers no code (after the last delete it held the deleted one).
        if (code.listCount() > 0) {
            auto keepClick = std::move(code.onClick);
            code.clear();
            code.onClick = std::move(keepClick);
        }
        return;
    }
    const std::string shown = code.text();
    const auto codes = host_.properties().codes(w_.session.properties.count, "RefillCodeList");
    auto keepClick = std::move(code.onClick);
    code.clear();
    for (const auto& c : codes) code.addItem(c);
    int at = code.findItem(shown);
    if (at < 0 && code.listCount() > 0) at = 0;
    if (at >= 0) code.setListIndex(at);
    code.onClick = std::move(keepClick);
}

void DetailsTab::selectCodeOf(int property) {
    const int at = property - 1;
    if (at < 0 || at >= code.listCount()) return;
    auto keepClick = std::move(code.onClick);
    code.setListIndex(at);
    code.onClick = std::move(keepClick);
}

void DetailsTab::codeChosen() {
    const int at = code.listIndex();
    if (at < 0) return;
    abandonAdd();
    const int found = host_.properties().findByCode(code.item(at), code.routine("Click"));
    if (found == 0) return;
    w_.session.properties.current = found;
    fill();
}

void DetailsTab::codeChanged() {
    const std::string text = code.text();
    if (utf8::length(text) <= CodeLength) return;
    w_.ui().beep();
    code.setText(std::string(utf8::left(text, CodeLength)));
    w_.tell("Maximum length is 8", MsgButtons::OKCancel, MsgIcon::Critical);
}

}  // namespace kestrane
