#pragma once
// Tab 0 of the main window: the property's code, name, address, tenant and description, with
// the code list, add, save, cancel and delete, and the property's picture.
#include <string>
#include <string_view>

#include "app/FieldBindings.h"
#include "app/Window.h"
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"
#include "property/PictureFrame.h"
#include "property/PropertyTabHost.h"

namespace kestrane {

class DetailsTab {
public:
    static constexpr int CodeLength = 8;

    DetailsTab(Window& window, PropertyTabHost& host);

    forms::Form& form;
    forms::ComboBox code{form, "cboPropertyId"};
    forms::TextBox propertyName{form, "txtDESCRIPTION"};
    forms::TextBox address1{form, "txtADDRESS1"};
    forms::TextBox address2{form, "txtADDRESS2"};
    forms::TextBox address3{form, "txtSUBURB"};
    forms::TextBox tenantCode{form, "txtTenCode_Tab1"};
    forms::TextBox description{form, "TxtPropDescription"};
    forms::Label tenantName{form, "lblTenantName"};
    forms::Label codeLabel{form, "LblCode", 1};
    forms::ControlArray<forms::Label> fieldLabels{form, "Label1", 6, 2};  // Label1(2) .. Label1(7)
    forms::Label essentialNote{form, "lblEssential"};
    forms::CommandButton saveButton{form, "cmdSAVE1"};
    forms::CommandButton cancelButton{form, "CmdCancel"};
    forms::CommandButton addButton{form, "AddPropertyCmd"};
    forms::CommandButton deleteButton{form, "DelPropertyCmd"};
    PictureFrame picture;

    // The captions that follow the configured terms for a property and a tenant.
    void useTerms(const std::string& propertyTerm, const std::string& tenantTerm);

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
    int differences() const { return bindings_.differences(record_); }
    // Asks "Save Changes ?" for each box that differs from the record, until a Yes saves.
    void checkChanges();
    void clearBoxes();

    // The code list: the trimmed code of every property in file order, keeping the code shown
    // chosen (the first when it is gone; empty when there is no property).
    void refillCodeList();
    void selectCodeOf(int property);
    // The name of the tenant whose code the tenant code box holds.
    void refreshTenantName() { showTenantName(tenantCode.text()); }

    // The path of the picture shown, as stored.
    std::string picturePath;

private:
    // Tells the person and returns true when a box holds text the record cannot.
    bool textRefused();
    void showTenantName(const std::string& tenant);
    void codeChosen();
    void codeChanged();
    // Leaving the tenant code box: an unknown tenant code sends the person to the tenant editor.
    void tenantCodeLeft();
    // The record a save of the boxes writes: the property shown, or 0 for a new property that
    // is appended.
    int savedInto() const;
    // Writes the boxes (the code trimmed when asked), counts a new property, and refills the
    // code list; false when nothing was written.
    bool writeBoxes(std::string_view routine, bool trimCode);
    // A rename takes the property's rental comments, kept under its name, to the new name.
    void moveRentalComments(int property, const std::string& oldName, const std::string& newName);

    Window& w_;
    PropertyTabHost& host_;
    FieldBindings<PropertyRecord> bindings_;
    PropertyRecord record_;
};

}  // namespace kestrane
