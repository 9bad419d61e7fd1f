#pragma once
// The panel "Enter Headings which will appear on Bills.": the company, the five heading lines
// printed at the top of every bill, each in a font of its own, and the panel's two buttons. The
// configuration screen shows it over its tabs; the new-company window shows it for the new
// company. The font menu of the window follows the focus: a heading box (or a further box
// given a font) enables it and is the only heading box open for typing, any other control
// disables it.
#include <optional>
#include <string>
#include <vector>

#include "app/FieldBindings.h"
#include "app/Window.h"
#include "core/records/LandlordRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class HeadingsPanel {
public:
    // `closeButton` names the panel's second button, which each window captions itself.
    HeadingsPanel(Window& w, const char* closeButton);

    forms::Frame Frame6;
    forms::Label lblCompany;
    forms::ComboBox CompanyCbo;
    forms::Label lblName;
    forms::TextBox LandlordName;
    forms::Label lblAddress;
    forms::TextBox LandlordAddr;
    forms::ControlArray<forms::Label> lblOther;
    forms::TextBox LandlordOther1;
    forms::TextBox LandlordOther2;
    forms::TextBox LandlordOther3;
    forms::CommandButton SaveCmd2;
    forms::CommandButton closeButton;

    // A further box of the window shown in a font of its own (the bill title); it takes part in
    // the font menu but is never locked.
    void addFontBox(forms::TextBox& box, std::string LandlordRecord::*text, std::string LandlordRecord::*name,
                    float LandlordRecord::*size, std::string LandlordRecord::*italic);
    // Makes `menu` the font menu and lets it follow the focus over every control of the window.
    // Called once the window's controls and their own focus actions are in place.
    void useFontMenu(forms::MenuItem& menu);

    void showCompany(const std::string& name);
    // The heading lines and every font box from the record.
    void fill(const LandlordRecord& record);
    // Why a heading line cannot be stored, naming its box; nothing when all can.
    std::optional<std::string> textProblem() const { return texts_.textProblem(); }
    // The heading lines and their fonts into the record.
    void save(LandlordRecord& record) const;
    // The font of the further boxes alone into the record.
    void saveFurtherFonts(LandlordRecord& record) const { storeFonts(record, Headings, fonts_.size()); }
    // The font menu: the font dialog for the box that has the focus; the chosen font name and
    // size go into `record` at once, the italic switch when the record is saved.
    void chooseFont(LandlordRecord& record);

private:
    static constexpr std::size_t Headings = 5;
    struct FontBox {
        forms::TextBox* box;
        std::string LandlordRecord::*text;
        std::string LandlordRecord::*name;
        float LandlordRecord::*size;
        std::string LandlordRecord::*italic;
        forms::FontChoice font;
    };
    void storeFonts(LandlordRecord& record, std::size_t first, std::size_t last) const;
    void focused(int index);

    Window& w_;
    FieldBindings<LandlordRecord> texts_;
    std::vector<FontBox> fonts_;
    forms::MenuItem* menu_ = nullptr;
    int fontBox_ = -1;
};

}  // namespace kestrane
