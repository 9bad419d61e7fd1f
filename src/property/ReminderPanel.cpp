/*
 * Runs the main window's reminder list. The constructor wires a one-second timer that blinks the
 * list's background and a double-click that opens the reminder viewer. refresh rebuilds the list
 * from ReminderService's due lines and keeps each line's record number as item data. The session's
 * reminder state is shared: a double-click sets the selected record before the viewer opens, and
 * dueListShown decides whether closing the viewer refreshes again.
 */
#include "property/ReminderPanel.h"

#include "property/PropertyEditFrm.h"
#include "reminders/DueList.h"
#include "reminders/ReminderService.h"
#include "reminders/ReminderViewFrm.h"

namespace kestrane {

ReminderPanel::ReminderPanel(PropertyEditFrm& w) : form(w), w_(w) {
    frame.setCaption("Reminders");
    list.setVisible(false);
    blinkTimer.setInterval(1000);
    blinkTimer.onTimer = [this] { blink(); };
    list.onDblClick = [this] { lineDoubleClicked(); };
}

void ReminderPanel::removePastReminders() {
    w_.step("Form_Load", [&] { ReminderService(w_.session.store).removePast(w_.session.today()); });
}

void ReminderPanel::refresh() {
    list.clear();
    // The list stays hidden unless at least one due line is added in the loop below.
    list.setVisible(false);
    ReminderService reminders(w_.session.store);
    std::vector<DueLine> due;
    w_.step("RefreshReminderList", [&] { due = reminders.due(w_.session.today()); });
    for (const auto& line : due) {
        list.addItem(line.text);
        list.setItemData(list.newIndex(), line.record);
        list.setVisible(true);
        w_.session.reminders.dueListShown = true;
    }
    w_.step("RefreshReminderList", [&] { reminders.writeShown(due); });
}

void ReminderPanel::blink() { list.setBackColor(list.backColor() == LightCyan ? PaleBlue : LightCyan); }

void ReminderPanel::lineDoubleClicked() {
    const int at = list.listIndex();
    if (at < 0) return;
    w_.session.reminders.selected = list.itemData(at);
    openList();
    refresh();
}

void ReminderPanel::openList() {
    auto& view = w_.app.window<ReminderViewFrm>();
    view.show(forms::ShowMode::Modal);
    view.unload();
    if (w_.session.reminders.dueListShown) refresh();
}

}  // namespace kestrane
