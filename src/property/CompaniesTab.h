#pragma once
// The main window's "Companies" tab: up to nine companies, one option button each. Choosing one
// makes it the company the next load opens (Rprtdata.lst is rewritten at once); "Ok" loads the
// windows afresh on it; "Add" makes a new company in "Manager Info."; "Remove" takes the chosen
// company off the list and keeps its folder and files. The windows keep showing, and writing
// to, the company they were loaded on until they are loaded afresh.
#include <string>

#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class CompaniesTab {
public:
    static constexpr const char* Empty = "Empty";

    explicit CompaniesTab(PropertyEditFrm& w);

    forms::Form& form;
    forms::Label lblSelectCompany{form, "lblSelectCompany"};
    forms::Frame CompaniesFrm{form, "CompaniesFrm"};
    forms::ControlArray<forms::OptionButton> Option3{form, "Option3", 9};
    forms::CommandButton AddCompanyCmd{form, "AddCompanyCmd"};
    forms::CommandButton DeleteCmd{form, "DeleteCmd"};
    forms::CommandButton OkCmd3{form, "OkCmd3"};
    forms::Frame ExplainFrm{form, "ExplainFrm"};
    forms::ControlArray<forms::Label> lblExplain{form, "lblExplain", 3};

    // The buttons from the settings file, the company the windows show selected.
    void fill();
    // The company chosen on the tab, which the next load opens.
    const std::string& chosen() const { return chosen_; }

private:
    void choose(int index);
    void add();
    void remove();
    void apply();

    PropertyEditFrm& w_;
    std::string chosen_;
};

}  // namespace kestrane
