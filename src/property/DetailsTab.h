#pragma once
// Tab 0 of the main window: the property's code, name, address, tenant and description, with
// add, save, cancel and delete.
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class DetailsTab {
public:
    explicit DetailsTab(PropertyEditFrm& w);

    forms::Form& form;
    forms::TextBox txtDESCRIPTION{form, "txtDESCRIPTION"};
    forms::TextBox txtADDRESS1{form, "txtADDRESS1"};
    forms::TextBox txtADDRESS2{form, "txtADDRESS2"};
    forms::TextBox txtSUBURB{form, "txtSUBURB"};
    forms::TextBox txtTenCode_Tab1{form, "txtTenCode_Tab1"};
    forms::TextBox TxtPropDescription{form, "TxtPropDescription"};
    forms::Label lblTenantName{form, "lblTenantName"};
    forms::Label LblCode1{form, "LblCode", 1};
    forms::ControlArray<forms::Label> Label1{form, "Label1", 6, 2};  // Label1(2) .. Label1(7)
    forms::Label lblEssential{form, "lblEssential"};

    // The record as the tab was last filled or saved, for the change check.
    const PropertyRecord& record() const { return record_; }

    void fill();
    // Returns whether the record was written.
    bool save();
    // The save after a picture was chosen, with stricter checks: names too must be unique,
    // and the code must not be a tenant's.
    bool saveThroughPicture();
    void add();
    void cancel();
    // Ends an add that was not saved; nothing of it is in the file.
    void abandonAdd();
    void remove();
    // How many of the compared boxes differ from the record.
    int differences() const;
    // Asks "Save Changes ?" for each box that differs from the record, until a Yes saves.
    void checkChanges();
    // Leaving the tenant code box: an unknown tenant code sends the person to the tenant editor.
    void tenantCodeLeft();

private:
    // The boxes into the record: code, tenant, name, address, description and picture path.
    void boxesInto(PropertyRecord& r) const;
    void showTenantName(const std::string& tenantCode);
    // The record a save of the boxes writes: the property shown, or 0 for a new property that
    // is appended.
    int savedInto() const;
    // Writes the boxes (the code trimmed when asked), counts a new property, and refills the
    // code list; false when nothing was written.
    bool writeBoxes(std::string_view routine, bool trimCode);
    // A rename takes the property's rental comments, kept under its name, to the new name.
    void moveRentalComments(int property, const std::string& oldName, const std::string& newName);
    void clearBoxes();

    PropertyEditFrm& w_;
    PropertyRecord record_;
};

}  // namespace kestrane
