#pragma once
// "Transactions": the income, expenses and income/expenses reports for a period, shown as fixed
// pitch text, printed, previewed and saved as comma-separated values. The choices are kept in
// Rprtdata.lst; "Ledger" leads to the status report.
#include "app/ChosenPrinter.h"
#include "app/Window.h"
#include "forms/Controls.h"
#include "reports/ReportBuild.h"
#include "reports/ReportChoice.h"

namespace kestrane {

class ReportIncomefrm : public Window {
public:
    explicit ReportIncomefrm(App& a);

    forms::Label typeLabel{*this, "TypeLbl"};
    forms::Frame typeFrame{*this, "Frame1"};
    forms::OptionButton incomeOption{*this, "ReportOption1"};
    forms::OptionButton expensesOption{*this, "ReportOption2"};
    forms::OptionButton bothOption{*this, "ReportOption3"};
    forms::OptionButton ledgerOption{*this, "ReportOption4"};
    forms::Label showLabel{*this, "ShowLbl"};
    forms::Frame showFrame{*this, "ShowFrame"};
    forms::OptionButton propertyOption{*this, "PropertyOption", 0};
    forms::OptionButton tenantOption{*this, "TenantOption", 1};
    forms::OptionButton descriptionOption{*this, "DescriptionOption", 2};
    forms::Label includeLabel{*this, "IncludeLbl"};
    forms::CheckBox chargesCheck{*this, "ChargesChk"};
    forms::CheckBox receiptsCheck{*this, "ReceiptsChk"};
    forms::CheckBox totalsCheck{*this, "TotalsChk"};
    forms::Label startLabel{*this, "StartLbl"};
    forms::DatePicker startPicker{*this, "DTPickerStart"};
    forms::Label endLabel{*this, "EndLbl"};
    forms::DatePicker finishPicker{*this, "DTPickerFinish"};
    forms::CommandButton okButton{*this, "OkCmd"};
    forms::CommandButton printButton{*this, "PrintCmd"};
    forms::CommandButton previewButton{*this, "PreviewCmd"};
    forms::CommandButton exitButton{*this, "ExitCmd"};
    forms::Label titleLabel{*this, "Label1"};
    forms::Label subtitleLabel{*this, "Label2"};
    forms::Label datesLabel{*this, "DateLbl"};
    forms::RichTextBox reportBox{*this, "RichTextBox1"};
    forms::MenuItem fileMenu{*this, "mnuFile"};
    forms::MenuItem saveCsvItem{*this, "mnuSaveCsv"};
    forms::MenuItem exitItem{*this, "mnuExit"};

    // The choices on screen.
    reports::ReportChoice choice() const;
    // The report shown last.
    const reports::BuiltReport& shown() const { return shown_; }

protected:
    void Form_Load() override;

private:
    // Shows the choices and their rules.
    void showChoice(const reports::ReportChoice& choice);
    // The rules of the report type chosen on screen.
    void followType();
    // Writes the choices, then builds and shows the report; false when they could not be
    // written.
    bool saveChoice(std::string_view routine);
    void build(std::string_view routine, bool paper);
    void ok();
    void print();
    void preview();
    void saveCsv();
    void openLedgerStatus();

    reports::BuiltReport shown_;
    reports::ReportChoice shownChoice_;
    ChosenPrinter printer_{*this, "Print Report", ChosenPrinter::OnCancel::AskAgain};
};

}  // namespace kestrane
