#pragma once
// "   Billing Screen  ": the bill of one property at a time, computed from its charges, its
// late fee and its ledger; printed and posted to the ledger from here, or, in the batch modes
// of a billing run, by the run itself while the screen stays hidden.
#include <array>
#include <optional>
#include <string>

#include "app/FieldBindings.h"
#include "app/Window.h"
#include "billing/BillOnScreen.h"
#include "billing/BillSheet.h"
#include "billing/BillingMode.h"
#include "billing/BillingRun.h"
#include "billing/BillReads.h"
#include "app/ChosenPrinter.h"
#include "forms/Controls.h"
#include "print/PrinterPort.h"

namespace kestrane {

class BillsPostfrm : public Window {
public:
    explicit BillsPostfrm(App& a);

    // The heading, the title and the bill's details.
    forms::ControlArray<forms::Label> heading{*this, "lblHeading", 4};
    forms::Label title{*this, "lblTitle"};
    forms::Label billDateLabel{*this, "lblBillDate"};
    forms::DatePicker billDate{*this, "DTPicker1"};
    forms::Label periodLabel{*this, "lblPeriodCaption"};
    forms::Label period{*this, "lblPeriod"};
    forms::Label dueByLabel{*this, "lblDueByCaption"};
    forms::Label dueBy{*this, "lblDueBy"};
    forms::Label tenantLabel{*this, "lblTenantCaption"};
    forms::ComboBox tenants{*this, "cboTenants"};
    forms::ControlArray<forms::Label> tenantLines{*this, "lblTenant", 4};
    forms::ControlArray<forms::Label> propertyCaptions{*this, "lblPropertyCaption", 2};
    forms::ControlArray<forms::Label> propertyLines{*this, "lblProperty", 3};
    forms::Label logoNote{*this, "lblLogoNote"};

    // The charges table: seven rows of description, net, tax and total.
    forms::Label descriptionHeading{*this, "lblDescHeading"};
    forms::Label netHeading{*this, "lblNetHeading"};
    forms::Label taxHeading{*this, "lblTaxHeading"};
    forms::Label totalHeading{*this, "lblTotalHeading"};
    forms::ControlArray<forms::Label> descriptions{*this, "lblDesc", 7};
    forms::ControlArray<forms::Label> nets{*this, "lblNet", 7};
    forms::ControlArray<forms::Label> taxes{*this, "lblTax", 7};
    forms::ControlArray<forms::Label> totals{*this, "lblTotal", 7};
    forms::Label tableNetTotal{*this, "lblTableNet"};
    forms::Label tableTaxTotal{*this, "lblTableTax"};

    // The summary.
    forms::Label netChargesLabel{*this, "lblNetChargesCaption"};
    forms::Label netCharges{*this, "lblNetCharges"};
    forms::Label summaryTaxLabel{*this, "lblSummaryTaxCaption"};
    forms::Label summaryTax{*this, "lblSummaryTax"};
    forms::Label previousBalanceLabel{*this, "lblPrevBalanceCaption"};
    forms::Label previousBalance{*this, "lblPrevBalance"};
    forms::Label sincePaidLabel{*this, "lblSincePaidCaption"};
    forms::Label sincePaid{*this, "lblSincePaid"};
    forms::Label amountDueLabel{*this, "lblAmountDueCaption"};
    forms::Label moneySymbol{*this, "lblMoneySymbol"};
    forms::TextBox amountDue{*this, "txtAmountDue"};
    forms::CheckBox applyCharges{*this, "Check1"};

    // The messages the printed bill carries.
    forms::Label globalMessageLabel{*this, "lblGlobalMessage"};
    forms::TextBox globalMessage{*this, "txtGlobalMessage"};
    forms::Label propertyMessageLabel{*this, "lblPropertyMessage"};
    forms::TextBox propertyMessage{*this, "txtPropertyMessage"};

    // The late fee.
    forms::Frame lateFeeFrame{*this, "DaysLateFrm"};
    forms::Label daysLateLabel{*this, "lblDaysLate"};
    forms::TextBox daysLate{*this, "DaysLateTxt"};
    forms::Label lateTaxLabel{*this, "lblLatePercent"};
    forms::TextBox lateTax{*this, "LatePercentTxt"};
    forms::Label percentLabel{*this, "lblPercent"};
    forms::CommandButton recalculateButton{*this, "CmdRecalculate"};

    forms::CommandButton previousButton{*this, "cmdPrevious"};
    forms::CommandButton nextButton{*this, "cmdNext"};
    forms::CommandButton printButton{*this, "cmdPrint"};
    forms::CommandButton previewButton{*this, "cmdPreview"};
    forms::CommandButton postButton{*this, "cmdPost"};
    forms::CommandButton exitButton{*this, "cmdExit"};

    // A billing run in the mode chosen: the screen shows each bill, or stays hidden while every
    // bill is printed or posted. False when there was nothing to bill or the run was cancelled.
    bool run(BillingMode mode, const std::string& billingPeriod, std::optional<Date> runDate = std::nullopt);

    // The bill sheet as the screen holds it now (the messages as the person left them).
    BillSheet sheetShown() const;

protected:
    void Form_Load() override;

private:
    // The controls of the bill and of what the person types, in one table.
    void bindControls();
    // The bill last shown, with what the controls hold now.
    BillOnScreen onScreen() const;
    void useConfiguration(const LandlordRecord& landlord);
    BillRequest request() const;
    // What the person typed in the late-fee box goes with the bill shown, or is cleared.
    enum class Typed { Keep, Clear };
    void showBill(int n, Typed typed = Typed::Keep);
    // Moving on: the late-fee box is hidden and row 7 cleared.
    void leaveBill();
    void nextBill();
    void previousBill();
    void tenantChosen();
    void recalculate();
    void postBill();
    void printBill();
    void previewBill();
    // Whether the bills may be printed: with a heading place chosen, or once the person agreed,
    // in this run or opening of the screen, to print them without the heading.
    bool headingAgreed(std::string_view routine);
    bool printAll(int count, const RunProgress& progress);
    // The run's questions in this screen's message boxes; its bills print on the run's printer.
    class RunQuestions;
    // Prints one bill as its own document of the run's output; false when it could not be
    // printed (logged).
    bool printSheet(const BillSheet& sheet, std::string_view routine);

    BillReads service_{*this};
    FieldBindings<BillOnScreen> bindings_;
    BillOnScreen shown_;
    std::string billingPeriod_;
    int current_ = 1;
    int count_ = 0;
    LateFee lateFee_;
    bool applying_ = false;
    // The printer dialog is shown once a run; a cancel there prints on the printer that is current.
    // Every bill of a run, or of one opening of the screen, goes into the same output.
    ChosenPrinter printer_{*this, "Print Bills", ChosenPrinter::OnCancel::UseCurrent, ChosenPrinter::Output::Session};
    Date runDate_;
    bool printWithoutHeading_ = false;

};

}  // namespace kestrane
