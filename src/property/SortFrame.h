#pragma once
// The main window's "Sorting" frame: sorts Property.dat by code, name or tenant code.
#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class SortFrame {
public:
    explicit SortFrame(PropertyEditFrm& w);

    forms::Form& form;
    forms::Frame frame{form, "frmSortSelect"};
    forms::Label sortByLabel{form, "lblSortBy"};
    forms::ControlArray<forms::OptionButton> keys{form, "optSortBy", 3};
    forms::CommandButton okButton{form, "cmdSortOK"};
    forms::CommandButton cancelButton{form, "cmdSortCancel"};
    forms::ProgressBar progress{form, "ProgressBar1"};

    // Shows the frame in front, with the buttons that would meet the sort disabled.
    void open();

private:
    void sortChosen();
    // Hides the frame and gives back what opening it disabled.
    void close();

    PropertyEditFrm& w_;
};

}  // namespace kestrane
