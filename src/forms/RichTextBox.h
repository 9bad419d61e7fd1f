#pragma once
// A read-only box of fixed-pitch text in which some texts stand out: larger, bold or
// underlined. It raises no events.
#include <string>
#include <vector>

#include "forms/Control.h"

namespace kestrane::forms {

// A text shown in another size or weight: its first occurrence in the box's text, or every one.
struct Emphasis {
    std::string text;
    double size = 10;
    bool bold = true;
    bool underline = false;
    bool firstOnly = true;
    friend bool operator==(const Emphasis&, const Emphasis&) = default;
};

class RichTextBox : public Control {
public:
    using Control::Control;

    const std::string& text() const { return s_.text; }
    const std::vector<Emphasis>& emphasis() const { return s_.emphasis; }
    // The text and what stands out in it, shown at once.
    void show(std::string text, std::vector<Emphasis> emphasis);
    void clear() { show({}, {}); }

private:
    struct State {
        std::string text;
        std::vector<Emphasis> emphasis;
    };
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
