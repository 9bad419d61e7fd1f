#pragma once
// The main window: the property editor and the hub of the program. It shows one property at a
// time on four tabs, pages through the properties, lists the due reminders and opens every
// other window from its toolbar and menus.
#include <array>
#include <optional>
#include <string>

#include "app/Window.h"
#include "core/records/PropertyRecord.h"
#include "forms/Controls.h"
#include "property/ChargesTab.h"
#include "property/DetailsTab.h"
#include "property/PictureFrame.h"
#include "property/RentalTab.h"

namespace kestrane {

class PropertyEditFrm : public Window {
public:
    enum TabIndex { TabDetails = 0, TabRental = 1, TabCharges = 2, TabCompanies = 3 };
    static constexpr std::uint32_t LightCyan = 0xC0FFFF;
    static constexpr std::uint32_t PaleBlue = 0xC0C0FF;
    static constexpr int CodeLength = 8;

    explicit PropertyEditFrm(App& a);

    // Toolbar buttons, by key.
    forms::MenuItem BtnTenants{*this, "BtnTenants"};
    forms::MenuItem BtnReceipts{*this, "BtnReceipts"};
    forms::MenuItem BtnExpenses{*this, "BtnExpenses"};
    forms::MenuItem BtnBilling{*this, "BtnBilling"};
    forms::MenuItem BtnLedger{*this, "BtnLedger"};
    forms::MenuItem BtnReports{*this, "BtnReports"};
    forms::MenuItem BtnReminders{*this, "BtnReminders"};

    // Menus.
    forms::MenuItem mnuFile{*this, "mnuFile"};
    forms::MenuItem mnuBackup{*this, "mnuBackup"};
    forms::MenuItem mnuRestore{*this, "mnuRestore"};
    forms::MenuItem mnuExport{*this, "mnuExport"};
    forms::MenuItem mnuImport{*this, "mnuImport"};
    forms::MenuItem mnuExit{*this, "mnuExit"};
    forms::MenuItem mnuEdit{*this, "mnuEdit"};
    forms::MenuItem mnuProperty{*this, "mnuProperty"};
    forms::MenuItem mnuAdd{*this, "mnuAdd"};
    forms::MenuItem mnuDelete{*this, "mnuDelete"};
    forms::MenuItem mnuSort{*this, "mnuSort"};
    forms::MenuItem mnuTenant{*this, "mnuTenant"};
    forms::MenuItem mnuManager{*this, "mnuManager"};
    forms::MenuItem mnuLedger{*this, "mnuLedger"};
    forms::MenuItem mnuGlobalMessage{*this, "mnuGlobalMessage"};
    forms::MenuItem mnuPropertyMessage{*this, "mnuPropertyMessage"};
    forms::MenuItem mnuReminders{*this, "mnuReminders"};
    forms::MenuItem mnuConfigure{*this, "mnuConfigure"};
    forms::MenuItem mnuHelpMenu{*this, "mnuHelpMenu"};
    forms::MenuItem mnuHelp{*this, "mnuHelp"};
    forms::MenuItem mnuGettingStarted{*this, "mnuGettingStarted"};
    forms::MenuItem mnuSetupWizard{*this, "mnuSetupWizard"};
    forms::MenuItem mnuAbout{*this, "mnuAbout"};

    // The frame.
    forms::TabStrip SSTab1{*this, "SSTab1"};
    forms::ComboBox cboPropertyId{*this, "cboPropertyId"};
    forms::CommandButton cmdPrevious{*this, "cmdPrevious"};
    forms::CommandButton cmdNext{*this, "cmdNext"};
    forms::CommandButton CmdPrevious2{*this, "CmdPrevious2"};
    forms::CommandButton CmdNext2{*this, "CmdNext2"};
    forms::CommandButton AddPropertyCmd{*this, "AddPropertyCmd"};
    forms::CommandButton DelPropertyCmd{*this, "DelPropertyCmd"};
    forms::CommandButton cmdSAVE1{*this, "cmdSAVE1"};
    forms::CommandButton CmdCancel{*this, "CmdCancel"};
    forms::TextBox txtPAGE_NO{*this, "txtPAGE_NO"};
    forms::Label CurrentCompanyLbl{*this, "CurrentCompanyLbl"};
    forms::TextBox CompanyNameTxt{*this, "CompanyNameTxt"};

    forms::Frame ReminderFrame{*this, "ReminderFrame"};
    forms::ListBox ReminderLst{*this, "ReminderLst"};
    forms::Timer Timer1{*this, "Timer1"};

    forms::Frame frmSortSelect{*this, "frmSortSelect"};
    forms::ControlArray<forms::OptionButton> optSortBy{*this, "optSortBy", 3};
    forms::CommandButton cmdSortOK{*this, "cmdSortOK"};
    forms::CommandButton cmdSortCancel{*this, "cmdSortCancel"};
    forms::ProgressBar ProgressBar1{*this, "ProgressBar1"};

    forms::Frame ShowGettingStartedFrm{*this, "ShowGettingStartedFrm"};
    forms::ControlArray<forms::OptionButton> Option1{*this, "Option1", 3};
    forms::CheckBox chkDontShowAgain{*this, "chkDontShowAgain"};
    forms::CommandButton cmdGettingStartedOk{*this, "cmdGettingStartedOk"};

    DetailsTab details{*this};
    RentalTab rental{*this};
    ChargesTab charges{*this};
    PictureFrame picture{*this};

    // "yes" while a new property is being entered.
    const std::string& addingProperty() const { return addingProperty_; }
    bool adding() const { return addingProperty_ == "yes"; }
    void setAdding(bool adding) { addingProperty_ = adding ? "yes" : ""; }
    // The property whose boxes a tab shows (0: none); saves write to this record only, so the
    // boxes of one property never go into the record of another.
    int shownProperty(int tab) const { return shown_[static_cast<std::size_t>(tab)]; }
    void setShownProperty(int tab, int property) { shown_[static_cast<std::size_t>(tab)] = property; }
    bool lastSaveAnswerWasNo() const { return lastAnswerNo_; }
    int oneTimeDescriptionCount() const { return oneTimeDescriptionCount_; }
    void setOneTimeDescriptionCount(int n) { oneTimeDescriptionCount_ = n; }
    // The path of the picture last chosen.
    std::string picturePath;

    // Operations other windows call.
    void fillTab(int tab);
    // What a save came to: written; denied by the password guard (nothing a person can mend
    // on this tab); or refused by a check of the boxes, which stay as typed.
    enum class SaveOutcome { Saved, Denied, Refused };
    // Saves a tab with all its checks and messages.
    SaveOutcome saveTab(int tab);
    void refillCodeList();
    // Selects the code list's entry of a property without looking it up again.
    void selectCodeOf(int property);
    void refreshReminderList();
    // "Save Changes ?": Yes saves that tab; No is remembered until the next Yes. Returns
    // whether the answer was Yes.
    bool askSaveChanges(int tab);
    void enableAllTabs();
    // Runs the change check of a tab; false when the person said Yes and the save was refused,
    // so that what they typed stays in front of them.
    bool changeCheck(int tab);

    // Record files, under the error convention of the routine named. A record that cannot be
    // read reads as a blank record.
    PropertyRecord readProperty(int n, std::string_view routine);
    // The record a save is about to change, read afresh so that the fields of the other tabs
    // keep what they hold. When it cannot be read the person is told and nothing is written.
    std::optional<PropertyRecord> recordToChange(int n, std::string_view routine);
    // Writes over property n, which must stand in the file: a new property is only ever
    // appended, by its first save.
    bool writeProperty(int n, const PropertyRecord& record, std::string_view routine);
    // Appends a new property; returns its number, or 0 when it could not be written.
    int appendProperty(const PropertyRecord& record, std::string_view routine);
    // The records Property.dat holds now, counted from its length.
    int recordsInFile();
    // Shows property n (or the window's empty state when there is none) on tabs 0, 1 and 2
    // alike, with its code chosen in the list: after a delete or a sort the record numbers the
    // tabs remembered point at other properties.
    void showPropertyOnAllTabs(int n);
    // The trimmed name of the first tenant with that code, or empty.
    std::string tenantName(const std::string& tenantCode);
    // The saves of the three tabs, and every other write of this window, are refused when
    // editing is protected; the person is told.
    bool editingRefused();
    // The same test without telling.
    bool editingProtected();
    // "Change/Write Message" and "&Property Message": the property-message window.
    void openPropertyMessage();
    // "More.......": the property information window.
    void openPropertyInfo();

    // "   Record  n of  m" and the paging buttons for the property shown.
    void showPosition();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void buildCaptions(const LandlordRecord& landlord);
    void page(int step);
    void SSTab1_Click();
    void cboPropertyId_Click();
    void cboPropertyId_Change();
    void sortChosen();
    void sortCancelled();
    void gettingStartedOk();
    void removePastReminders();
    void Timer1_Timer();
    void ReminderLst_DblClick();
    // Saves the tab being left; false when the person must stay on it to mend what was refused.
    bool leaveTab(int tab);
    int differencesOn(int tab) const;
    // Runs a toolbar button: the other windows start from the property shown.
    void toolbar(const std::string& what);
    // The guard of a toolbar button, against the configuration read afresh: test A or B.
    bool toolbarRefused(std::int16_t LandlordRecord::*item, bool testA);
    void wireEvents();

    std::string addingProperty_;
    int lastTab_ = 0;
    bool lastAnswerNo_ = false;
    bool lastSaveRefused_ = false;
    bool returningToTab_ = false;
    int oneTimeDescriptionCount_ = 0;
    std::array<int, 3> shown_{};
};

}  // namespace kestrane
