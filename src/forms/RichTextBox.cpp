/*
 * Replaces the text and its emphasis together and tells views once, as a Text change.
 */
#include "forms/RichTextBox.h"

namespace kestrane::forms {

void RichTextBox::show(std::string text, std::vector<Emphasis> emphasis) {
    s_.text = std::move(text);
    s_.emphasis = std::move(emphasis);
    changed(Property::Text);
}

}  // namespace kestrane::forms
