#pragma once
// "Property History": the ledger's lines with their running balance and totals, for every
// property or one, within a period or not; the editor of one line; the ledger report and copy
// receipts; the sort and the archive.
//
// Each listed line keeps the number of the record it shows, so that the editor, Delete, a copy
// receipt and the archive act on the line the person chose, whatever the filter.
#include <optional>
#include <string>

#include "app/ChosenPrinter.h"
#include "app/Window.h"
#include "forms/Controls.h"
#include "ledger/LedgerList.h"
#include "ledger/LedgerService.h"

namespace kestrane {

class PropertyHistoryFrm : public Window {
public:
    explicit PropertyHistoryFrm(App& a);

    forms::Label propertyLabel{*this, "Label1"};
    forms::ComboBox property{*this, "cboProperty"};
    forms::Frame periodFrame{*this, "frmSelectDate"};
    forms::Label fromLabel{*this, "lblFrom"};
    forms::DatePicker from{*this, "DateFromTxt"};
    forms::Label toLabel{*this, "lblTo"};
    forms::DatePicker to{*this, "DateToTxt"};
    forms::CommandButton periodButton{*this, "cmdClear"};
    forms::Label heading{*this, "Label4"};
    forms::ListBox list{*this, "lstHistory"};

    forms::Frame editor{*this, "PropHistoryEditfrm"};
    forms::TextBox cover{*this, "txtHideEditHistory"};
    forms::Label propIdLabel{*this, "lblPropId"};
    forms::TextBox propId{*this, "txtPropId"};
    forms::Label tenantIdLabel{*this, "lblTenantId"};
    forms::TextBox tenantId{*this, "txtTenantId"};
    forms::Label dateLabel{*this, "lblDate"};
    forms::DatePicker date{*this, "DTPicker1"};
    forms::Label descriptionLabel{*this, "lblDescription"};
    forms::TextBox description{*this, "txtDescription"};
    forms::Label chargesLabel{*this, "lblCharges"};
    forms::TextBox charges{*this, "txtPermCharges"};
    forms::Label taxLabel{*this, "lblTax"};
    forms::TextBox tax{*this, "txtTax"};
    forms::Label receiptsLabel{*this, "lblReceipts"};
    forms::TextBox receipts{*this, "txtReceipts"};
    forms::Label refLabel{*this, "lblRef"};
    forms::TextBox ref{*this, "txtRef"};
    forms::CommandButton saveButton{*this, "cmdSave"};
    forms::CommandButton cancelButton{*this, "cmdCancel"};
    forms::CommandButton deleteButton{*this, "cmdDelete"};

    forms::CommandButton okButton{*this, "cmdOk"};
    forms::CommandButton cancelArchiveButton{*this, "cmdCancel2"};
    forms::CommandButton copyReceiptButton{*this, "CopyReceiptCmd"};
    forms::CommandButton reportButton{*this, "Print2Cmd"};
    forms::CommandButton reportPreviewButton{*this, "Preview2Cmd"};
    forms::CommandButton printButton{*this, "PrintCmd"};
    forms::CommandButton previewButton{*this, "PreviewCmd"};
    forms::TextBox reprintNote{*this, "RePrintTxt"};
    forms::TextBox retrieving{*this, "RetrievingRecordTxt"};
    forms::TextBox recordNumber{*this, "RecordNumTxt"};
    forms::CommandButton exitButton{*this, "cmdExit"};

    forms::TextBox archiveMessage{*this, "ArchiveMessagetxt"};
    forms::TextBox archiveMessage2{*this, "ArchiveMessagetxt2"};
    forms::CommandButton archiveOkButton{*this, "Command1"};
    forms::Frame archiveFrame{*this, "SelectArchiveListFrm"};
    forms::Label archiveNote{*this, "Label7"};

    forms::MenuItem fileMenu{*this, "mnuFile"};
    forms::MenuItem exportItem{*this, "mnuexport"};
    forms::MenuItem copyReceiptItem{*this, "mnuPrintCopyRec"};
    forms::MenuItem exitItem{*this, "mnuExit"};
    forms::MenuItem editMenu{*this, "mnuEditMenu"};
    forms::MenuItem editItem{*this, "mnuEdit"};
    forms::MenuItem addItem{*this, "mnuAdd"};
    forms::MenuItem deleteItem{*this, "mnuDelete"};
    forms::MenuItem sortItem{*this, "mnuSort"};
    forms::MenuItem archiveMenu{*this, "mnuArchive"};
    forms::MenuItem sendToArchiveItem{*this, "mnuSendToArchive"};
    forms::MenuItem viewArchiveItem{*this, "mnuReadArchive"};

    static inline const std::string Caption = "Property History";

    // The property (trimmed id) the next opening lists instead of "ALL", when the list holds it.
    void startOn(std::string propertyId) { startOn_ = std::move(propertyId); }

    // The record number of the line the editor shows; 0 when none.
    int currentLine() const { return current_; }

protected:
    void Form_Load() override;

private:
    // PropertyHistoryFrm.cpp: opening, the list, the editor.
    void open();
    void refresh();
    void selectLine();
    void showLine();
    void setCovered(bool covered);
    void switchPeriod();
    void save();
    void cancelEdit();
    void add();
    void remove();
    void edit();
    bool periodOn() const { return from.enabled(); }
    bool allShown() const { return property.text() == ledger::All; }
    LedgerFilter filter() const;
    std::string instruction() const;
    void exit();
    // PropertyHistoryFrmPrint.cpp: the report and copy receipts, printed or previewed.
    // The report of the lines listed, read afresh; nothing when the list is empty (said so).
    std::optional<print::Drawing> report();
    void printReport();
    void previewReport();
    void startCopyReceipt();
    void startAnyCopy();
    // The copy receipt of the line chosen, read afresh; nothing when none is chosen (said so).
    std::optional<print::Drawing> copyReceipt();
    void printCopy();
    void previewCopy();
    std::vector<int> sortByDate(std::string_view routine);
    // After a sort: the line chosen before it, record `chosen` then, is chosen where it went.
    void followChoice(const std::vector<int>& order, int chosen);
    // PropertyHistoryFrmArchive.cpp: the archive and its view.
    void startArchiveSelection();
    bool archiveConfirmed(int last);
    void runArchive();
    void leaveArchiveSelection();
    void viewArchive();
    void leaveArchiveView();
    void openSort();

    LedgerService ledger_;
    ChosenPrinter printer_{*this, "Print Ledger", ChosenPrinter::OnCancel::AskAgain};
    int current_ = 0;
    Date earliest_;
    bool copying_ = false;
    bool archiveView_ = false;
    bool archiveSelection_ = false;
    bool filling_ = false;
    std::string startOn_;
};

}  // namespace kestrane
