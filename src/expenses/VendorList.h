#pragma once
// "Supplier List": the suppliers of Supplier.dat, sorted by name, each shown with its contact,
// phone, fax and description; Edit, Add, Save (a changed name renames the supplier; a name
// another supplier has merges the two, after asking) and Delete.
#include <string>
#include <utility>
#include <vector>

#include "app/FieldBindings.h"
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

    // The name a supplier of that name has now, after the renames of this window's session.
    std::string nameNow(const std::string& name) const;

protected:
    void Form_Load() override;

private:
    void reopen();
    void showSupplier();
    void setEditable(bool editable);
    void save();
    void remove();

    ExpenseService suppliers_;
    // The boxes of a supplier: filled, saved and checked from this one table.
    FieldBindings<SupplierRecord> bindings_;
    int record_ = 0;
    bool adding_ = false;
    std::vector<std::pair<std::string, std::string>> renames_;  // old name, new name, in order
};

}  // namespace kestrane
