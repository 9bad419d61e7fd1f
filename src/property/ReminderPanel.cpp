#include "property/ReminderPanel.h"

#include "core/files/ReminderFile.h"
#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"
#include "property/PropertyEditFrm.h"
#include "reminders/DueList.h"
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
    w_.step("Form_Load", [&] {
        ReminderFile reminders(w_.session.store);
        if (!reminders.recover()) fsys::createEmptyFileIfMissing(reminders.file());
        reminders.open();
        std::vector<ReminderRecord> kept;
        bool changed = false;
        for (auto r : reminders.readAll()) {
            if (isPastOneOff(r, w_.session.today())) {
                changed = true;
                continue;
            }
            if (suppressionEnded(r, w_.session.today())) {
                r.Suppressed = 0;
                changed = true;
            }
            kept.push_back(r);
        }
        if (changed) reminders.rewriteKeepingCopy(kept);
        reminders.close();
    });
}

void ReminderPanel::refresh() {
    list.clear();
    list.setVisible(false);
    std::vector<DueLine> due;
    w_.step("RefreshReminderList", [&] {
        ReminderFile reminders(w_.session.store);
        reminders.open();
        due = dueList(reminders.readAll(), w_.session.today());
        reminders.close();
    });
    std::vector<std::string> shownRecords;
    for (const auto& line : due) {
        list.addItem(line.text);
        list.setItemData(list.newIndex(), line.record);
        shownRecords.push_back(std::to_string(line.record));
        list.setVisible(true);
        w_.session.reminders.dueListShown = true;
    }
    w_.step("RefreshReminderList",
            [&] { textfile::writeLines(w_.session.store.dataFile("ViewRecord.tmp"), shownRecords); });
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
