#pragma once
// "Tenants": the tenant editor. It shows one tenant at a time with the property the tenant
// rents and the tenant's comments, and adds, saves, deletes and sorts tenants. A new tenant is
// not in Tenant.dat before its first save.
#include <array>
#include <string>

#include "app/FieldBindings.h"
#include "app/TenantRecords.h"
#include "app/Window.h"
#include "core/records/TenantRecord.h"
#include "forms/Controls.h"
#include "property/SetupWizard.h"

namespace kestrane {

class TenantFrm : public Window {
    TenantRecords tenants_{*this};

public:
    static constexpr int CodeLength = 8;
    static constexpr int InfoRows = 8;
    // The user's own label and value pairs of a tenant (elements 0 to 7 of the record's).
    struct Info {
        std::array<std::string, InfoRows> labels;
        std::array<std::string, InfoRows> data;
    };

    explicit TenantFrm(App& a);

    forms::Label codeLabel{*this, "lblTenantCode"};
    forms::ComboBox code{*this, "cboTenantCode"};
    forms::Label nameLabel{*this, "lblTenantName"};
    forms::ComboBox name{*this, "cboTenantName"};
    forms::Label address1Label{*this, "lblAddr1"};
    forms::TextBox address1{*this, "txtAddr1"};
    forms::Label address2Label{*this, "lblAddr2"};
    forms::TextBox address2{*this, "txtAddr2"};
    forms::Label address3Label{*this, "lblSub"};
    forms::TextBox address3{*this, "txtSub"};
    forms::Label postcodeLabel{*this, "lblPostcode"};
    forms::TextBox postcode{*this, "txtPOSTCODE"};
    forms::Label phoneLabel{*this, "lblPhone"};
    forms::TextBox phone{*this, "TxtPhone", 0};
    forms::Label mobileLabel{*this, "lblMobile"};
    forms::TextBox mobile{*this, "txtMOBILE"};
    forms::Label contactLabel{*this, "lblContact"};
    forms::TextBox contact{*this, "txtCONTACT"};
    forms::Label contactPhoneLabel{*this, "lblContactPhone"};
    forms::TextBox contactPhone{*this, "TxtContactPhone"};
    forms::Label faxLabel{*this, "lblFax"};
    forms::TextBox fax{*this, "TxtFax", 1};
    forms::Label bondLabel{*this, "lblBond"};
    forms::TextBox bond{*this, "txtBOND"};
    forms::Label commentsLabel{*this, "lblComments"};
    forms::TextBox comments{*this, "txtTenantComments"};
    forms::Label rentsLabel{*this, "lblRents"};
    forms::Label rentedProperty{*this, "Label1", 13};
    forms::TextBox position{*this, "txtTENANT_NO"};
    forms::Label essentialNote{*this, "lblEssential"};
    forms::CommandButton addButton{*this, "Command2"};
    forms::CommandButton deleteButton{*this, "Command3"};
    forms::CommandButton previousButton{*this, "cmdPreviousTenant"};
    forms::CommandButton nextButton{*this, "cmdNextTenant"};
    forms::CommandButton saveButton{*this, "cmdSaveTen"};
    forms::CommandButton cancelButton{*this, "CmdCancel4"};
    forms::CommandButton exitButton{*this, "ExitCmd"};
    forms::CommandButton moreButton{*this, "Command1"};
    forms::ProgressBar progress{*this, "ProgressBar1"};
    forms::MenuItem fileMenu{*this, "mnuFile"};
    forms::MenuItem exitItem{*this, "mnuExit"};
    forms::MenuItem editMenu{*this, "mnuEdit"};
    forms::MenuItem addItem{*this, "mnuAdd"};
    forms::MenuItem deleteItem{*this, "mnuDelete"};
    forms::MenuItem sortItem{*this, "mnuSort"};
    TenantWizardSteps wizard{*this};

    bool adding() const { return adding_; }
    // The tenant-info pairs of the tenant being added, kept here until its first save.
    Info& newTenantInfo() { return newInfo_; }
    TenantRecords& tenants() { return tenants_; }

    void add();
    bool save();
    void cancel();
    void remove();
    void sort();

protected:
    void Form_Load() override;

private:
    // Shows tenant n (1 when 0): its boxes, its property, its comments and the position.
    void showTenant(int n);
    void showEmpty();
    void clearBoxes();
    void refillLists();
    void page(int step);
    void codeChosen();
    void nameChosen();
    void codeTyped();
    void nameEntered();
    // Refuses the save with the first check the boxes fail; true when one did.
    bool boxesRefused();
    bool duplicateRefused(int target);
    void endAdd();
    // Whether an add is going on with something typed into it.
    bool addTyped() const;
    void setAdding(bool adding);

    FieldBindings<TenantRecord> bindings_;
    bool adding_ = false;
    bool showing_ = false;
    bool editingProtected_ = false;
    Info newInfo_;
};

}  // namespace kestrane
