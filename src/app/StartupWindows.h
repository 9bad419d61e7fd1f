#pragma once
// The windows that frame a run: the first-run window, the start-up step that records the
// program folder, the closing window that ends the run, and the about box.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

// Does the first-run initialisation in its load; the person never works with it.
class FirstPageFrm : public Window {
public:
    explicit FirstPageFrm(App& a) : Window(a, "FirstPageFrm") {}

protected:
    void Form_Load() override;
};

// Records the program folder in the configuration at every start; never seen.
class InitialMessagefrm : public Window {
public:
    explicit InitialMessagefrm(App& a) : Window(a, "InitialMessagefrm") {}

protected:
    void Form_Load() override;
};

// Stays behind the main window for the whole run; its "&Exit" alone ends the program.
class ClosingMessagefrm : public Window {
public:
    static constexpr const char* BackupQuestion = "Do you wish to Backup before exiting?";

    explicit ClosingMessagefrm(App& a);

    forms::Label lblProductName{*this, "lblProductName"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton cmdExit{*this, "cmdExit"};

    void cmdExit_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;

private:
    // The backup window, modally.
    void openBackup();
};

class frmAbout : public Window {
public:
    explicit frmAbout(App& a);

    forms::Label lblTitle{*this, "lblTitle"};
    forms::Label lblVersion{*this, "lblVersion"};
    forms::Label lblDescription{*this, "lblDescription"};
    forms::Label lblDisclaimer{*this, "lblDisclaimer"};
    forms::CommandButton cmdOK{*this, "cmdOK"};
};

}  // namespace kestrane
