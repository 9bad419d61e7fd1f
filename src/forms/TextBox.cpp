/*
 * Edits a text box's text and selection, counted in characters, and turns them into byte offsets
 * through utf8 only where the text is cut or spliced. setText and setSelText raise Change only
 * when the text really differs. Typing goes through userType, which passes each key to typeKey
 * after KeyPress and ends in setSelText.
 */
#include "forms/TextBox.h"

#include <algorithm>

#include "core/text/Utf8.h"

namespace kestrane::forms {

int TextBox::length() const { return static_cast<int>(utf8::length(s_.text)); }

void TextBox::clampSelection() {
    // selStart is clamped first because selLength's bound depends on it: with 5 characters,
    // selStart 7 and selLength 3 become 5 and 0.
    s_.selStart = std::clamp(s_.selStart, 0, length());
    s_.selLength = std::clamp(s_.selLength, 0, length() - s_.selStart);
}

void TextBox::setText(const std::string& text) {
    // Returning before any event is what keeps Change to real changes only.
    if (text == s_.text) return;
    s_.text = text;
    clampSelection();
    changed(Property::Text);
    raise(onChange);
}

void TextBox::setMultiLine(bool multiLine) {
    if (multiLine == s_.multiLine) return;
    s_.multiLine = multiLine;
    changed(Property::Appearance);
}

void TextBox::setFont(const FontChoice& font) {
    if (s_.font == font) return;
    s_.font = font;
    changed(Property::Appearance);
}

void TextBox::setPasswordChar(const std::string& passwordChar) {
    if (passwordChar == s_.passwordChar) return;
    s_.passwordChar = passwordChar;
    changed(Property::Appearance);
}

void TextBox::setSelStart(int selStart) {
    s_.selStart = selStart;
    s_.selLength = 0;
    clampSelection();
    changed(Property::TextSelection);
}

void TextBox::setSelLength(int selLength) {
    s_.selLength = selLength;
    clampSelection();
    changed(Property::TextSelection);
}

void TextBox::selectAll() {
    s_.selStart = 0;
    s_.selLength = length();
    changed(Property::TextSelection);
}

std::string TextBox::selText() const {
    const auto from = utf8::offset(s_.text, static_cast<std::size_t>(s_.selStart));
    const auto to = utf8::offset(s_.text, static_cast<std::size_t>(s_.selStart + s_.selLength));
    return s_.text.substr(from, to - from);
}

void TextBox::setSelText(std::string_view text) {
    const auto from = utf8::offset(s_.text, static_cast<std::size_t>(s_.selStart));
    const auto to = utf8::offset(s_.text, static_cast<std::size_t>(s_.selStart + s_.selLength));
    // The caret counts characters from the selection start: replacing 2 characters at 3 with "xyz"
    // leaves the caret at 6, selection empty.
    const int caret = s_.selStart + static_cast<int>(utf8::length(text));
    std::string next = s_.text;
    next.replace(from, to - from, text);
    const bool differs = next != s_.text;
    s_.text = std::move(next);
    s_.selStart = caret;
    s_.selLength = 0;
    if (differs) changed(Property::Text);
    // TextSelection is reported even when the text is the same, since the caret may have moved.
    changed(Property::TextSelection);
    if (differs) raise(onChange);
}

void TextBox::setTextFromUser(const std::string& text) {
    // A refused edit still reports Text so the view drops what the person typed.
    if (locked() || !reachable()) {
        changed(Property::Text);  // the view shows the text again as it is
        return;
    }
    setText(s_.maxLength > 0 ? std::string(utf8::left(text, static_cast<std::size_t>(s_.maxLength)))
                             : text);
}

void TextBox::userType(std::string_view keys) {
    if (!reachable()) return;
    for (char32_t c : utf8::decode(keys)) typeKey(static_cast<int>(c));
}

void TextBox::typeKey(int key) {
    key = keyPress(key);
    // A key that keyPress turns into 0 is dropped; on a locked box keyPress still runs but nothing
    // is edited.
    if (key == 0 || locked()) return;
    if (key == keys::Backspace) {
        // With a selection, Backspace deletes just the selection; at position 0 with none,
        // setSelText("") replaces nothing and raises no Change.
        if (s_.selLength == 0 && s_.selStart > 0) {
            // A line break is one step back, though it is two characters.
            const auto caret = utf8::offset(s_.text, static_cast<std::size_t>(s_.selStart));
            const bool lineBreak = caret >= 2 && s_.text.compare(caret - 2, 2, "\r\n") == 0;
            // CR and LF count as one character each, so the selection spans both and the start
            // moves back by two.
            s_.selLength = lineBreak ? 2 : 1;
            s_.selStart -= s_.selLength;
        }
        setSelText("");
        return;
    }
    std::string insert;
    if (key == keys::Enter && s_.multiLine)
        insert = "\r\n";
    else if (key >= 32)
        insert = utf8::encode(static_cast<char32_t>(key));
    else
        return;
    // The character count after the insert: with MaxLength 10, 10 characters and 2 selected,
    // typing one gives 9 and is allowed; with nothing selected it gives 11 and is refused.
    const int after = length() - s_.selLength + static_cast<int>(utf8::length(insert));
    if (s_.maxLength > 0 && after > s_.maxLength) return;
    setSelText(insert);
}

}  // namespace kestrane::forms
