// The ledger screen's printing: the ledger report and copy receipts.
#include <algorithm>

#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "ledger/LedgerPrint.h"
#include "ledger/PropertyHistoryFrm.h"

namespace kestrane {

// The ledger and landlord are read afresh when the report is built. The listing uses the screen's
// own filter, and the dates are passed only when that filter has a period. The drawing captures
// copies, so it does not depend on the form's list.
std::optional<print::Drawing> PropertyHistoryFrm::report() {
    if (list.listCount() == 0) {
        tell("The ledger is empty: there is nothing to print.");
        return std::nullopt;
    }
    std::vector<HistoryRecord> lines;
    LandlordRecord landlord;
    step("PrintRestofReport", [&] { lines = ledger_.lines(); });
    step("PrintHeading", [&] { landlord = readLandlord(); });
    const LedgerFilter shown = filter();
    const auto dates = shown.period ? std::optional(ReportDates{session.dateForm.format(from.value()),
                                                                session.dateForm.format(to.value())})
                                    : std::nullopt;
    return [landlord, dates, listed = listLedger(lines, shown, session.dateForm)](print::PrintSurface& surface) {
        printLedgerReport(surface, landlord, dates, listed);
    };
}

void PropertyHistoryFrm::printReport() {
    logEntry("Print2Cmd_Click");
    // The question is asked only when lines are listed; with an empty list, report() itself tells
    // the person there is nothing to print.
    if (list.listCount() > 0) {
        const std::string period = session.dateForm.format(from.value()) + " to " + session.dateForm.format(to.value());
        if (tell("About to Print Report from " + period, forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes) return;
    }
    const auto draw = report();
    if (!draw) return;
    printer_.forget();
    printer_.print("PrintRestofReport", *draw);
    // The list is refreshed once the report has printed.
    refresh();
}

void PropertyHistoryFrm::previewReport() {
    logEntry("Preview2Cmd_Click");
    if (const auto draw = report()) printer_.preview("PrintRestofReport", *draw);
}

std::vector<int> PropertyHistoryFrm::sortByDate(std::string_view routine) {
    int lines = 0;
    // The size warning's answer is not checked. The returned order is empty when the sort fails,
    // so a later followChoice chooses nothing.
    step(routine, [&] { lines = ledger_.count(); });
    if (lines > ledger::WarningLines) tell(ledger::SizeWarning, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2);
    std::vector<int> order;
    if (!step(routine, [&] { order = ledger_.sort(LedgerSortKey::Date); }))
        tell("The ledger could not be sorted by date; it is as it was.", forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    return order;
}

// For order {3,1,2} and chosen 1, the find stops at index 1, so the record is 2 and the row whose
// item data is 2 is selected.
void PropertyHistoryFrm::followChoice(const std::vector<int>& order, int chosen) {
    const auto moved = std::find(order.begin(), order.end(), chosen);
    // With chosen 0, or a record that is not in order, the list choice is left as it is.
    if (chosen == 0 || moved == order.end()) return;
    const int record = static_cast<int>(moved - order.begin()) + 1;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.itemData(i) == record) list.setListIndex(i);
}

void PropertyHistoryFrm::startCopyReceipt() {
    logEntry("CopyReceiptCmd_Click");
    // Copy receipts start only when every property is listed and neither archive mode is open.
    if (!allShown() || archiveView_ || archiveSelection_) return;
    const int chosen = current_;
    const std::vector<int> order = sortByDate("CopyReceiptCmd_Click");
    // copying_ tells printCopy to sort by date again once the copy has printed.
    copying_ = true;
    switchPeriod();
    // The line chosen before the date sort is chosen again at its new place.
    followChoice(order, chosen);
    reprintNote.setText("Select Receipt to re-Print then click Print.");
    reprintNote.setVisible(true);
    printButton.setVisible(true);
    reportButton.setVisible(false);
}

// This starts a copy of any line without sorting and without setting copying_, so printCopy does
// not sort afterwards.
void PropertyHistoryFrm::startAnyCopy() {
    if (archiveView_ || archiveSelection_) return;
    switchPeriod();
    reprintNote.setText("Select line to re-Print then click Print.");
    reprintNote.setVisible(true);
    printButton.setVisible(true);
    edit();
}

std::optional<print::Drawing> PropertyHistoryFrm::copyReceipt() {
    if (current_ == 0) {
        tellNothingChosen("print");
        return std::nullopt;
    }
    std::vector<HistoryRecord> lines;
    LandlordRecord landlord;
    step("PrintCmd_Click", [&] { lines = ledger_.lines(); });
    step("PrintHeading", [&] { landlord = readLandlord(); });
    // The receipt is built from the freshly read lines for record current_, and the drawing
    // captures copies of it and of the landlord.
    return [landlord, receipt = copyReceiptOf(*this, lines, current_)](print::PrintSurface& surface) {
        printCopyReceipt(surface, landlord, receipt);
    };
}

void PropertyHistoryFrm::printCopy() {
    logEntry("PrintCmd_Click");
    // When a line is chosen, it is shown in the editor first.
    if (current_ != 0) showLine();
    const auto draw = copyReceipt();
    if (!draw) return;
    printer_.forget();
    printer_.print("PrintRestofReceipt", *draw);
    reprintNote.setVisible(false);
    reportButton.setVisible(true);
    printButton.setVisible(false);
    // The flag is read and cleared before sorting. Only a copy begun by startCopyReceipt sorts
    // again; otherwise order is empty and followChoice does nothing.
    const bool sorted = copying_;
    copying_ = false;
    const int printed = current_;
    const std::vector<int> order = sorted ? sortByDate("PrintCmd_Click") : std::vector<int>{};
    refresh();
    // The printed record is chosen again at its place after the sort and refresh.
    followChoice(order, printed);
}

void PropertyHistoryFrm::previewCopy() {
    logEntry("PreviewCmd_Click");
    if (const auto draw = copyReceipt()) printer_.preview("PrintRestofReceipt", *draw);
}

}  // namespace kestrane
