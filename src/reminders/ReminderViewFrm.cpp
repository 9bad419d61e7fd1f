/*
 * Implements the "Reminders" list window. The list shows every record of reminder.dat in file
 * order, and the chosen line is mirrored 1-based in session.reminders.selected, which fill and the
 * edit window both read. Add and Edit set session.reminders.adding, show the editor modally and
 * then refill. Delete and Sort write through ReminderService and move the selection so it follows
 * the same reminder.
 */
#include "reminders/ReminderViewFrm.h"

#include <algorithm>

#include "reminders/ReminderEditFrmNew.h"

namespace kestrane {

ReminderViewFrm::ReminderViewFrm(App& a) : Window(a, "ReminderViewFrm"), reminders_(a.session.store) {
    setCaption("Reminders");
    addButton.setCaption("&Add");
    deleteButton.setCaption("&Delete");
    editButton.setCaption("&Edit");
    sortButton.setCaption("&Sort");
    exitButton.setCaption("E&xit");
    sortFrame.setCaption("Sort by");
    sortKeys[0].setCaption("Year + Month");
    sortKeys[1].setCaption("Month + Day");
    sortOkButton.setCaption("&Ok");

    list.onClick = [this] {
        // A click with no line under it leaves the selection as it was.
        if (list.listIndex() >= 0) session.reminders.selected = list.listIndex() + 1;
    };
    list.onDblClick = [this] {
        if (list.listIndex() >= 0) openEditor(false);
    };
    addButton.onClick = [this] { openEditor(true); };
    editButton.onClick = [this] { openEditor(false); };
    deleteButton.onClick = [this] { remove(); };
    sortButton.onClick = [this] {
        // Sort opens the key choice and sorts at once with the current key; Ok sorts again with
        // the chosen key and hides the frame.
        sortFrame.setVisible(true);
        sort();
    };
    sortOkButton.onClick = [this] {
        sort();
        sortFrame.setVisible(false);
    };
    exitButton.onClick = [this] {
        session.reminders.dueListShown = true;
        unload();
        // The selection is cleared after unloading, so the next opening starts with nothing
        // chosen.
        session.reminders.selected = 0;
    };
}

void ReminderViewFrm::Form_Load() {
    logEntry("Form_Load");
    sortFrame.setVisible(false);
    sortKeys[1].setValue(true);
    fill();
}

void ReminderViewFrm::fill() {
    std::vector<ReminderRecord> all;
    step("Form_Load", [&] { all = reminders_.all(); });
    std::vector<std::string> lines;
    for (const auto& r : all) lines.push_back(reminderListLine(r, session.dateForm));
    list.setItems(lines);
    const int n = session.reminders.selected;
    // The stored selection is restored only while it is still a line of the list.
    if (n >= 1 && n <= list.listCount()) list.setListIndex(n - 1);
}

void ReminderViewFrm::openEditor(bool adding) {
    if (!adding) {
        if (list.listIndex() < 0) return tellNothingChosen("edit");
        session.reminders.selected = list.listIndex() + 1;
    }
    session.reminders.adding = adding;
    auto& editor = app.window<ReminderEditFrmNew>();
    // The modal show returns when the editor closes; unloading it here makes its next opening run
    // Form_Load afresh.
    editor.show(forms::ShowMode::Modal);
    editor.unload();
    // adding is cleared even when the editor was cancelled.
    session.reminders.adding = false;
    fill();
}

void ReminderViewFrm::remove() {
    const int at = list.listIndex();
    if (at < 0) return tellNothingChosen("delete");
    if (!step("cmdDelete_Click", [&] { reminders_.remove(at + 1); })) {
        tell("The reminder was not deleted: reminder.dat could not be written. It is as it was.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
        return;
    }
    session.reminders.selected = at;  // the line before, or none
    fill();
    // fill sets no index when selected is 0, so the old highlight is cleared here.
    if (at == 0) list.setListIndex(-1);
}

ReminderSortKey ReminderViewFrm::chosenKey() const {
    return sortKeys[0].value() ? ReminderSortKey::YearMonth : ReminderSortKey::MonthDay;
}

void ReminderViewFrm::sort() {
    std::vector<int> order;
    if (!step("cmdSort_Click", [&] { order = reminders_.sort(chosenKey()); })) {
        tell("The reminders could not be sorted; reminder.dat is as it was.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
        return;
    }
    // The reminder chosen stays chosen where the sort put it; with none chosen, none is.
    const auto moved = std::find(order.begin(), order.end(), list.listIndex() + 1);
    session.reminders.selected = moved == order.end() ? 0 : static_cast<int>(moved - order.begin()) + 1;
    fill();
}

}  // namespace kestrane
