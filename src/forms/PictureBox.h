#pragma once
// A picture box or image: the path of the picture file it shows (empty: none). It may hold
// other controls like a frame.
#include <string>

#include "forms/Control.h"

namespace kestrane::forms {

class PictureBox : public Control {
public:
    using Control::Control;

    const std::string& picture() const { return s_.picture; }
    void setPicture(const std::string& path) {
        if (path == s_.picture) return;
        s_.picture = path;
        changed(Property::Picture);
    }
    // Stretch the picture to the control's size rather than show it at its own size.
    bool stretch() const { return s_.stretch; }
    void setStretch(bool stretch) {
        s_.stretch = stretch;
        changed(Property::Appearance);
    }

private:
    struct State {
        std::string picture;
        bool stretch = false;
    };
    void saveState() override { design_ = s_; }
    void restoreState() override { s_ = design_; }

    State s_;
    State design_;
};

}  // namespace kestrane::forms
