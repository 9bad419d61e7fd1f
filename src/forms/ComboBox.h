#pragma once
// A combo box. Its text is the selected item's; in an editable combo, code and the person
// may also set a text of their own, which raises Change and leaves no item selected, even
// when it equals an item's text. Choosing an item raises Click, not Change. A drop-down
// list has no text of its own: setting its text selects the item of that text.
#include <string>

#include "forms/ListControl.h"

namespace kestrane::forms {

enum class ComboStyle { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };

class ComboBox : public ListControl {
public:
    using ListControl::ListControl;

    ComboStyle style() const { return s_.style; }
    void setStyle(ComboStyle style);
    bool editable() const { return s_.style != ComboStyle::DropDownList; }

    const std::string& text() const { return s_.text; }
    // For a drop-down list: selects the item of that text (raising Click), "" selects none,
    // and a text not in the list throws std::invalid_argument.
    void setText(const std::string& text);
    // The person edited the text; ignored when locked, not editable or not reachable.
    void setTextFromUser(const std::string& text);

private:
    struct State {
        ComboStyle style = ComboStyle::DropDownCombo;
        std::string text;
    };
    void listIndexMoved() override;
    void saveState() override;
    void restoreState() override;

    State s_;
    State design_;
};

}  // namespace kestrane::forms
