// The ledger screen's printing: the ledger report and copy receipts.
#include <algorithm>

#include "core/files/LedgerFile.h"
#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "ledger/LedgerPrint.h"
#include "ledger/PropertyHistoryFrm.h"

namespace kestrane {

void PropertyHistoryFrm::printReport() {
    logEntry("Print2Cmd_Click");
    if (list.listCount() == 0) {
        tell("The ledger is empty: there is nothing to print.");
        return;
    }
    const std::string fromText = session.dateForm.format(from.value());
    const std::string toText = session.dateForm.format(to.value());
    if (tell("About to Print Report from " + fromText + " to " + toText, forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes)
        return;
    std::vector<HistoryRecord> lines;
    LandlordRecord landlord;
    if (!step("PrintRestofReport", [&] { lines = ledger_.lines(); })) return;
    step("PrintHeading", [&] { landlord = readLandlord(); });
    printer_.forget();
    if (auto surface = printer_.open("PrintHeading"))
        step("PrintRestofReport", [&] {
            const LedgerFilter shown = filter();
            const auto dates = shown.period ? std::optional(ReportDates{fromText, toText}) : std::nullopt;
            printLedgerReport(*surface, landlord, dates, listLedger(lines, shown, session.dateForm));
        });
    refresh();
}

std::vector<int> PropertyHistoryFrm::sortByDate(std::string_view routine) {
    int lines = 0;
    step(routine, [&] { lines = ledger_.count(); });
    if (lines > ledger::WarningLines) tell(ledger::SizeWarning, forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2);
    std::vector<int> order;
    if (!step(routine, [&] { order = ledger_.sort(LedgerSortKey::Date); }))
        tell("The ledger could not be sorted by date; it is as it was.", forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    return order;
}

void PropertyHistoryFrm::followChoice(const std::vector<int>& order, int chosen) {
    const auto moved = std::find(order.begin(), order.end(), chosen);
    if (chosen == 0 || moved == order.end()) return;
    const int record = static_cast<int>(moved - order.begin()) + 1;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.itemData(i) == record) list.setListIndex(i);
}

void PropertyHistoryFrm::startCopyReceipt() {
    logEntry("CopyReceiptCmd_Click");
    if (!allShown() || archiveView_ || archiveSelection_) return;
    const int chosen = current_;
    const std::vector<int> order = sortByDate("CopyReceiptCmd_Click");
    copying_ = true;
    switchPeriod();
    followChoice(order, chosen);
    reprintNote.setText("Select Receipt to re-Print then click Print.");
    reprintNote.setVisible(true);
    printButton.setVisible(true);
    reportButton.setVisible(false);
}

void PropertyHistoryFrm::startAnyCopy() {
    if (archiveView_ || archiveSelection_) return;
    switchPeriod();
    reprintNote.setText("Select line to re-Print then click Print.");
    reprintNote.setVisible(true);
    printButton.setVisible(true);
    edit();
}

void PropertyHistoryFrm::printCopy() {
    logEntry("PrintCmd_Click");
    if (current_ == 0) return tellNothingChosen("print");
    showLine();
    std::vector<HistoryRecord> lines;
    LandlordRecord landlord;
    step("PrintCmd_Click", [&] { lines = ledger_.lines(); });
    step("PrintHeading", [&] { landlord = readLandlord(); });
    const CopyReceipt receipt = copyReceiptOf(*this, lines, current_);
    printer_.forget();
    if (auto surface = printer_.open("PrintHeading"))
        step("PrintRestofReceipt", [&] { printCopyReceipt(*surface, landlord, receipt); });
    reprintNote.setVisible(false);
    reportButton.setVisible(true);
    printButton.setVisible(false);
    const bool sorted = copying_;
    copying_ = false;
    const int printed = current_;
    const std::vector<int> order = sorted ? sortByDate("PrintCmd_Click") : std::vector<int>{};
    refresh();
    followChoice(order, printed);
}

}  // namespace kestrane
