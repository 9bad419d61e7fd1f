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

    forms::Label propertyName{*this, "PropertyLbl"};
    forms::Label descriptionHeading{*this, "lblDescription"};
    forms::Label dataHeading{*this, "lblData"};
    forms::ControlArray<forms::TextBox> labels{*this, "DescriptionTxt", Rows};
    forms::ControlArray<forms::TextBox> data{*this, "DataTxt", Rows};
    forms::CommandButton saveButton{*this, "SaveCmd"};
    forms::CommandButton exitButton{*this, "ExitCmd"};

protected:
    void Form_Load() override;

private:
    void saveInfo();
    // The property the window was opened for.
    int property_ = 0;
    PropertyService properties_{*this};
};

}  // namespace kestrane
