#pragma once
// "Processing Bills": the progress of a billing run that prints or posts every bill.
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class ProcessingBillsfrm : public Window {
public:
    explicit ProcessingBillsfrm(App& a);

    forms::Label note{*this, "Label1"};
    forms::ProgressBar progress{*this, "ProgressBar1"};

    // Starts the bar at 0 of `properties`.
    void begin(int properties);
    // Before each property: its number.
    void at(int property);
};

}  // namespace kestrane
