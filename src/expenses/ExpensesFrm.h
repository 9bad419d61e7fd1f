#pragma once
// "Expenses": the expenses listed by property, by description or by date, the edit area that
// enters and corrects them, and the printed list with its total. Editing happens only in the
// full list (every property, every description, no period); each listed line keeps the number
// of the expense it shows.
#include <string>

#include "app/ChosenPrinter.h"
#include "app/FieldBindings.h"
#include "app/Window.h"
#include "expenses/ExpenseService.h"
#include "forms/Controls.h"

namespace kestrane {

class ExpensesFrm : public Window {
public:
    explicit ExpensesFrm(App& a);

    forms::Label propertyLabel{*this, "lblProperty"};
    forms::ComboBox property{*this, "cboProperty"};
    forms::Label codeLabel{*this, "lblExpenseCode"};
    forms::ComboBox code{*this, "cboExpenseCode"};
    forms::Frame periodFrame{*this, "frmSelectDate"};
    forms::Label fromLabel{*this, "lblFrom"};
    forms::TextBox from{*this, "PeriodFromTxt"};
    forms::Label toLabel{*this, "lblTo"};
    forms::TextBox to{*this, "PeriodToTxt"};
    forms::Label enterDates{*this, "lblEnterDates"};
    forms::CommandButton okButton{*this, "CmdOk"};
    forms::Label heading{*this, "Label4"};
    forms::ListBox list{*this, "lstExpenses"};

    forms::Frame editor{*this, "PropExpEditfrm"};
    forms::TextBox limited{*this, "txtLimitedView"};
    forms::Label propertyIdLabel{*this, "lblPropertyId"};
    forms::ComboBox propertyId{*this, "cboPropertyId"};
    forms::Label dateLabel{*this, "lblDate"};
    forms::DatePicker date{*this, "DTPicker1"};
    forms::Label expenseLabel{*this, "lblExpense"};
    forms::ComboBox expense{*this, "cboExpense"};
    forms::Label payToLabel{*this, "lblPayTo"};
    forms::ComboBox payTo{*this, "cboPayTo"};
    forms::Label costLabel{*this, "lblCost"};
    forms::TextBox cost{*this, "txtPermCharges"};
    forms::CommandButton saveButton{*this, "cmdSave"};
    forms::CommandButton cancelButton{*this, "cmdCancel"};
    forms::CommandButton deleteButton{*this, "cmdDelete"};
    forms::CommandButton addButton{*this, "AddCmd"};
    forms::CommandButton printButton{*this, "cmdPrint"};
    forms::CommandButton previewButton{*this, "cmdPreview"};
    forms::CommandButton exitButton{*this, "cmdExit"};

    forms::MenuItem fileMenu{*this, "mnuFile"};
    forms::MenuItem printItem{*this, "mnuPrint"};
    forms::MenuItem previewItem{*this, "mnuPreview"};
    forms::MenuItem exitItem{*this, "mnuExit"};
    forms::MenuItem editMenu{*this, "mnuEdit"};
    forms::MenuItem addItem{*this, "mnuAdd"};
    forms::MenuItem viewMenu{*this, "mnuView"};
    forms::MenuItem byPropertyItem{*this, "mnuByProperty"};
    forms::MenuItem byCodeItem{*this, "mnuByCode"};
    forms::MenuItem byDateItem{*this, "mnuByDate"};
    forms::MenuItem vendorsItem{*this, "mnuListVendors"};

    // The number of the expense the edit area shows; the count + 1 while adding; 0 when none.
    int currentExpense() const { return current_; }
    bool adding() const { return adding_; }

protected:
    void Form_Load() override;

private:
    // ExpensesFrm.cpp: views, the list and the edit area.
    void fillChoices();
    void chooseView(ExpenseView view);
    void refresh();
    void selectLine();
    void showExpense(const ExpenseRecord& e);
    void add();
    void save();
    // Ends an add; the edit area shows the last expense. The caller lists again.
    void cancel();
    void remove();
    void setEditing(bool full);
    // The view and filters as typed; the list shows those of the last listing (shown_).
    ExpenseFilter filter() const;
    // Asks before an expense is saved for a property that is not on file; true: save it.
    bool propertyConfirmed();
    // ExpensesFrmPrint.cpp: the listed expenses as they print, read afresh.
    print::Drawing report(std::string_view routine);
    void print();
    void preview();

    ExpenseService expenses_;
    FieldBindings<ExpenseRecord> bindings_;
    ExpenseFilter shown_;
    ChosenPrinter printer_{*this, "Print Expenses", ChosenPrinter::OnCancel::AskAgain};
    ExpenseView view_ = ExpenseView::ByProperty;
    int current_ = 0;
    bool adding_ = false;
    bool filling_ = false;
};

}  // namespace kestrane
