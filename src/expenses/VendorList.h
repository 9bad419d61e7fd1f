#pragma once
// "Supplier List": the suppliers of Supplier.dat, sorted by name, each shown with its contact,
// phone, fax and description; Edit, Add, Save (a changed name renames the supplier) and Delete.
#include "app/Window.h"
#include "expenses/ExpenseService.h"
#include "forms/Controls.h"

namespace kestrane {

class VendorList : public Window {
public:
    explicit VendorList(App& a);

    forms::Label heading{*this, "lblSuppliers"};
    forms::Label vendorLabel{*this, "lblVendor"};
    forms::ComboBox vendor{*this, "cboVendor"};
    forms::Label contactLabel{*this, "lblContact"};
    forms::TextBox contact{*this, "ContactTxt"};
    forms::Label phoneLabel{*this, "lblPhone"};
    forms::TextBox phone{*this, "PhoneTxt"};
    forms::Label faxLabel{*this, "lblFax"};
    forms::TextBox fax{*this, "FaxTxt"};
    forms::Label descLabel{*this, "lblDesc"};
    forms::TextBox desc{*this, "DescTxt"};
    forms::CommandButton editButton{*this, "EditCmd"};
    forms::CommandButton addButton{*this, "AddCmd"};
    forms::CommandButton saveButton{*this, "SaveCmd"};
    forms::CommandButton deleteButton{*this, "DeleteCmd"};
    forms::CommandButton exitButton{*this, "ExitCmd"};

protected:
    void Form_Load() override;

private:
    void reopen();
    void showSupplier();
    void setEditable(bool editable);
    void save();
    void remove();

    ExpenseService suppliers_;
    int record_ = 0;
    bool adding_ = false;
};

}  // namespace kestrane
