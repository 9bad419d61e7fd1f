/*
 * Runs the expenses window. A filter area (property, code and period) chooses which expenses the
 * list shows, and an edit area shows, adds, saves and deletes one expense through ExpenseService.
 * current_ holds the 1-based number in the whole file of the expense being edited: 0 for none, and
 * count + 1 while adding. shown_ is the filter the list was last built with, and editing works
 * only while it lists every expense. filling_ is set while code fills combos or the list, so that
 * their click handlers do not take it for the user's choice. Most actions end any adding first.
 */
#include "expenses/ExpensesFrm.h"

#include <algorithm>

#include "core/records/Fields.h"
#include "expenses/VendorList.h"

namespace kestrane {

namespace {
const std::string kFullListNote = "To edit an entry, select the required line, make the correction and Save.";
const std::string kAddingNote = "Enter information and Save.";
const std::string kLimitedNote = "To edit an entry, select \"ALL\" in both boxes and  make \"Period\" dates blank.";

// Duplicate items are skipped. A box with "All" is reset to it, and a box without "All" keeps the
// text it had.
void fillCombo(forms::ComboBox& combo, const std::vector<std::string>& items, bool withAll) {
    const std::string text = combo.text();
    combo.clear();
    for (const auto& item : items)
        if (combo.findItem(item) < 0) combo.addItem(item);
    if (withAll) combo.addItem(expense::All);
    combo.setText(withAll ? expense::All : text);
}
}  // namespace

ExpensesFrm::ExpensesFrm(App& a) : Window(a, "ExpensesFrm"), expenses_(a.session.store, a.session.dateForm) {
    setCaption("Expenses");
    property.setStyle(forms::ComboStyle::DropDownList);
    property.setSorted(true);
    code.setStyle(forms::ComboStyle::DropDownList);
    code.setSorted(true);
    codeLabel.setCaption("Choose Expense Code");
    periodFrame.setCaption("Period");
    fromLabel.setCaption("From");
    toLabel.setCaption("To");
    enterDates.setCaption("Enter Date Ranges.");
    okButton.setCaption("&Ok");
    limited.setText("Limited View Mode");
    limited.setLocked(true);
    dateLabel.setCaption("Date");
    expenseLabel.setCaption("Description");
    payToLabel.setCaption("Supplier");
    propertyId.setSorted(true);
    expense.setSorted(true);
    saveButton.setCaption("&Save");
    cancelButton.setCaption("&Cancel");
    deleteButton.setCaption("&Delete");
    addButton.setCaption("&Add");
    printButton.setCaption("&Print");
    previewButton.setCaption("Print Previe&w");
    previewButton.setToolTip("Shows the list as it will print, without printing it.");
    exitButton.setCaption("&Exit");
    fileMenu.setCaption("&File");
    printItem.setCaption("&Print");
    previewItem.setCaption("Print Previe&w");
    exitItem.setCaption("&Exit");
    editMenu.setCaption("&Edit");
    addItem.setCaption("&Add");
    viewMenu.setCaption("&View");
    byPropertyItem.setCaption("by &Property");
    byCodeItem.setCaption("by &Expense Code");
    byDateItem.setCaption("by &Date");
    vendorsItem.setCaption("&List Vendors");
    // The date is not among the rows: it is a picker, shown and saved on its own.
    bindings_.text(propertyId, &ExpenseRecord::PropertyId)
        .text(expense, &ExpenseRecord::ExpenseText)
        .text(payTo, &ExpenseRecord::PayTo)
        .amount(cost, "Cost", &ExpenseRecord::Cost, "####.00");

    // A click on either filter box rebuilds the list, except while code is filling the boxes.
    for (forms::ComboBox* filterBox : {&property, &code})
        filterBox->onClick = [this] {
            if (!filling_) refresh();
        };
    okButton.onClick = [this] { refresh(); };
    list.onClick = [this] {
        if (!filling_) selectLine();
    };
    addButton.onClick = [this] { add(); };
    addItem.onClick = [this] { add(); };
    saveButton.onClick = [this] { save(); };
    // Cancel shows the last expense on file and then rebuilds the list.
    cancelButton.onClick = [this] {
        cancel();
        refresh();
    };
    deleteButton.onClick = [this] { remove(); };
    printButton.onClick = [this] { print(); };
    printItem.onClick = [this] { print(); };
    previewButton.onClick = [this] { preview(); };
    previewItem.onClick = [this] { preview(); };
    standBeside(previewButton, printButton);
    standBeside(previewItem, printItem);
    exitButton.onClick = [this] { unload(); };
    // The menu item refuses to close while adding; the button is disabled by setEditing in that
    // case.
    exitItem.onClick = [this] {
        if (!adding_) unload();
    };
    byPropertyItem.onClick = [this] { chooseView(ExpenseView::ByProperty); };
    byCodeItem.onClick = [this] { chooseView(ExpenseView::ByCode); };
    byDateItem.onClick = [this] { chooseView(ExpenseView::ByDate); };
    vendorsItem.onClick = [this] {
        auto& vendors = app.window<VendorList>();
        vendors.show(forms::ShowMode::Modal);
        // A supplier renamed in the list is the same supplier: the expense being entered
        // follows it rather than bringing the old name back at its save.
        const std::string supplier = vendors.nameNow(payTo.text());
        vendors.unload();
        // The combos are rebuilt so that renamed or merged suppliers show; payTo is then set to
        // the name nameNow gave.
        fillChoices();
        payTo.setText(supplier);
    };
}

void ExpensesFrm::Form_Load() {
    logEntry("Form_Load");
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    const std::string term = trimmed(landlord.PropertyTerm);
    propertyLabel.setCaption("Choose " + term);
    propertyIdLabel.setCaption(term + " ID");
    costLabel.setCaption("Cost " + trimmed(landlord.MoneySymbol));
    // An empty term is treated as "Property", so the menu keeps its own access key.
    const bool plain = term == "Property" || term.empty();
    byPropertyItem.setCaption(plain ? "by &Property" : "by " + term);
    heading.setCaption(expenseListHeading(term));
    adding_ = false;
    current_ = 0;
    date.setValue(session.today());
    exitButton.setEnabled(true);
    fillChoices();
    // chooseView builds the first list, so the boxes must be filled before it.
    chooseView(ExpenseView::ByProperty);
}

void ExpensesFrm::fillChoices() {
    std::vector<std::string> ids, descriptions, suppliers;
    step("Form_Load", [&] {
        ids = expenses_.propertyIds();
        descriptions = expenses_.descriptions();
        suppliers = expenses_.supplierNames();
    });
    // Guards the combo clicks while their items and text change.
    filling_ = true;
    fillCombo(property, ids, true);
    fillCombo(code, descriptions, true);
    fillCombo(propertyId, ids, false);
    fillCombo(expense, descriptions, false);
    fillCombo(payTo, suppliers, false);
    filling_ = false;
}

void ExpensesFrm::chooseView(ExpenseView view) {
    // A view change drops an expense being added.
    if (adding_) cancel();
    view_ = view;
    filling_ = true;
    property.setText(expense::All);
    code.setText(expense::All);
    filling_ = false;
    const bool byDate = view == ExpenseView::ByDate;
    periodFrame.setVisible(byDate);
    enterDates.setVisible(byDate);
    from.setText("");
    to.setText("");
    if (byDate) {
        std::vector<ExpenseRecord> all;
        step("mnuByDate_Click", [&] { all = expenses_.all(); });
        // The period starts at the first expense on file, the earliest one since save keeps the
        // file sorted by date, and ends today.
        if (!all.empty()) from.setText(trimmed(all.front().ExpenseDate));
        to.setText(session.todayText());
    }
    if (view == ExpenseView::ByProperty) property.setEnabled(true);
    if (view == ExpenseView::ByCode) property.setEnabled(false);
    code.setEnabled(view == ExpenseView::ByCode);
    propertyLabel.setEnabled(!byDate);
    refresh();
}

ExpenseFilter ExpensesFrm::filter() const {
    ExpenseFilter f;
    f.view = view_;
    f.property = property.text();
    f.code = code.text();
    // Only the date view sets period keys, so in the other views full() depends on the two boxes
    // alone.
    if (view_ == ExpenseView::ByDate) {
        f.fromKey = expenseDateKey(from.text(), session.dateForm);
        f.toKey = expenseDateKey(to.text(), session.dateForm);
    }
    return f;
}

void ExpensesFrm::setEditing(bool full) {
    limited.setVisible(!full);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&propertyId, &date, &expense, &payTo, &cost, &saveButton,
                                                                    &cancelButton, &deleteButton})
        c->setEnabled(full);
    // A limited list shows the limited note, whatever is being added.
    editor.setCaption(!full ? kLimitedNote : adding_ ? kAddingNote : kFullListNote);
    // Adding is offered only in the property view over the full list, and not during an add.
    const bool canAdd = full && !adding_ && view_ == ExpenseView::ByProperty;
    addButton.setEnabled(canAdd);
    addItem.setEnabled(canAdd);
    editMenu.setEnabled(full && view_ != ExpenseView::ByDate);
    exitButton.setEnabled(!adding_);
}

void ExpensesFrm::refresh() {
    if (adding_) cancel();
    std::vector<ExpenseRecord> all;
    step("ListExpenses", [&] { all = expenses_.all(); });
    // Stored before the list is built; save, delete, add and line clicks check it rather than the
    // boxes as they now stand.
    shown_ = filter();
    const ExpenseFilter& f = shown_;
    std::vector<std::string> lines;
    std::vector<int> records;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!f.lists(all[i], session.dateForm)) continue;
        lines.push_back(expenseListLine(all[i]));
        records.push_back(static_cast<int>(i) + 1);
    }
    filling_ = true;
    // Each line carries its expense's 1-based number in the whole file as item data.
    list.setItems(lines, records);
    // The expense chosen stays chosen while it is listed; one no longer listed is no choice.
    const auto chosen = std::find(records.begin(), records.end(), current_);
    if (chosen == records.end())
        current_ = 0;
    else
        list.setListIndex(static_cast<int>(chosen - records.begin()));
    filling_ = false;
    setEditing(f.full());
}

void ExpensesFrm::selectLine() {
    // A click on a limited list shows nothing in the edit area.
    if (list.listIndex() < 0 || !shown_.full()) return;
    if (adding_) {
        cancel();
        setEditing(true);
    }
    const int n = list.itemData(list.listIndex());
    std::vector<ExpenseRecord> all;
    // The file is read again, and a number no longer on it is ignored.
    step("lstExpenses_Click", [&] { all = expenses_.all(); });
    if (n < 1 || n > static_cast<int>(all.size())) return;
    current_ = n;
    showExpense(all[static_cast<std::size_t>(n - 1)]);
}

void ExpensesFrm::showExpense(const ExpenseRecord& e) {
    bindings_.fill(e);
    // An unreadable stored date shows today.
    date.setValue(session.dateForm.parse(trimmed(e.ExpenseDate)).value_or(session.today()));
}

void ExpensesFrm::add() {
    if (adding_ || !shown_.full()) return;
    std::vector<ExpenseRecord> all;
    step("AddCmd_Click", [&] { all = expenses_.all(); });
    adding_ = true;
    // count + 1 is the number save takes as a new expense.
    current_ = static_cast<int>(all.size()) + 1;
    list.setListIndex(-1);
    // A new expense starts from empty boxes, never from the text of the one shown before.
    bindings_.fill(ExpenseRecord{});
    date.setValue(session.today());
    cost.setText("");
    setEditing(true);
}

void ExpensesFrm::save() {
    logEntry("cmdSave_Click");
    // The edit area belongs to the list as last shown: dates typed into the period but not yet
    // applied with "&Ok" do not stop a save.
    if (!shown_.full()) return;
    if (current_ == 0) return tellNothingChosen("save");
    ExpenseEntry entry{propertyId.text(), date.value(), expense.text(), payTo.text(), cost.text()};
    // The text check comes first, then the bindings' own check; the first that refuses stops the
    // save.
    if (boxRefused(expenseTextProblem(entry)) || boxRefused(bindings_.refusal())) return;
    if (!propertyConfirmed()) return;
    int placed = 0;
    // Each step of the save is tried once more by the service before it gives up.
    if (!step("cmdSave_Click", [&] { placed = expenses_.save(current_, entry); })) {
        tell("The expense was not saved: expenses.dat could not be written. Nothing was changed.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
        return;
    }
    // adding_ is cleared before refresh, which would otherwise cancel and load the last expense;
    // fillChoices runs first so that a new description or supplier is offered.
    adding_ = false;
    fillChoices();
    refresh();
    // placed is the expense's number after the date sort, so it can differ from the number it was
    // saved under.
    current_ = placed;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.itemData(i) == placed) list.setListIndex(i);
}

bool ExpensesFrm::propertyConfirmed() {
    const std::string id = trimmed(propertyId.text());
    if (id.empty()) return true;  // an expense of no one property
    std::vector<std::string> ids;
    // If the property ids cannot be read, the save goes on without asking.
    if (!step("cmdSave_Click", [&] { ids = expenses_.propertyIds(); })) return true;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return true;
    return tell("Property " + id + " is not on file. Save the expense anyway?", forms::MsgButtons::YesNo,
                forms::MsgIcon::Question, 2) == forms::MsgAnswer::Yes;
}

void ExpensesFrm::cancel() {
    std::vector<ExpenseRecord> all;
    step("cmdCancel_Click", [&] { all = expenses_.all(); });
    adding_ = false;
    // The last expense becomes current; with none on file, current_ is 0 and the boxes keep their
    // text.
    current_ = static_cast<int>(all.size());
    if (current_ > 0) showExpense(all.back());
}

void ExpensesFrm::remove() {
    logEntry("cmdDelete_Click");
    // Delete while adding only drops the new entry and writes nothing.
    if (adding_) {
        cancel();
        refresh();
        return;
    }
    if (!shown_.full()) return;
    if (current_ < 1) return tellNothingChosen("delete");
    if (!step("cmdDelete_Click", [&] { expenses_.remove(current_); }))
        tell("The expense was not deleted: expenses.dat could not be written. It is as it was.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
    // Whether or not the delete worked, nothing stays chosen and the list is rebuilt from the
    // file.
    current_ = 0;
    refresh();
}

}  // namespace kestrane
