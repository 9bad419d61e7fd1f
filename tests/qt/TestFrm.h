/*
 * A form model for the front end's tests. Each control that controls() lists is wired so that its
 * click, double-click and change events append "<name>_<event>" to log. Form_Load and
 * Form_QueryUnload also log, with the unload mode as a number. Tests read and empty the log with
 * take() and set refuseToClose to make the next unload query cancel. The constructor sets the
 * design values before any window exists, and Form_Load fills the combo and list each time the
 * form loads.
 */
#pragma once
// A form model with a few controls of every kind, for the front end's tests; its layout is
// tests/qt/ui/TestFrm.ui. The events its controls raise are logged as the handlers are
// named ("txtName_Change").
#include <string>
#include <vector>

#include "forms/Controls.h"

namespace kestrane::qt::test {

class TestFrm : public forms::Form {
public:
    explicit TestFrm(forms::Ui& ui) : Form(ui, "TestFrm") {
        setCaption("Test window");
        txtName.setMaxLength(5);
        txtNotes.setMultiLine(true);
        chkActive.setCaption("&Active");
        fraKind.setCaption("Kind");
        const char* kinds[] = {"House", "Unit", "Shop"};
        // Option1 is built with three elements, one for each entry of kinds, and each is placed
        // inside the fraKind frame.
        for (int i = 0; i < Option1.size(); ++i) {
            Option1[i].setCaption(kinds[i]);
            Option1[i].setContainer(&fraKind);
        }
        cboKind.setStyle(forms::ComboStyle::DropDownList);
        tabMain.addTab("&Details");
        tabMain.addTab("&Rental");
        lblOnPage.setCaption("On the first page");
        cmdOK.setCaption("&OK");
        cmdOK.setDefault(true);
        cmdCancel.setCaption("Cancel");
        cmdCancel.setCancel(true);
        mnuFileOpen.setCaption("&Open...");
        // The handlers capture each control by reference, which holds because every control is a
        // member of this form and lives as long as it.
        for (forms::Control* c : controls()) watch(*c);
        // The timer's event is wired on its own line, apart from the three shared handlers.
        tmrTick.onTimer = [this] { log.push_back("tmrTick_Timer"); };
    }

    forms::Label lblTitle{*this, "lblTitle"};
    forms::PictureBox picLogo{*this, "picLogo"};
    forms::TextBox txtName{*this, "txtName"};
    forms::TextBox txtNotes{*this, "txtNotes"};
    forms::CheckBox chkActive{*this, "chkActive"};
    forms::Frame fraKind{*this, "fraKind"};
    forms::ControlArray<forms::OptionButton> Option1{*this, "Option1", 3};
    forms::ListBox lstItems{*this, "lstItems"};
    forms::ComboBox cboKind{*this, "cboKind"};
    forms::ComboBox cboFree{*this, "cboFree"};
    forms::DatePicker dtpFrom{*this, "dtpFrom"};
    forms::ProgressBar prgLoad{*this, "prgLoad"};
    forms::TabStrip tabMain{*this, "tabMain"};
    forms::Label lblOnPage{*this, "lblOnPage"};
    forms::CommandButton cmdOK{*this, "cmdOK"};
    forms::CommandButton cmdCancel{*this, "cmdCancel"};
    forms::MenuItem mnuFile{*this, "mnuFile"};
    forms::MenuItem mnuFileOpen{*this, "mnuFileOpen"};
    forms::MenuItem mnuFileExit{*this, "mnuFileExit"};
    forms::MenuItem BtnBilling{*this, "BtnBilling"};
    forms::Timer tmrTick{*this, "tmrTick"};
    forms::Label lblNowhere{*this, "lblNowhere"};  // not in the layout

    std::vector<std::string> log;
    bool refuseToClose = false;

    // The log so far, emptying it.
    std::vector<std::string> take() { return std::exchange(log, {}); }

protected:
    // Runs on each load, so a form unloaded and shown again fills its combo and list again.
    void Form_Load() override {
        log.push_back("Form_Load");
        for (const char* kind : {"House", "Unit", "Shop"}) cboKind.addItem(kind);
        for (const char* item : {"Rent      100.00", "Water      20.50", "Rates      75.00"}) lstItems.addItem(item);
    }
    // The tests see mode 0 from both the close box and the close key; the query cancels only while
    // refuseToClose is true.
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override {
        log.push_back("Form_QueryUnload " + std::to_string(static_cast<int>(mode)));
        cancel = refuseToClose;
    }

private:
    void watch(forms::Control& c) {
        c.onClick = [this, &c] { log.push_back(c.name() + "_Click"); };
        c.onDblClick = [this, &c] { log.push_back(c.name() + "_DblClick"); };
        c.onChange = [this, &c] { log.push_back(c.name() + "_Change"); };
    }
};

using Lines = std::vector<std::string>;

}  // namespace kestrane::qt::test
