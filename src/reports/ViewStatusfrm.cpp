/*
 * Window that lists the status report and lets a late fee be put into the charges of a listed
 * property. The report is read afresh through ReportService for every listing, print and preview,
 * with the option buttons choosing all or unpaid only. The listed copy is kept in shown_, so a
 * list index leads back to its StatusLine with its property number, tenant code and name. Applying
 * a fee checks the chosen line and both boxes, asks the service to apply it and acts on the
 * outcome, listing afresh when the tenant has changed.
 */
#include "reports/ViewStatusfrm.h"

#include "core/records/Fields.h"
#include "core/text/DateText.h"
#include "core/text/NumberCheck.h"
#include "core/text/Numbers.h"
#include "reports/ReportService.h"

namespace kestrane {

namespace {
// Shown for the dots or total line, or for a property without a tenant.
const std::string NotAPropertyLine =
    "Choose the line of a property that has a tenant: the late fee is put into that property's charges.";
const std::string TenantChanged =
    "The property's tenant has changed since the list was made. The list is shown afresh; choose the line again.";
}  // namespace

ViewStatusfrm::ViewStatusfrm(App& a) : Window(a, "ViewStatusfrm") {
    setCaption("Property Status Report");
    headingLabel.setCaption("Property/Tenant Report");
    columnsLabel.setCaption(reports::statusHeading());
    showAllOption.setCaption("&Show All");
    showUnpaidOption.setCaption("Show only &unpaid");
    selectLabel.setCaption("Select a Name above to Apply a Late Fee Charge.");
    amountLabel.setCaption("Amount");
    ofLateFeeLabel.setCaption("of Late Fee");
    lateFeeBox.setToolTip("Enter the Late Fee charge.");
    taxLabel.setCaption("Tax %");
    applyButton.setCaption("Apply");
    cancelButton.setCaption("Cancel");
    enteredLabel.setCaption("Late fee has been entered into Property Charges for");
    printButton.setCaption("&Print");
    previewButton.setCaption("Print Pre&view");
    previewButton.setToolTip("Shows the report as it will be printed");
    exitButton.setCaption("&Exit");

    // The routine name is what step and the error log record failures under.
    showAllOption.onClick = [this] { showReport("ShowAllOpt_Click"); };
    showUnpaidOption.onClick = [this] { showReport("ShowUnpaidOpt_Click"); };
    reportList.onClick = [this] { lineChosen(); };
    applyButton.onClick = [this] { applyLateFee(); };
    cancelButton.onClick = [this] { lateFeeFrame.setVisible(false); };
    printButton.onClick = [this] { print(); };
    previewButton.onClick = [this] { preview(); };
    exitButton.onClick = [this] { unload(); };
}

void ViewStatusfrm::Form_Load() {
    logEntry("Form_Load");
    lateFeeFrame.setVisible(false);
    enteredLabel.setVisible(false);
    tenantLabel.setVisible(false);
    LandlordRecord landlord;
    step("Form_Load", [&] { landlord = readLandlord(); });
    businessLabel.setCaption(trimmed(landlord.HeadingName));
    dateLabel.setCaption(formatDate(session.today(), "dd-mmmm-yyyy"));
    // Choosing "Show All" lists the properties, as its click does.
    if (showAllOption.value())
        showReport("Form_Load");
    else
        showAllOption.setValue(true);
    // The last two lines are always the dots and the total, so two or fewer means no properties.
    if (shown_.lines.size() <= 2) tell("No Properties recorded...");
}

reports::StatusReport ViewStatusfrm::readReport(std::string_view routine, bool paper) {
    reports::StatusReport report;
    std::vector<reports::Unread> unread;
    step(routine, [&] {
        // Data rows are not asked for, since the window never uses them; files that cannot be read
        // are gathered and each is logged afterwards.
        report = reports::ReportService(session.store, session.dateForm)
                     .status(showUnpaidOption.value(), formatDate(session.today(), "dd-mmmm-yyyy"), paper, false, unread);
    });
    for (const auto& u : unread) session.log.error(operation(routine), u.error);
    return report;
}

void ViewStatusfrm::showReport(std::string_view routine) {
    shown_ = readReport(routine, false);
    std::vector<std::string> texts;
    std::vector<int> properties;
    for (const auto& line : shown_.lines) {
        texts.push_back(line.text);
        // Each list item carries its property number, 0 on the dots and total lines.
        properties.push_back(line.property);
    }
    reportList.setItems(texts, properties);
    // A frame left open from an earlier choice could point at a line the new list no longer has.
    lateFeeFrame.setVisible(false);
}

void ViewStatusfrm::lineChosen() {
    // Any line opens the frame, dots and total included; applyLateFee does the checking.
    if (reportList.listIndex() < 0) return;
    lateFeeFrame.setVisible(true);
    enteredLabel.setVisible(false);
    tenantLabel.setVisible(false);
    applyButton.setEnabled(true);
}

void ViewStatusfrm::applyLateFee() {
    logEntry("ApplyCmd_Click");
    const int index = reportList.listIndex();
    if (index < 0) return tellNothingChosen("apply a late fee to");
    // The list and shown_ are filled together in showReport, so the same index picks the same
    // line.
    const reports::StatusLine& line = shown_.lines.at(static_cast<std::size_t>(index));
    if (line.property == 0 || line.tenantCode.empty()) {
        tell(NotAPropertyLine, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return;
    }
    // The amount must be above zero; Tax % has no extra rule here.
    if (boxRefused(firstNumberProblem({{"Amount", lateFeeBox.text(), {.aboveZero = true}},
                                       {"Tax %", taxBox.text()}})))
        return;
    const double amount = val(storedNumberText(lateFeeBox.text()));
    const double tax = val(storedNumberText(taxBox.text()));
    // Keeps NoFreeSlot unless the service call sets another outcome.
    auto outcome = reports::ReportService::LateFee::NoFreeSlot;
    if (!changeStep("ApplyCmd_Click", "The late fee was not entered; the property is as it was.", [&] {
            // The tenant code the list was built with is passed along, which lets the service
            // answer TenantChanged.
            outcome = reports::ReportService(session.store, session.dateForm)
                          .applyLateFee(line.property, line.tenantCode, amount, tax);
        }))
        return;
    switch (outcome) {
        case reports::ReportService::LateFee::Applied:
            session.reloadWindows = true;  // the main window may hold the property as it was
            enteredLabel.setVisible(true);
            tenantLabel.setCaption(line.tenantName);
            tenantLabel.setVisible(true);
            // Stays off until another line is chosen, since lineChosen turns it on again, so one
            // click of Apply enters the fee only once.
            applyButton.setEnabled(false);
            break;
        case reports::ReportService::LateFee::NoFreeSlot:
            tell("One Time Charges limit Exceeded. Late Fee not Entered.", forms::MsgButtons::OKCancel,
                 forms::MsgIcon::Critical, 2, "Charges limit Exceeded");
            break;
        case reports::ReportService::LateFee::TenantChanged:
            tell(TenantChanged, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
            // Replaces shown_ and hides the frame, so the old index can no longer be used.
            showReport("ApplyCmd_Click");
            break;
    }
}

print::Drawing ViewStatusfrm::printout(std::string_view routine) {
    // The report is read once, with paper steps, when printout is called; the drawing prints that
    // copy.
    return [text = readReport(routine, true).text](print::PrintSurface& surface) { reports::printReport(surface, text); };
}

void ViewStatusfrm::print() {
    logEntry("cmdPrintReport_Click");
    const print::Drawing draw = printout("cmdPrintReport_Click");
    bool printed = false;
    // printed is set only if the printer runs the callback, so the message shows only after
    // drawing.
    printer_.print("cmdPrintReport_Click", [&](print::PrintSurface& surface) {
        draw(surface);
        printed = true;
    });
    if (printed) tell("Data Sent to Printer !");
}

void ViewStatusfrm::preview() {
    logEntry("cmdPreview_Click");
    printer_.preview("cmdPreview_Click", printout("cmdPreview_Click"));
}

}  // namespace kestrane
