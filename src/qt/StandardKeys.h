#pragma once
// The platform's standard keys on the well-known items and buttons of a window, so that no
// layout has to name them: Print on the items "mnuPrint" and the buttons whose names begin with
// "cmdPrint", "PrintCmd" or "Print"; Save likewise for "mnuSave" and the save buttons ("cmdSave",
// "SaveCmd", ...); Quit on "mnuExit" where the layout's top-level widget sets the dynamic property
// "exitQuits" (the main window); and Close on every window that has a close box, doing what the
// close box does. A key some item of the window already has stays that item's.
#include <QWidget>

namespace kestrane::qt {

// Call before the controls are bound, so that the items' tool tips can name their keys.
void giveStandardKeys(QWidget& window);

// The key of an item as its tool tip names it after the tip: "View Tenants (Ctrl+1)".
QString toolTipWithKey(const QString& tip, const QKeySequence& key);

}  // namespace kestrane::qt
