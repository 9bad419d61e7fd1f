// The ledger screen's archive: sending early lines to history.old, viewing it, and the sort.
#include "app/PropertyRecords.h"
#include "ledger/PropertyHistoryFrm.h"
#include "ledger/SortLedgerFrm.h"

namespace kestrane {

namespace {
const std::string kArchiveCaption = "Property History: Archive (history.old)";
const std::string kArchiveHeading = "The archive: the lines sent to history.old, read only.";
const std::string kWholeLedgerNeeded =
    "Lines are sent to the archive from the whole ledger: choose \"All\" and disable the \"Period\" dates first.";
}

// Does nothing while the archive view, a copy receipt or another selection is open, since each of
// them covers the editor and changes which buttons show.
void PropertyHistoryFrm::startArchiveSelection() {
    logEntry("mnuSendToArchive_Click");
    if (archiveView_ || copying_ || archiveSelection_) return;
    // The archive takes every line from the first to the chosen one: the person must see them.
    if (!allShown() || periodOn()) {
        tell(kWholeLedgerNeeded, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return;
    }
    // The choice is cleared (current_ 0 and no list row selected), so the person must pick the
    // last line afresh; runArchive refuses while current_ is still 0.
    setCovered(true);
    archiveMessage.setText("Select the LAST LINE of the group to be Archived,");
    archiveMessage2.setText("then Hit Ok.");
    archiveMessage.setVisible(true);
    archiveMessage2.setVisible(true);
    archiveOkButton.setVisible(true);
    cancelArchiveButton.setVisible(true);
    okButton.setVisible(false);
    archiveSelection_ = true;
    // The filter, period, report and copy controls and both menus stay disabled until
    // leaveArchiveSelection, so the listed lines cannot change while a line is being chosen.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&property, &periodButton, &copyReceiptButton, &reportButton,
                                                                    &editMenu, &archiveMenu, &copyReceiptItem})
        c->setEnabled(false);
    current_ = 0;
    list.setListIndex(-1);
}

void PropertyHistoryFrm::leaveArchiveSelection() {
    archiveSelection_ = false;
    archiveMessage.setVisible(false);
    archiveMessage2.setVisible(false);
    archiveOkButton.setVisible(false);
    cancelArchiveButton.setVisible(false);
    okButton.setVisible(true);
    // Once the controls are enabled again, refresh reads the list afresh, so archived lines no
    // longer show; the editor is then covered and shows the usual instruction.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&property, &periodButton, &reportButton, &editMenu, &archiveMenu})
        c->setEnabled(true);
    refresh();
    setCovered(true);
    editor.setCaption(instruction());
}

namespace {
// counted(1, "line was", "lines were") gives "1 line was", and counted(3, ...) gives "3 lines
// were"; zero takes the plural form.
std::string counted(int n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

bool PropertyHistoryFrm::archiveConfirmed(int last) {
    std::vector<HistoryRecord> lines;
    step("ProcessArchive", [&] { lines = ledger_.lines(); });
    const auto dates = LedgerService::datesOf(lines, last, session.dateForm);
    const std::string question = "Send lines 1 to " + std::to_string(last) +
                                 (dates ? " (dated " + dates->first + " to " + dates->second + ")" : "") + " to the archive?";
    // Only a Yes answer confirms; any other answer leaves the selection open.
    return tell(question, forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2) == forms::MsgAnswer::Yes;
}

void PropertyHistoryFrm::runArchive() {
    logEntry("ProcessArchive");
    // current_ holds the record number of the chosen line, so last counts lines from the ledger's
    // first record.
    const int last = current_;
    if (last == 0) {
        tell("Select the last line of the group to be archived, then hit Ok.");
        return;
    }
    if (!archiveConfirmed(last)) return;
    setCovered(true);
    archiveFrame.setVisible(true);
    retrieving.setText("Processing Archive File.");
    PropertyRecords properties(*this);
    // The property codes are passed to the archive, and progress shows each id while its
    // brought-forward balance is worked out.
    const auto ids = properties.codes(properties.count("ProcessArchive"), "ProcessArchive");
    const auto progress = [this](const std::string& id) {
        retrieving.setText("Calculating Balance B/Fwd. for ");
        recordNumber.setText(id);
    };
    ArchiveResult result;
    std::string why;
    const bool done = step("ProcessArchive", [&] {
        // Each exception is rethrown after its text is kept, so step still sees the failure and
        // done is false; a FileError gives its text for the person, any other exception its
        // what().
        try {
            result = ledger_.archive(last, ids, progress);
        } catch (const FileError& e) {
            why = e.forPerson();
            throw;
        } catch (const std::exception& e) {
            why = e.what();
            throw;
        }
    });
    // There are three outcomes: step failed (the reason is told), the archive ran but archiveDone
    // is false (a warning), or the counts of lines archived and balances brought forward.
    if (!done)
        tellNotDone(ledger::NotArchived, why);
    else if (!result.archiveDone)
        tell(ledger::ArchiveLeftToFinish, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    else
        tell(counted(result.archived, "line was", "lines were") + " sent to the archive, and " +
                 counted(result.broughtForward, "balance was", "balances were") + " brought forward.",
             forms::MsgButtons::OK, forms::MsgIcon::Information);
    // Whatever the outcome, the progress frame closes, the choice is cleared and
    // leaveArchiveSelection reloads the list.
    archiveFrame.setVisible(false);
    current_ = 0;
    leaveArchiveSelection();
}

void PropertyHistoryFrm::viewArchive() {
    logEntry("mnuReadArchive_Click");
    if (archiveSelection_ || copying_) return;
    setCovered(true);
    // filling_ is set around the code's own changes to the combo and the list.
    filling_ = true;
    property.setListIndex(property.findItem(ledger::All));
    filling_ = false;
    archiveView_ = true;
    setCaption(kArchiveCaption);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&okButton, &cancelArchiveButton, &property, &propertyLabel,
                                                                    &periodButton, &reportButton, &copyReceiptButton,
                                                                    &copyReceiptItem, &sortItem, &sendToArchiveItem})
        c->setEnabled(false);
    editor.setCaption(kArchiveHeading);
    std::vector<HistoryRecord> archived;
    step("ShowOldArchiveLine", [&] { archived = ledger_.archivedLines(); });
    retrieving.setText("Retrieving Record");
    // The archived lines are listed with an empty filter and the archive's columns; the list gets
    // the listing's lines plus one totals row last, while recordNumber shows the count of archived
    // records read.
    const LedgerListing listing = listLedger(archived, LedgerFilter{}, session.dateForm, LedgerColumns::Archive);
    std::vector<std::string> texts;
    for (const auto& line : listing.lines) texts.push_back(line.text);
    texts.push_back(listing.totals);
    filling_ = true;
    list.setItems(texts);
    filling_ = false;
    recordNumber.setText(std::to_string(archived.size()));
    // No line is chosen, and Edit and Delete are disabled because the archive is shown read only.
    current_ = 0;
    editItem.setEnabled(false);
    deleteItem.setEnabled(false);
    addItem.setEnabled(true);
}

void PropertyHistoryFrm::leaveArchiveView() {
    // Only the flag and the caption are reset here.
    archiveView_ = false;
    setCaption(Caption);
}

void PropertyHistoryFrm::openSort() {
    logEntry("mnuSort_Click");
    if (archiveView_ || archiveSelection_ || copying_) return;
    // The choice is noted before the sort window opens, because a sort changes record numbers.
    const int chosen = current_;
    auto& sorter = app.window<SortLedgerFrm>();
    sorter.show(forms::ShowMode::Modal);
    // The window is modal, so its result is read once it returns and before unload.
    const bool done = sorter.confirmed();
    const std::vector<int> order = sorter.order();
    sorter.unload();
    if (!done) return;
    // After Ok, open lists the ledger afresh and followChoice chooses the same record at its new
    // place; when nothing was sorted, order is empty and nothing is chosen.
    open();
    followChoice(order, chosen);
}

}  // namespace kestrane
