#pragma once
// "Property Status Report": every property with its tenant and the balance of its account, or
// those owing money, with the total; printed as the "Ledger Status Report". A late fee can be
// put into the charges of the property of a listed tenant.
#include "app/ChosenPrinter.h"
#include "app/Window.h"
#include "forms/Controls.h"
#include "reports/StatusReport.h"

namespace kestrane {

class ViewStatusfrm : public Window {
public:
    explicit ViewStatusfrm(App& a);

    forms::Label businessLabel{*this, "lblBusName"};
    forms::Label headingLabel{*this, "lblHeading1"};
    forms::Label dateLabel{*this, "lblDate"};
    forms::Label columnsLabel{*this, "lblHeading2"};
    forms::ListBox reportList{*this, "lboPropReport"};
    forms::OptionButton showAllOption{*this, "ShowAllOpt"};
    forms::OptionButton showUnpaidOption{*this, "ShowUnpaidOpt"};
    forms::Label selectLabel{*this, "Label1"};
    forms::Frame lateFeeFrame{*this, "Frame2"};
    forms::Label amountLabel{*this, "Label2"};
    forms::TextBox lateFeeBox{*this, "LateFee"};
    forms::Label ofLateFeeLabel{*this, "Label3"};
    forms::Label taxLabel{*this, "Label4"};
    forms::TextBox taxBox{*this, "TaxPercent"};
    forms::CommandButton applyButton{*this, "ApplyCmd"};
    forms::CommandButton cancelButton{*this, "CancelCmd"};
    forms::Label enteredLabel{*this, "Label5"};
    forms::Label tenantLabel{*this, "Label6"};
    forms::CommandButton printButton{*this, "cmdPrintReport"};
    forms::CommandButton previewButton{*this, "cmdPreview"};
    forms::CommandButton exitButton{*this, "cmdExit"};

    const reports::StatusReport& shown() const { return shown_; }

protected:
    void Form_Load() override;

private:
    // The report of the option chosen, read afresh; what cannot be read is logged.
    reports::StatusReport readReport(std::string_view routine, bool paper);
    // Lists the properties afresh for the option chosen.
    void showReport(std::string_view routine);
    void lineChosen();
    void applyLateFee();
    print::Drawing printout(std::string_view routine);
    void print();
    void preview();

    reports::StatusReport shown_;
    ChosenPrinter printer_{*this, "Print Status Report", ChosenPrinter::OnCancel::AskAgain};
};

}  // namespace kestrane
