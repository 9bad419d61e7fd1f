#pragma once
// "Updating Ledger": what printing and updating the ledger do, shown before a billing run
// unless the person asked not to see it again.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class UpdatingLedgerInfoFrm : public Window {
public:
    explicit UpdatingLedgerInfoFrm(App& a);

    forms::ControlArray<forms::Label> notes{*this, "Label1", 3};
    forms::CheckBox dontShowAgain{*this, "Check1"};
    forms::CommandButton okButton{*this, "cmdOk"};

private:
    void okClicked();
};

}  // namespace kestrane
