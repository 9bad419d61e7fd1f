/*
 * Implements the "Edit Reminders" window. The constructor sets captions and wires Cancel and Save.
 * Form_Load fills the property box, then either prepares a new reminder numbered one past the last
 * or loads the record numbered session.reminders.selected. The opener must set
 * session.reminders.adding and selected before the window loads. save checks the entries, builds
 * the record over the loaded copy and writes it through ReminderService, then unloads.
 */
#include "reminders/ReminderEditFrmNew.h"

#include <limits>

#include "core/records/Fields.h"
#include "core/text/DateText.h"
#include "core/text/NumberCheck.h"
#include "core/text/NumberEntry.h"

namespace kestrane {

namespace {
// The days ahead: a whole number from 0 up that the record's 16-bit field holds.
const NumberRule kDaysAhead{NumberRule::Kind::Days, 0, false, std::numeric_limits<std::int16_t>::max()};
}  // namespace

// The service works on the session's data store for as long as the window lives.
ReminderEditFrmNew::ReminderEditFrmNew(App& a) : Window(a, "ReminderEditFrmNew"), reminders_(a.session.store) {
    setCaption("Edit Reminders");
    propertyLabel.setCaption("Property");
    dateLabel.setCaption("Reminder Date");
    messageLabel.setCaption("Reminder Message");
    message.setMultiLine(true);
    message.setMaxLength(80);
    remindLabel.setCaption("Remind me");
    daysAhead.setText("5");
    daysLabel.setCaption("Days Ahead");
    everyYear.setCaption("Repeat every &Year.");
    everyMonth.setCaption("Repeat every &Month.");
    once.setCaption("&Remove when Past.");
    suppress.setCaption("Su&ppress for rest of this period");
    suppress.setToolTip("Leave this reminder out of the reminder list until its next date comes round.");
    cancelButton.setCaption("&Cancel");
    saveButton.setCaption("&Save");
    // Cancel unloads without writing anything.
    cancelButton.onClick = [this] { unload(); };
    saveButton.onClick = [this] { save(); };
}

void ReminderEditFrmNew::Form_Load() {
    logEntry("Form_Load");
    std::vector<std::string> codes;
    std::string shown;
    // The reads run inside step, which reports whether they completed. The box is filled with
    // whatever they left, possibly nothing.
    step("Form_Load", [&] {
        codes = reminders_.propertyCodes();
        shown = reminders_.propertyCode(session.properties.current);
    });
    property.clear();
    for (const auto& code : codes) property.addItem(code);
    const int at = property.findItem(shown);
    // Selects the current property's code, or the first code when it is not listed. An empty list
    // gets no selection.
    if (property.listCount() > 0) property.setListIndex(at >= 0 ? at : 0);

    // Both are reset so that a reused window keeps nothing from the record it showed before.
    editing_ = ReminderRecord{};
    record_ = 0;
    if (session.reminders.adding) {
        std::vector<ReminderRecord> all;
        step("Form_Load", [&] { all = reminders_.all(); });
        // With 4 reminders on file the new one is record 5, which ReminderService::save treats as
        // an append.
        record_ = static_cast<int>(all.size()) + 1;
        date.setValue(session.today());
        message.setText("");
        everyYear.setValue(true);
        suppress.setValue(forms::CheckBox::Unchecked);
        daysAhead.setText("5");
        return;
    }
    std::vector<ReminderRecord> all;
    step("Form_Load", [&] { all = reminders_.all(); });
    const int n = session.reminders.selected;
    // A selection out of range, such as 0 when nothing is chosen, leaves record_ at 0, so save
    // refuses.
    if (n < 1 || n > static_cast<int>(all.size())) return;
    record_ = n;
    editing_ = all[static_cast<std::size_t>(n - 1)];
    property.setText(trimmed(editing_.ReminderProperty));
    date.setValue(fromOleDate(editing_.ReminderDate));
    message.setText(trimmed(editing_.ReminderText));
    (editing_.RepeatKind == ReminderRecord::EveryMonth      ? everyMonth
     : editing_.RepeatKind == ReminderRecord::RemoveWhenPast ? once
                                                             : everyYear)
        .setValue(true);
    daysAhead.setText(std::to_string(editing_.DaysAhead));
    suppress.setValue(editing_.Suppressed != 0 ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
}

void ReminderEditFrmNew::save() {
    logEntry("cmdSave_Click");
    // record_ is 0 only when Form_Load found no record to edit.
    if (record_ == 0) {
        tell("Illegal or No Date entered");
        return;
    }
    // The texts are checked before the days, and the first refusal stops the save with nothing
    // written.
    if (boxRefused(reminderTextProblem(message.text(), property.text()))) return;
    // Days that are not a whole number the record holds are refused; the window stays open.
    if (boxRefused(numberProblem(daysLabel.caption(), daysAhead.text(), kDaysAhead))) return;
    // Starting from the loaded record keeps any field the window does not show.
    ReminderRecord r = editing_;
    r.ReminderDate = oleDate(date.value());
    r.ReminderText = trimmed(message.text());
    // The check above limited the value to 0 through the int16 maximum, so the cast keeps it.
    r.DaysAhead = static_cast<std::int16_t>(boxValue(daysAhead.text()));
    r.RepeatKind = everyMonth.value() ? ReminderRecord::EveryMonth : once.value() ? ReminderRecord::RemoveWhenPast
                                                                                   : ReminderRecord::EveryYear;
    // A checked box is stored as -1, the value the reminder list marks with "-s".
    r.Suppressed = suppress.value() == forms::CheckBox::Checked ? std::int16_t{-1} : std::int16_t{0};
    r.ReminderProperty = trimmed(property.text());
    // save returns the record's number, which is the new number when it appended.
    if (!step("cmdSave_Click", [&] { record_ = reminders_.save(record_, r); })) {
        tell("The reminder was not saved: reminder.dat could not be written.", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
        return;
    }
    session.reminders.adding = false;
    unload();
}

}  // namespace kestrane
