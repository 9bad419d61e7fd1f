#pragma once
// A label. Change is raised when its caption changes.
#include <string>

#include "forms/Control.h"

namespace kestrane::forms {

class Label : public Control {
public:
    using Control::Control;

    // The caption as the name of the box it labels in a message: without its access-key
    // marks and a closing ".", ":" or blanks ("Lease &Start Date" gives "Lease Start Date").
    std::string boxName() const;

private:
    void captionChanged() override { raise(onChange); }
};

}  // namespace kestrane::forms
