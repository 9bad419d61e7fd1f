#pragma once
// "Property Info.": eight label and value pairs of the user's own for a property.
#include "app/Window.h"
#include "forms/Controls.h"
#include "property/PropertyService.h"

namespace kestrane {

class PropertyDefinedFrm : public Window {
public:
    static constexpr int Rows = 8;

    explicit PropertyDefinedFrm(App& a);

    forms::Label PropertyLbl{*this, "PropertyLbl"};
    forms::Label lblDescription{*this, "lblDescription"};
    forms::Label lblData{*this, "lblData"};
    forms::ControlArray<forms::TextBox> DescriptionTxt{*this, "DescriptionTxt", Rows};
    forms::ControlArray<forms::TextBox> DataTxt{*this, "DataTxt", Rows};
    forms::CommandButton SaveCmd{*this, "SaveCmd"};
    forms::CommandButton ExitCmd{*this, "ExitCmd"};

protected:
    void Form_Load() override;

private:
    void SaveCmd_Click();
    // The property the window was opened for.
    int property_ = 0;
    PropertyService properties_{*this};
};

}  // namespace kestrane
