#pragma once
// "Receipts": a payment received from the tenant of a property, with the late fee its rule
// charges, entered into the ledger and printed as a receipt.
#include <string>

#include "app/ChosenPrinter.h"
#include "app/FieldBindings.h"
#include "app/Window.h"
#include "billing/ReceiptLayout.h"
#include "billing/ReceiptEntering.h"
#include "billing/ReceiptService.h"
#include "forms/Controls.h"
#include "print/PrinterPort.h"

namespace kestrane {

class ReceiptsFrm : public Window {
public:
    explicit ReceiptsFrm(App& a);

    forms::Label propertyLabel{*this, "lblSelectProperty"};
    forms::ComboBox property{*this, "cboProperty"};
    forms::Label receivedFromLabel{*this, "lblReceivedFrom"};
    forms::Label receivedFrom{*this, "RecvdFromLbl"};
    forms::Label fromAddress{*this, "FromAddress1Lbl"};
    forms::Label dateLabel{*this, "lblDate"};
    forms::DatePicker date{*this, "DTPicker1"};
    forms::Label amountLabel{*this, "lblAmount"};
    forms::TextBox amount{*this, "RecAmountTxt"};
    forms::Label referenceLabel{*this, "lblReference"};
    forms::TextBox reference{*this, "txtReference"};
    forms::Label paidToLabel{*this, "lblPaidTo"};
    forms::TextBox paidTo{*this, "PaidToTxt"};
    forms::Label balanceLabel{*this, "lblBalance"};
    forms::TextBox balance{*this, "AccntBalTxt"};
    forms::Frame lateFeeFrame{*this, "LateFeeFrm"};
    forms::Label daysLateLabel{*this, "DaysLateLbl"};
    forms::TextBox daysLate{*this, "DaysLateTxt"};
    forms::Label taxLabel{*this, "lblTax"};
    forms::TextBox tax{*this, "TaxTxt"};
    forms::CommandButton recalculateButton{*this, "RecalcCmd"};
    forms::Label feeSymbol{*this, "lblFeeSymbol"};
    forms::Label fee{*this, "LateFeeChargeLbl"};
    forms::Label feeNote{*this, "lblFeeNote"};
    forms::CheckBox printReceipts{*this, "PrintChk"};
    forms::OptionButton printOne{*this, "PrintOption1"};
    forms::OptionButton printTwoPerPage{*this, "PrintOption2"};
    forms::CommandButton enterButton{*this, "cmdProcess"};
    forms::CommandButton previewButton{*this, "cmdPreview"};
    forms::CommandButton cancelButton{*this, "CancelCmd"};
    forms::CommandButton exitButton{*this, "cmdCancel"};

protected:
    void Form_Load() override;
    // Receipts waiting for a two-per-page page are printed when the window closes, and the
    // window's printer output ends.
    void Form_Unload(bool& cancel) override;

private:
    // Shows the chosen property's balance, tenant and late fee; a choice from the list also
    // proposes the balance as the amount received.
    void showProperty(bool proposeAmount);
    // The chosen property as the window shows it, read afresh; nothing is shown when it cannot
    // be read.
    ReceiptView viewOf(const std::string& feeShown, const std::vector<HistoryRecord>& pending = {});
    void showView(const ReceiptView& view, bool proposeAmount);
    // What the boxes say of the receipt.
    ReceiptEntry entryShown() const;
    // The receipt as it prints with the property shown as `after` it.
    ReceiptForm receiptOf(const ReceiptView& after);
    void enterReceipt();
    void printReceipt(const ReceiptForm& form);
    // The receipt as "Enter Receipt" would print it; nothing is entered, posted or stored.
    void previewReceipt();
    void clearLateFee();

    ReceiptService service_{receiptServiceOf(*this)};
    // The boxes of the receipt: what "Enter Receipt" takes and "&Cancel" clears.
    FieldBindings<ReceiptEntry> boxes_;
    // A cancelled printer dialog prints nothing now; the receipts waiting go with the next page.
    // Every receipt printed while the window is open goes into the same output.
    ChosenPrinter printer_{*this, "Print Receipts", ChosenPrinter::OnCancel::AskAgain, ChosenPrinter::Output::Session};
    ReceiptQueue queue_{[this] { return printer_.open("PrintReceipt"); }};
    bool showing_ = false;
    bool feeSettled_ = false;  // a receipt was entered since the property was chosen
};

}  // namespace kestrane
