#pragma once
// A text box. Change is raised whenever the text changes, from code or from typing, and
// only then. MaxLength limits what a person types or pastes; code may set a longer text.
// Positions and lengths count characters; a multi-line box breaks lines with CR LF.
#include <optional>
#include <string>
#include <string_view>

#include "forms/Control.h"
#include "forms/Ui.h"

namespace kestrane::forms {

class TextBox : public Control {
public:
    using Control::Control;

    const std::string& text() const { return s_.text; }
    void setText(const std::string& text);

    int maxLength() const { return s_.maxLength; }  // 0: no limit
    void setMaxLength(int maxLength) { s_.maxLength = maxLength; }
    bool multiLine() const { return s_.multiLine; }
    void setMultiLine(bool multiLine);
    const std::string& passwordChar() const { return s_.passwordChar; }  // empty: shown as typed
    void setPasswordChar(const std::string& passwordChar);
    // A font of the box's own (a heading line shown as it is printed); none: the window's.
    const std::optional<FontChoice>& font() const { return s_.font; }
    void setFont(const FontChoice& font);

    int selStart() const { return s_.selStart; }
    int selLength() const { return s_.selLength; }
    void setSelStart(int selStart);  // clears the selection length, as the classic box does
    void setSelLength(int selLength);
    void selectAll();
    std::string selText() const;
    // Replaces the selection and leaves the caret after the new text; not cut to MaxLength.
    void setSelText(std::string_view text);

    // The person edited the box to `text`: cut to MaxLength, ignored when locked.
    void setTextFromUser(const std::string& text);
    // The person types `keys` at the caret, one KeyPress each. Backspace deletes, Enter
    // breaks the line of a multi-line box, other control characters insert nothing, and a
    // character beyond MaxLength is refused. A locked box raises KeyPress and stays as it is.
    void userType(std::string_view keys);

private:
    struct State {
        std::string text;
        int maxLength = 0;
        bool multiLine = false;
        std::string passwordChar;
        std::optional<FontChoice> font;
        int selStart = 0;
        int selLength = 0;
    };

    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }
    int length() const;
    void clampSelection();
    void typeKey(int key);

    State s_;
    State design_;
};

}  // namespace kestrane::forms
