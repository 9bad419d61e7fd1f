/*
 * The Transactions window. The constructor sets the captions, places the two sets of option
 * buttons in their frames and wires the clicks. choice() reads the choice from the controls, and
 * followType keeps the type's rules on the controls. Ok and Print save the choice, rebuild into
 * shown_ and remember the choice in shownChoice_. Preview builds a paper report that is neither
 * kept nor allowed to write the work file. Save as CSV rebuilds the data lines for the remembered
 * choice. Ledger hides this window, shows the status window modally and then unloads this one.
 */
#include "reports/ReportIncomefrm.h"

#include "reports/ReportService.h"
#include "reports/ViewStatusfrm.h"

namespace kestrane {

using reports::ReportChoice;
using reports::ReportGrouping;
using reports::ReportType;

ReportIncomefrm::ReportIncomefrm(App& a) : Window(a, "ReportIncomefrm") {
    setCaption("Transactions");
    typeLabel.setCaption("Report");
    incomeOption.setCaption("&Income Only");
    expensesOption.setCaption("E&xpenses Only");
    bothOption.setCaption("I&ncome/Expenses");
    ledgerOption.setCaption("&Ledger");
    showLabel.setCaption("Show");
    propertyOption.setCaption("Propert&y");
    tenantOption.setCaption("&Tenant");
    descriptionOption.setCaption("Description");
    includeLabel.setCaption("Include");
    chargesCheck.setCaption("&Charges");
    receiptsCheck.setCaption("&Receipts");
    totalsCheck.setCaption("&ShowTotals Only");
    startLabel.setCaption("Start Date");
    endLabel.setCaption("End Date");
    okButton.setCaption("&Ok");
    printButton.setCaption("&Print");
    previewButton.setCaption("Print Pre&view");
    previewButton.setToolTip("Shows the report as it will be printed");
    exitButton.setCaption("&Exit");
    titleLabel.setCaption("Income Report");
    fileMenu.setCaption("&File");
    saveCsvItem.setCaption("&Save as CSV...");
    saveCsvItem.setToolTip("Saves the report's lines as comma-separated values, for a spreadsheet");
    exitItem.setCaption("E&xit");

    for (forms::OptionButton* type : {&incomeOption, &expensesOption, &bothOption, &ledgerOption})
        type->setContainer(&typeFrame);
    for (forms::OptionButton* grouping : {&propertyOption, &tenantOption, &descriptionOption})
        grouping->setContainer(&showFrame);
    // Ledger is left out because it leaves the window rather than changing the rules.
    for (forms::OptionButton* type : {&incomeOption, &expensesOption, &bothOption})
        type->onClick = [this] { followType(); };
    ledgerOption.onClick = [this] { openLedgerStatus(); };
    okButton.onClick = [this] { ok(); };
    printButton.onClick = [this] { print(); };
    previewButton.onClick = [this] { preview(); };
    exitButton.onClick = [this] { unload(); };
    exitItem.onClick = [this] { unload(); };
    saveCsvItem.onClick = [this] { saveCsv(); };
}

ReportChoice ReportIncomefrm::choice() const {
    ReportChoice c;
    // Expenses is tested first, then the combined report; when neither is set (for example, when
    // Ledger is selected), the result is Income.
    c.type = expensesOption.value() ? ReportType::Expenses
             : bothOption.value()   ? ReportType::IncomeExpenses
                                    : ReportType::Income;
    c.by = tenantOption.value()        ? ReportGrouping::Tenant
           : descriptionOption.value() ? ReportGrouping::Description
                                       : ReportGrouping::Property;
    c.charges = chargesCheck.value() == forms::CheckBox::Checked;
    c.receipts = receiptsCheck.value() == forms::CheckBox::Checked;
    c.totalsOnly = totalsCheck.value() == forms::CheckBox::Checked;
    c.from = startPicker.value();
    c.to = finishPicker.value();
    // The model's rules are applied again, so the returned choice obeys them even if the controls
    // disagree.
    c.followType();
    return c;
}

void ReportIncomefrm::Form_Load() {
    logEntry("Form_Load");
    ReportChoice c;
    // Today is the default for both ends, so a settings file without dates shows a single day.
    c.from = c.to = session.today();
    step("Form_Load", [&] { c = reports::ReportService(session.store, session.dateForm).savedChoice(c); });
    showChoice(c);
    titleLabel.setCaption(reports::reportTitle(c.type));
    // Built for the screen only; loading does not save the choice.
    build("Form_Load", false);
}

void ReportIncomefrm::showChoice(const ReportChoice& c) {
    incomeOption.setValue(c.type == ReportType::Income);
    expensesOption.setValue(c.type == ReportType::Expenses);
    bothOption.setValue(c.type == ReportType::IncomeExpenses);
    ledgerOption.setValue(false);
    propertyOption.setValue(c.by == ReportGrouping::Property);
    tenantOption.setValue(c.by == ReportGrouping::Tenant);
    descriptionOption.setValue(c.by == ReportGrouping::Description);
    chargesCheck.setValue(c.charges ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
    receiptsCheck.setValue(c.receipts ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
    totalsCheck.setValue(c.totalsOnly ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
    startPicker.setValue(c.from);
    finishPicker.setValue(c.to);
    // Run after the values are set, so the enabled and visible states match the type just shown.
    followType();
}

void ReportIncomefrm::followType() {
    const bool income = incomeOption.value();
    const bool expenses = expensesOption.value();
    const bool both = bothOption.value();
    chargesCheck.setEnabled(income);
    receiptsCheck.setEnabled(income);
    includeLabel.setEnabled(income);
    tenantOption.setVisible(!expenses);
    tenantOption.setEnabled(income);
    propertyOption.setEnabled(!both);
    descriptionOption.setVisible(!income);
    descriptionOption.setEnabled(expenses);
    // Moves the selection to Property when the current grouping is not allowed; switching from
    // Income by Tenant to Expenses, for example, selects Property.
    if ((income && descriptionOption.value()) || (expenses && tenantOption.value()) || both) propertyOption.setValue(true);
    if (both) {
        chargesCheck.setValue(forms::CheckBox::Unchecked);
        receiptsCheck.setValue(forms::CheckBox::Checked);
    }
}

bool ReportIncomefrm::saveChoice(std::string_view routine) {
    return changeStep(routine, "The report's choices could not be kept in the settings file; it is as it was.",
                      [&] { reports::ReportService(session.store, session.dateForm).saveChoice(choice()); });
}

void ReportIncomefrm::build(std::string_view routine, bool paper) {
    const ReportChoice c = choice();
    // Data lines are not built because the screen does not show them; workFile keeps its default,
    // so DescTotals.lst may be written here.
    step(routine, [&] { shown_ = reports::ReportService(session.store, session.dateForm).build(c, paper, false); });
    // Kept so that Save as CSV rebuilds the report that was shown, even after the controls are
    // changed.
    shownChoice_ = c;
    for (const auto& unread : shown_.unread) session.log.error(operation(routine), unread.error);
    // Only the combined report supplies its own title; otherwise the caption follows the chosen
    // type.
    titleLabel.setCaption(shown_.text.title.empty() ? reports::reportTitle(c.type) : shown_.text.title);
    subtitleLabel.setCaption(shown_.text.subtitle);
    datesLabel.setCaption(shown_.dates);
    reportBox.show(shown_.text.screenText(), shown_.text.emphasis);
}

void ReportIncomefrm::ok() {
    logEntry("OkCmd_Click");
    // The result is ignored, so the report is rebuilt even when the choice could not be saved.
    saveChoice("OkCmd_Click");
    build("OkCmd_Click", false);
}

void ReportIncomefrm::print() {
    logEntry("PrintCmd_Click");
    saveChoice("PrintCmd_Click");
    // Rebuilt with paper steps, because the screen build leaves them out; the lambda then copies
    // the text, so the print job holds its own copy.
    build("PrintCmd_Click", true);
    printer_.print("PrintCmd_Click",
                   [text = shown_.text](print::PrintSurface& surface) { reports::printReport(surface, text); });
}

void ReportIncomefrm::preview() {
    logEntry("PreviewCmd_Click");
    reports::BuiltReport report;
    // Uses the controls as they stand and passes workFile false. shown_ and shownChoice_ are left
    // unchanged, so the screen and Save as CSV keep the last built report.
    step("PreviewCmd_Click",
         [&] { report = reports::ReportService(session.store, session.dateForm).build(choice(), true, false, false); });
    printer_.preview("PreviewCmd_Click",
                     [text = report.text](print::PrintSurface& surface) { reports::printReport(surface, text); });
}

void ReportIncomefrm::saveCsv() {
    logEntry("mnuSaveCsv_Click");
    const auto file = ui().saveFile({"Save as CSV", "CSV files (*.csv)|*.csv|All files|*.*", {}, "report.csv"});
    // A cancelled dialog saves nothing.
    if (!file) return;
    // The data lines of the report shown, built for the file.
    changeStep("mnuSaveCsv_Click", "The report could not be saved to " + *file + ".", [&] {
        reports::ReportService service(session.store, session.dateForm);
        // Data lines only, with no paper steps and no work file, built for shownChoice_ rather
        // than for the controls.
        reports::ReportService::saveCsv(*file, service.build(shownChoice_, false, true, false).text);
    });
}

void ReportIncomefrm::openLedgerStatus() {
    logEntry("ReportOption4_Click");
    hide();
    app.window<ViewStatusfrm>().show(forms::ShowMode::Modal);
    // Runs after the modal status window closes.
    unload();
}

}  // namespace kestrane
