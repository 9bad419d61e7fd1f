/*
 * Keeps a combo's own text in step with its list. For a drop-down list, setting the text selects
 * the matching item. An editable combo stores free text and unselects any item, and listIndexMoved
 * copies the selected item's text in.
 */
#include "forms/ComboBox.h"

#include <stdexcept>

namespace kestrane::forms {

void ComboBox::setStyle(ComboStyle style) {
    s_.style = style;
    changed(Property::Appearance);
}

void ComboBox::setText(const std::string& text) {
    if (!editable()) {
        const int found = text.empty() ? -1 : findItem(text);
        if (found < 0 && !text.empty())
            throw std::invalid_argument(name() + ": \"" + text + "\" is not in the list");
        setListIndex(found);
        return;
    }
    if (text == s_.text) return;
    // A selected item's text is the combo's text, so another text unselects it.
    if (listIndex() >= 0) moveListIndex(-1);
    s_.text = text;
    changed(Property::Text);
    raise(onChange);
}

void ComboBox::setTextFromUser(const std::string& text) {
    // Views are still notified, so they can show the unchanged text again over the person's edit.
    if (locked() || !editable() || !reachable()) {
        changed(Property::Text);
        return;
    }
    setText(text);
}

void ComboBox::listIndexMoved() {
    const std::string text = listIndex() >= 0 ? item(listIndex()) : std::string();
    // Only the views are told here; a choice of item raises Click, not Change.
    if (text == s_.text) return;
    s_.text = text;
    changed(Property::Text);
}

void ComboBox::saveState() {
    ListControl::saveState();
    design_ = s_;
}

void ComboBox::restoreState() {
    ListControl::restoreState();
    s_ = design_;
}

}  // namespace kestrane::forms
