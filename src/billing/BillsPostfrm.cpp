#include "billing/BillsPostfrm.h"

namespace kestrane {

BillsPostfrm::BillsPostfrm(App& a) : Window(a, "BillsPostfrm") {
    setCaption("   Billing Screen  ");
    billDateLabel.setCaption("Bill Date");
    periodLabel.setCaption("Rental Period");
    dueByLabel.setCaption("Payment Due by");
    tenantLabel.setCaption("Tenant");
    propertyCaptions[0].setCaption("Property Code ");
    propertyCaptions[1].setCaption("Property Address ");
    logoNote.setCaption("Company Logo will appear on the Printed Copy.");
    logoNote.setVisible(false);
    descriptionHeading.setCaption("Description");
    netHeading.setCaption("Amount");
    taxHeading.setCaption("Tax");
    totalHeading.setCaption("Total");
    netChargesLabel.setCaption("Net Charges");
    summaryTaxLabel.setCaption("Tax");
    previousBalanceLabel.setCaption("Previous Balance");
    sincePaidLabel.setCaption("Paid Since");
    amountDueLabel.setCaption("Amount Due");
    amountDue.setLocked(true);
    applyCharges.setCaption("Apply Charges");
    globalMessageLabel.setCaption("Global Message");
    globalMessage.setMaxLength(100);
    propertyMessageLabel.setCaption("Property Message");
    propertyMessage.setMaxLength(100);
    lateFeeFrame.setCaption("This account is subject to a Late Fee.");
    daysLateLabel.setCaption("How Many Days Late ?");
    lateTaxLabel.setCaption("Tax Rate on Late Fee ?");
    percentLabel.setCaption("%");
    recalculateButton.setCaption("Recalculate");
    previousButton.setCaption("<< ");
    nextButton.setCaption(">> ");
    printButton.setCaption("Print");
    previewButton.setCaption("Print Previe&w");
    previewButton.setToolTip("Shows the bill as it will print, without printing or posting it.");
    postButton.setCaption("Update Ledger");
    exitButton.setCaption("&Exit");
    exitButton.setCancel(true);

    previousButton.onClick = [this] { previousBill(); };
    nextButton.onClick = [this] { nextBill(); };
    tenants.onClick = [this] { tenantChosen(); };
    tenants.onChange = [this] { postButton.setEnabled(true); };
    applyCharges.onClick = [this] {
        if (!applying_ && count_ > 0) showBill(current_);
    };
    recalculateButton.onClick = [this] { recalculate(); };
    printButton.onClick = [this] { printBill(); };
    previewButton.onClick = [this] { previewBill(); };
    standBeside(previewButton, printButton);
    postButton.onClick = [this] { postBill(); };
    exitButton.onClick = [this] { unload(); };
}

void BillsPostfrm::showSheet(const BillSheet& sheet) {
    shown_ = sheet;
    for (int i = 0; i < 4; ++i) heading[i].setCaption(sheet.heading[static_cast<std::size_t>(i)].text);
    title.setCaption(sheet.title);
    period.setCaption(sheet.billingPeriod);
    dueBy.setCaption(sheet.dueBy);
    for (int i = 0; i < 4; ++i) tenantLines[i].setCaption(sheet.tenantLines[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i) propertyLines[i].setCaption(sheet.propertyLines[static_cast<std::size_t>(i)]);
    for (int i = 0; i < static_cast<int>(BillSheet::Rows); ++i) {
        const BillRow& row = sheet.rows[static_cast<std::size_t>(i)];
        descriptions[i].setCaption(row.desc);
        nets[i].setCaption(row.net);
        taxes[i].setCaption(row.tax);
        totals[i].setCaption(row.total);
    }
    tableNetTotal.setCaption(sheet.tableNetTotal);
    tableTaxTotal.setCaption(sheet.tableTaxTotal);
    netCharges.setCaption(sheet.netCharges);
    summaryTax.setCaption(sheet.summaryTax);
    previousBalance.setCaption(sheet.previousBalance);
    sincePaid.setCaption(sheet.sincePaid);
    amountDue.setText(sheet.amountDue);
    globalMessage.setText(sheet.globalMessage);
    propertyMessage.setText(sheet.propertyMessage);
}

BillSheet BillsPostfrm::sheetShown() const {
    BillSheet sheet = shown_;
    sheet.globalMessage = globalMessage.text();
    sheet.propertyMessage = propertyMessage.text();
    return sheet;
}

}  // namespace kestrane
