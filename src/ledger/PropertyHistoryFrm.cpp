/*
 * Runs the ledger window: a property and an optional period choose which ledger lines are listed,
 * the line chosen in the list is shown in the editor below, and the editor saves, adds or deletes
 * lines through a LedgerService. The filling_ flag is set while code fills the property box, the
 * date pickers or the list, so their handlers neither refresh nor select partway through. current_
 * holds the chosen line's 1-based ledger number (0 for none), and copying_, archiveView_ and
 * archiveSelection_ mark modes that keep the editor covered. Form_Load checks access and labels
 * the window, then open() resets every mode and fills the boxes; refresh() rebuilds the list from
 * the file after each change.
 */
#include "ledger/PropertyHistoryFrm.h"

#include "admin/ExportFrm.h"
#include "admin/Guard.h"
#include "app/PropertyRecords.h"
#include "core/records/Fields.h"
#include "core/text/NumberCheck.h"
#include "core/text/Numbers.h"
#include "core/text/TextCheck.h"

namespace kestrane {

namespace {
// Mask used to format the editor's amounts.
constexpr const char* kMask = "#######.00";
// The period button's caption also tells which way it will switch; switchPeriod compares it with
// kEnableDates.
const std::string kEnableDates = "Ena&ble Dates";
const std::string kDisableDates = "Disa&ble Dates";
}  // namespace

// The service keeps only the session's store and date form; no file is opened here.
PropertyHistoryFrm::PropertyHistoryFrm(App& a) : Window(a, "PropertyHistoryFrm"), ledger_(a.session.store, a.session.dateForm) {
    setCaption(Caption);
    property.setStyle(forms::ComboStyle::DropDownList);
    property.setSorted(true);
    property.setToolTip("Select Property to View");
    periodFrame.setCaption("Period");
    fromLabel.setCaption("From");
    toLabel.setCaption("To");
    periodButton.setCaption(kDisableDates);
    dateLabel.setCaption("Date");
    descriptionLabel.setCaption("Description");
    chargesLabel.setCaption("Charges");
    receiptsLabel.setCaption("Receipts");
    refLabel.setCaption("Reference");
    // setCovered shows this cover together with disabling the editor's controls, and its tool tip
    // tells how to make a line editable.
    cover.setLocked(true);
    cover.setBackColor(0xC0C0C0);
    cover.setToolTip("Choose \"All\", disable the dates and select a line to edit it.");
    propId.setMaxLength(10);
    tenantId.setMaxLength(10);
    description.setMaxLength(30);
    ref.setMaxLength(16);
    saveButton.setCaption("&Save");
    cancelButton.setCaption("&Cancel");
    deleteButton.setCaption("&Delete");
    okButton.setCaption("&Ok");
    okButton.setToolTip("Show the list again for the property and period chosen.");
    cancelArchiveButton.setCaption("&Cancel");
    copyReceiptButton.setCaption("&Print Copy Receipt");
    reportButton.setCaption("Pri&nt Report");
    printButton.setCaption("Print");
    reportPreviewButton.setCaption("Preview &Report");
    reportPreviewButton.setToolTip("Shows the report as it will print, without printing it.");
    previewButton.setCaption("Print Previe&w");
    previewButton.setToolTip("Shows the copy receipt as it will print, without printing it.");
    reprintNote.setLocked(true);
    retrieving.setLocked(true);
    recordNumber.setLocked(true);
    exitButton.setCaption("&Exit");
    archiveMessage.setLocked(true);
    archiveMessage2.setLocked(true);
    archiveOkButton.setCaption("Ok");
    archiveNote.setCaption("Select the last entry of the list to be Archived, then hit Ok.");
    fileMenu.setCaption("&File");
    exportItem.setCaption("&Export");
    copyReceiptItem.setCaption("&Print Copy Receipt");
    exitItem.setCaption("&Exit");
    editMenu.setCaption("&Edit");
    editItem.setCaption("&Edit");
    addItem.setCaption("&Add");
    deleteItem.setCaption("&Delete");
    sortItem.setCaption("&Sort");
    archiveMenu.setCaption("A&rchive");
    sendToArchiveItem.setCaption("&Send to Archive");
    viewArchiveItem.setCaption("&View Archive");

    // Handlers below ignore events raised while filling_ is set, that is, while the code itself
    // changes a box.
    property.onClick = [this] {
        if (!filling_) refresh();
    };
    property.onKeyDown = [this](int& keyCode, int shift) {
        constexpr int F2 = 113, Ctrl = 2;
        // shift must be exactly Ctrl, so Ctrl+Shift+F2 does not call startAnyCopy.
        if (keyCode == F2 && shift == Ctrl) startAnyCopy();
    };
    // Moving either date refreshes the list only while the period is on.
    for (forms::DatePicker* picker : {&from, &to})
        picker->onChange = [this] {
            if (!filling_ && periodOn()) refresh();
        };
    periodButton.onClick = [this] { switchPeriod(); };
    list.onClick = [this] {
        if (!filling_) selectLine();
    };
    description.onClick = [this] {
        // A line reading BillProcessed locks its description when clicked; save and cancelEdit
        // unlock it.
        if (trimmed(description.text()) == ledger::BillProcessed) description.setLocked(true);
    };
    saveButton.onClick = [this] { save(); };
    cancelButton.onClick = [this] { cancelEdit(); };
    deleteButton.onClick = [this] { remove(); };
    deleteItem.onClick = [this] { remove(); };
    editItem.onClick = [this] {
        // Nothing chosen is reported only outside the archive modes; there edit() itself keeps the
        // editor covered.
        if (current_ == 0 && !archiveView_ && !archiveSelection_) return tellNothingChosen("edit");
        edit();
    };
    addItem.onClick = [this] { add(); };
    okButton.onClick = [this] { refresh(); };
    cancelArchiveButton.onClick = [this] { leaveArchiveSelection(); };
    copyReceiptButton.onClick = [this] { startCopyReceipt(); };
    copyReceiptItem.onClick = [this] { startCopyReceipt(); };
    reportButton.onClick = [this] { printReport(); };
    printButton.onClick = [this] { printCopy(); };
    reportPreviewButton.onClick = [this] { previewReport(); };
    previewButton.onClick = [this] { previewCopy(); };
    standBeside(reportPreviewButton, reportButton);
    standBeside(previewButton, printButton);
    exitButton.onClick = [this] { exit(); };
    exitItem.onClick = [this] { exit(); };
    exportItem.onClick = [this] {
        auto& exporter = app.window<ExportFrm>();
        // Opened from the main window it may stand open already; here it is modal.
        if (exporter.visible()) exporter.hide();
        exporter.show(forms::ShowMode::Modal);
    };
    sortItem.onClick = [this] { openSort(); };
    sendToArchiveItem.onClick = [this] { startArchiveSelection(); };
    archiveOkButton.onClick = [this] { runArchive(); };
    viewArchiveItem.onClick = [this] { viewArchive(); };
}

void PropertyHistoryFrm::Form_Load() {
    logEntry("Form_Load");
    // recover() first finishes or undoes an archive that a crash cut short, before the ledger is
    // counted or listed.
    step("Form_Load", [&] { ledger_.recover(); });
    int lines = 0;
    step("Form_Load", [&] { lines = ledger_.count(); });
    // A ledger past WarningLines gets a warning; the answer does not stop the load.
    if (lines > ledger::WarningLines) tell(ledger::SizeWarning, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2);
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    // A refused password unloads the window before any label or box is set.
    if (refused(guard::refusedWithoutFullAccess(session.password, landlord.ProtectLedger))) {
        unload();
        return;
    }
    const std::string propertyTerm = trimmed(landlord.PropertyTerm);
    // The labels follow the landlord's own terms for property, tenant and tax.
    propertyLabel.setCaption(propertyTerm == "Property" ? "Choose Property" : "Choose " + propertyTerm);
    propIdLabel.setCaption(propertyTerm + " ID");
    tenantIdLabel.setCaption(trimmed(landlord.TenantTerm) + " ID");
    const std::string taxName = trimmed(landlord.TaxDescription);
    taxLabel.setCaption(taxName);
    heading.setCaption(ledgerHeading(taxName));
    open();
}

void PropertyHistoryFrm::open() {
    // Every mode is cleared and the editor covered, whatever state the window was left in.
    copying_ = archiveView_ = archiveSelection_ = false;
    current_ = 0;
    printButton.setVisible(false);
    reprintNote.setVisible(false);
    reportButton.setVisible(true);
    archiveMessage.setVisible(false);
    archiveMessage2.setVisible(false);
    archiveOkButton.setVisible(false);
    archiveFrame.setVisible(false);
    cancelArchiveButton.setVisible(false);
    okButton.setVisible(true);
    setCovered(true);
    editor.setCaption(instruction());

    int lines = 0;
    step("Form_Load", [&] { lines = ledger_.count(); });
    earliest_ = session.today();
    // Dates are read only when there are lines; an empty ledger leaves earliest_ at today.
    if (lines > 0) step("Form_Load", [&] { earliest_ = ledger_.earliestDate(session.today()); });
    // filling_ keeps the property box and the pickers from refreshing while they are set.
    filling_ = true;
    property.clear();
    PropertyRecords properties(*this);
    for (const auto& id : properties.codes(properties.count("Form_Load"), "Form_Load")) property.addItem(id);
    property.addItem(ledger::All);
    // startOn_ is used once and then cleared; a property not in the box falls back to All.
    const int start = startOn_.empty() ? -1 : property.findItem(startOn_);
    startOn_.clear();
    property.setListIndex(start >= 0 ? start : property.findItem(ledger::All));
    to.setValue(session.today());
    from.setValue(earliest_);
    from.setEnabled(false);
    to.setEnabled(false);
    periodButton.setCaption(kEnableDates);
    filling_ = false;
    copyReceiptButton.setEnabled(true);
    list.clear();
    // An empty ledger stops here: refresh() would tell "Ledger File Empty" and unload the window.
    if (lines == 0) return;
    refresh();
}

std::string PropertyHistoryFrm::instruction() const {
    return "To edit an entry, select \"ALL\" in the \"Choose Property\" box and Disable the \"Period\" dates.";
}

LedgerFilter PropertyHistoryFrm::filter() const {
    LedgerFilter f;
    f.property = property.text();
    // The period goes into the filter only while it is on, so with it off the dates do not limit
    // the listing.
    if (periodOn()) f.period = LedgerFilter::Period{from.value(), to.value()};
    return f;
}

void PropertyHistoryFrm::setCovered(bool covered) {
    cover.setVisible(covered);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&propId, &tenantId, &date, &description, &charges, &tax,
                                                                    &receipts, &ref, &saveButton, &cancelButton, &deleteButton})
        c->setEnabled(!covered);
}

void PropertyHistoryFrm::refresh() {
    logEntry("Refresh");
    std::vector<HistoryRecord> lines;
    // A failed read leaves the list as it was.
    if (!step("Refresh", [&] { lines = ledger_.lines(); })) return;
    if (lines.empty()) {
        tell("Ledger File Empty");
        list.clear();
        unload();
        return;
    }
    // Archive, edit, delete and copy receipt are offered only when allShown() holds; add is always
    // offered.
    const bool all = allShown();
    addItem.setEnabled(true);
    sendToArchiveItem.setEnabled(all);
    editItem.setEnabled(all);
    deleteItem.setEnabled(all);
    copyReceiptButton.setEnabled(all);
    copyReceiptItem.setEnabled(all);
    setCovered(true);
    editor.setCaption(instruction());

    retrieving.setText("Retrieving Record");
    // The lines just read are listed in memory with the session's date form, so each refresh reads
    // the file once.
    const LedgerListing listing = listLedger(lines, filter(), session.dateForm);
    std::vector<std::string> texts;
    std::vector<int> records;
    texts.reserve(listing.lines.size() + 1);
    records.reserve(listing.lines.size());
    for (const auto& line : listing.lines) {
        texts.push_back(line.text);
        records.push_back(line.record);
    }
    // The totals line goes last with no record number of its own, so choosing it chooses nothing
    // (see selectLine).
    texts.push_back(listing.totals);
    // filling_ keeps setItems from setting off selectLine.
    filling_ = true;
    list.setItems(texts, records);
    filling_ = false;
    // Shows the ledger's whole line count, not the number listed.
    recordNumber.setText(std::to_string(lines.size()));
    // The line chosen before may no longer be listed: only the line selected now is chosen.
    current_ = 0;
    // Index listCount() - 2 is the last listed line, just above the totals; an empty listing
    // selects nothing.
    if (!listing.lines.empty()) list.setListIndex(list.listCount() - 2);
}

void PropertyHistoryFrm::selectLine() {
    // In the archive view lines can only be looked at in the list; the editor stays covered.
    if (archiveView_) {
        setCovered(true);
        return;
    }
    const int index = list.listIndex();
    const int record = index >= 0 ? list.itemData(index) : 0;
    // While the last line to archive is being chosen, the line is kept in current_ but not shown.
    if (archiveSelection_) {
        setCovered(true);
        current_ = record;
        return;
    }
    if (record == 0) {  // the totals line, or none: nothing is chosen
        current_ = 0;
        setCovered(true);
        return;
    }
    current_ = record;
    // With a period on, the line is shown without changing the cover, and of the Edit menu only
    // Add stays on.
    if (periodOn()) {
        addItem.setEnabled(true);
        editItem.setEnabled(false);
        sendToArchiveItem.setEnabled(false);
        deleteItem.setEnabled(false);
        showLine();
        return;
    }
    const bool editable = allShown() && !copying_;
    showLine();
    // A balance-brought-forward line is shown but never opened for editing.
    const bool forward = trimmed(description.text()) == ledger::BalanceForward;
    setCovered(!editable || forward);
    if (editable && !forward) editor.setCaption("");
}

void PropertyHistoryFrm::showLine() {
    HistoryRecord line;
    int lines = 0;
    // Count and line are read in one step; a current_ outside 1 to the count shows an empty
    // record.
    step("GetHistory", [&] {
        lines = ledger_.count();
        if (current_ >= 1 && current_ <= lines) line = ledger_.line(current_);
    });
    propId.setText(trimmed(line.PropId));
    tenantId.setText(trimmed(line.TenantId));
    description.setText(trimmed(line.Description));
    ref.setText(shownRef(line));
    charges.setText(formatNumber(singleValue(line.Charges), kMask));
    tax.setText(formatNumber(singleValue(line.Tax), kMask));
    receipts.setText(formatNumber(singleValue(line.Receipts), kMask));
    const auto shown = lineDate(line, session.dateForm);
    // An unreadable date on a line that is on file is logged, and the picker shows today instead.
    if (!shown && current_ >= 1 && current_ <= lines)
        session.log.error(operation("GetHistory"), 13, "Type mismatch: the date \"" + trimmed(line.EntryDate) + "\" is not a date");
    date.setValue(shown.value_or(session.today()));
}

void PropertyHistoryFrm::switchPeriod() {
    filling_ = true;
    // Turning the period on resets it to earliest_ through today; turning it off leaves the picker
    // values as they are.
    if (periodButton.caption() == kEnableDates) {
        from.setValue(earliest_);
        to.setValue(session.today());
        from.setEnabled(true);
        to.setEnabled(true);
        periodButton.setCaption(kDisableDates);
    } else {
        from.setEnabled(false);
        to.setEnabled(false);
        periodButton.setCaption(kEnableDates);
    }
    filling_ = false;
    // One refresh after both pickers are set, since filling_ kept their handlers quiet.
    refresh();
    setCovered(true);
    editor.setCaption(instruction());
}

void PropertyHistoryFrm::save() {
    logEntry("SaveInfo");
    // Only an open editor on a chosen line writes; otherwise Save just covers the editor.
    const bool editing = !cover.visible() && current_ > 0;
    // Text the ledger cannot hold, and amounts that are not plain numbers (never read as their
    // leading digits), are refused; the line stays open with what was typed.
    if (editing && (boxRefused(firstTextProblem({{propIdLabel.boxName(), propId.text()},
                                                 {tenantIdLabel.boxName(), tenantId.text()},
                                                 {descriptionLabel.boxName(), description.text()},
                                                 {refLabel.boxName(), ref.text()}})) ||
                    boxRefused(firstNumberProblem({{chargesLabel.caption(), charges.text()},
                                                   {taxLabel.caption(), tax.text()},
                                                   {receiptsLabel.caption(), receipts.text()}}))))
        return;
    setCovered(true);
    editor.setCaption(instruction());
    description.setLocked(false);
    if (!editing) return;
    const LedgerEdit edit{propId.text(), tenantId.text(), date.value(), description.text(),
                          charges.text(), tax.text(),    receipts.text(), ref.text()};
    // ledger_.save rereads the line, so fields the editor lacks keep their stored values. The list
    // is refreshed whether or not the write worked.
    if (!step("SaveInfo", [&] { ledger_.save(current_, edit); }))
        tell("The line was not saved: the ledger could not be written. It is as it was.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
    refresh();
}

void PropertyHistoryFrm::cancelEdit() {
    // Reloads the stored line over what was typed; the cover is left as it is.
    showLine();
    description.setLocked(false);
}

void PropertyHistoryFrm::edit() {
    const bool forward = trimmed(description.text()) == ledger::BalanceForward;
    // Editing needs a chosen line, every line shown, no period and none of the special modes.
    const bool editable = current_ > 0 && allShown() && !periodOn() && !copying_ && !archiveView_ && !archiveSelection_;
    setCovered(forward || !editable);
    if (!forward && editable) editor.setCaption("");
    addItem.setEnabled(true);
    editItem.setEnabled(false);
    sendToArchiveItem.setEnabled(false);
    deleteItem.setEnabled(false);
}

void PropertyHistoryFrm::add() {
    logEntry("mnuAdd_Click");
    // Add does nothing while lines to archive are being chosen or a copy is being made.
    if (archiveSelection_ || copying_) return;
    if (archiveView_) {
        leaveArchiveView();
        for (forms::Control* c : std::initializer_list<forms::Control*>{&okButton, &property, &propertyLabel, &periodButton,
                                                                        &reportButton, &sortItem})
            c->setEnabled(true);
    }
    // The period is switched off and All chosen under filling_, so only the refresh below lists
    // the ledger, unfiltered.
    filling_ = true;
    if (periodOn()) {
        from.setEnabled(false);
        to.setEnabled(false);
        periodButton.setCaption(kEnableDates);
    }
    property.setListIndex(property.findItem(ledger::All));
    filling_ = false;
    int added = 0;
    if (!step("mnuAdd_Click", [&] { added = ledger_.addBlank(session.today()); })) {
        tell("No line was added: the ledger could not be written.", forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return;
    }
    refresh();
    // The new line's entry is found by its record number; current_ is set afterwards because
    // refresh() cleared it.
    for (int i = 0; i < list.listCount(); ++i)
        if (list.itemData(i) == added) list.setListIndex(i);
    current_ = added;
    showLine();
    // The blank line opens at once for editing.
    setCovered(false);
    editor.setCaption("");
}

void PropertyHistoryFrm::remove() {
    logEntry("Delete");
    if (archiveView_ || archiveSelection_) return;
    if (current_ == 0) return tellNothingChosen("delete");
    // The line is shown before the question, so the person sees what would be deleted.
    showLine();
    if (tell("Delete the Highlighted line ?.", forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes) return;
    // The count is taken before deleting, to know whether this was the last line.
    int lines = 0;
    step("Delete", [&] { lines = ledger_.count(); });
    if (!step("Delete", [&] { ledger_.remove(current_); })) {
        tell("The line was not deleted: the ledger could not be written. It is as it was.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
        return;
    }
    current_ = 0;
    // With the last line gone, the window closes without refresh(), which would report an empty
    // ledger.
    if (lines == 1) {
        list.clear();
        setCovered(true);
        unload();
        return;
    }
    refresh();
}

void PropertyHistoryFrm::exit() {
    // Controls turned off for the archive modes are turned on again before the window unloads.
    leaveArchiveView();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&okButton, &cancelArchiveButton, &property, &propertyLabel})
        c->setEnabled(true);
    unload();
}

}  // namespace kestrane
