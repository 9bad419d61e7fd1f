#pragma once
// The window of eight label and value pairs of the user's own that a property and a tenant
// each have ("Property Info.", "Tenant Info."): the name of whose pairs they are, the two
// columns, "Save" and "Exit".
#include <array>
#include <string>

#include "app/Window.h"
#include "core/records/Fields.h"
#include "forms/Controls.h"

namespace kestrane {

class InfoPairsWindow : public Window {
public:
    static constexpr int Rows = 8;

    // `ownerKey` names the label that shows whose pairs they are.
    InfoPairsWindow(App& a, std::string name, const char* ownerKey, const std::string& caption, std::size_t labelWidth,
                    std::size_t dataWidth);

    forms::Label owner;
    forms::Label descriptionHeading{*this, "lblDescription"};
    forms::Label dataHeading{*this, "lblData"};
    forms::ControlArray<forms::TextBox> labels{*this, "DescriptionTxt", Rows};
    forms::ControlArray<forms::TextBox> data{*this, "DataTxt", Rows};
    forms::CommandButton saveButton{*this, "SaveCmd"};
    forms::CommandButton exitButton{*this, "ExitCmd"};

protected:
    virtual void saveInfo() = 0;

    // The boxes from a record's first eight pairs, and back.
    template <std::size_t N>
    void showPairs(const std::array<std::string, N>& recordLabels, const std::array<std::string, N>& recordData) {
        for (int i = 0; i < Rows; ++i) {
            labels[i].setText(trimmed(recordLabels[static_cast<std::size_t>(i)]));
            data[i].setText(trimmed(recordData[static_cast<std::size_t>(i)]));
        }
    }
    template <std::size_t N>
    void readPairs(std::array<std::string, N>& recordLabels, std::array<std::string, N>& recordData) const {
        for (int i = 0; i < Rows; ++i) {
            recordLabels[static_cast<std::size_t>(i)] = labels[i].text();
            recordData[static_cast<std::size_t>(i)] = data[i].text();
        }
    }
};

}  // namespace kestrane
