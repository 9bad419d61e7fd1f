/*
 * A progress window for a billing run: begin() sets the bar's range once, then at() moves the bar
 * as each property comes up.
 */
#include "billing/ProcessingBillsfrm.h"

#include <algorithm>

namespace kestrane {

ProcessingBillsfrm::ProcessingBillsfrm(App& a) : Window(a, "ProcessingBillsfrm") {
    setCaption("Processing Bills");
    note.setCaption("Please wait while the bills are processed.");
}

void ProcessingBillsfrm::begin(int properties) {
    // A run of 0 properties still gets a range of 0 to 1.
    progress.setRange(0, std::max(properties, 1));
    progress.setValue(0);
}

// A number outside the range is held to its nearest end.
void ProcessingBillsfrm::at(int property) { progress.setValue(std::clamp(property, 0, progress.max())); }

}  // namespace kestrane
