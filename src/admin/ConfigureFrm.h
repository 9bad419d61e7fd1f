#pragma once
// The configuration screen: the current company's configuration record on four tabs, the
// headings panel over them, and the font menu for the heading lines and the bill title.
// Nothing is written until "Apply", the panel's "Save" or "Exit".
#include "admin/HeadingsPanel.h"
#include "app/FieldBindings.h"
#include "app/Window.h"
#include "core/records/LandlordRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class ConfigureFrm : public Window {
public:
    static constexpr const char* IllegalChargedBy = "Illegal \"Charged by \" entry";
    static constexpr const char* NoLogoFile = "No Logo file Selected";
    static constexpr const char* PasswordExit = "Kestrane will Exit for Password to take effect.";
    enum Tab { TabGeneral = 0, TabBackup = 1, TabCompany = 2, TabPasswords = 3 };

    explicit ConfigureFrm(App& a);

    forms::TabStrip SSTab1{*this, "SSTab1"};
    // "General"
    forms::Label lblBillDesc{*this, "lblBillDesc"};
    forms::TextBox txtBillDesc{*this, "txtBillDesc"};
    forms::Label lblBillingPeriod{*this, "lblBillingPeriod"};
    forms::TextBox TxtBillingPeriod{*this, "TxtBillingPeriod"};
    forms::Label lblPeriods{*this, "lblPeriods"};
    forms::ComboBox cboPeriods{*this, "cboPeriods"};
    forms::Label lblDateFormat{*this, "lblDateFormat"};
    forms::ComboBox DateFormatCbo{*this, "DateFormatCbo"};
    forms::Label lblMoneySymbol{*this, "lblMoneySymbol"};
    forms::TextBox TxtMoneySymbol{*this, "TxtMoneySymbol"};
    forms::Label lblTaxDesc{*this, "lblTaxDesc"};
    forms::TextBox TaxDescTxt{*this, "TaxDescTxt"};
    forms::Frame fraPassWords{*this, "fraPassWords"};
    forms::CheckBox cbPWord{*this, "cbPWord"};
    forms::CommandButton ChangeCb{*this, "ChangeCb"};
    forms::CheckBox PostImmediateChk{*this, "PostImmediateChk"};
    forms::CheckBox PrintReceiptChk{*this, "PrintReceiptChk"};
    // "Backing up": the folder dialog stands in for the drive and folder lists.
    forms::Frame fraBackupTo{*this, "fraBackupTo"};
    forms::TextBox DirListBox1{*this, "DirListBox1"};
    forms::CommandButton cmdBackupFolder{*this, "cmdBackupFolder"};
    forms::CheckBox DontBackupChk{*this, "DontBackupChk"};
    forms::Frame fraOnExit{*this, "fraOnExit"};
    forms::ControlArray<forms::OptionButton> AutoBackupOpt{*this, "AutoBackupOpt", 2};
    // "  Company Details"
    forms::CommandButton ManagerCmd{*this, "ManagerCmd"};
    forms::CheckBox DblWinEnvChk{*this, "DblWinEnvChk"};
    forms::Frame fraHeading{*this, "fraHeading"};
    forms::ControlArray<forms::OptionButton> HeadingOption{*this, "HeadingOption", 3};
    forms::Frame fraLogo{*this, "fraLogo"};
    forms::CheckBox LogoShowChk{*this, "LogoShowChk"};
    forms::ControlArray<forms::OptionButton> LogoDisplay{*this, "LogoDisplay", 3};
    forms::Label lblLogoFolder{*this, "lblLogoFolder"};
    forms::TextBox DirDirectory{*this, "DirDirectory"};
    forms::CommandButton cmdLogoFolder{*this, "cmdLogoFolder"};
    forms::Label lblFiles{*this, "lblFiles"};
    forms::ListBox FilFiles{*this, "FilFiles"};
    forms::Label lblLogoName{*this, "lblLogoName"};
    forms::Label LogoNameLbl{*this, "LogoNameLbl"};
    // "Password Access"
    forms::Frame fraProhibit{*this, "fraProhibit"};
    forms::Label lblProtect{*this, "lblProtect"};
    forms::CheckBox BillingCb{*this, "BillingCb"};
    forms::CheckBox ReceiptsCb{*this, "ReceiptsCb"};
    forms::CheckBox LedgerCb{*this, "LedgerCb"};
    forms::CheckBox ExpensesCb{*this, "ExpensesCb"};
    forms::CheckBox ManagerCb{*this, "ManagerCb"};
    forms::CheckBox PropertiesCb{*this, "PropertiesCb"};
    // Below the tabs.
    forms::CommandButton CmdApply{*this, "CmdApply"};
    forms::CommandButton cmdExit{*this, "cmdExit"};
    forms::MenuItem mnuEdit{*this, "mnuEdit"};
    forms::MenuItem MnuFont{*this, "MnuFont"};
    // The headings panel, shown over the tabs.
    HeadingsPanel headings{*this, "ExitCmd"};
    // Shows the first-time message once the screen is on view, so that it stands in front.
    forms::Timer tmrFirstRun{*this, "tmrFirstRun"};

    void CmdApply_Click();
    void cmdExit_Click();
    void MnuFont_Click();


protected:
    void Form_Load() override;
    // The close box is "Exit".
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;

private:
    void bindFields();
    // The headings panel's "Save": the heading lines and their fonts, written.
    void saveHeadings();
    void openHeadings();
    void closeHeadings();
    // The visibility rules of the logo and heading controls.
    void showLogoAndHeadingRules();
    void backupOptionsFollowBox();
    void chooseBackupFolder();
    void chooseLogoFolder();
    void showLogoFiles();
    void openPasswords();
    // A folder or file name that does not fit its field is refused with a message.
    bool fits(const std::string& stored, std::string LandlordRecord::*field, const std::string& what);
    bool writeRecord(std::string_view routine);
    // What "Exit" does before the screen closes: the write, and the end of the program after
    // a password change.
    void leaving();

    LandlordRecord record_;
    FieldBindings<LandlordRecord> bindings_;
    bool passwordApplied_ = false;
};

}  // namespace kestrane
