#pragma once
// The main window's list of due reminders, blinking between two colours, and the removal of
// past one-off reminders when the window loads.
#include <cstdint>

#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class ReminderPanel {
public:
    static constexpr std::uint32_t LightCyan = 0xC0FFFF;
    static constexpr std::uint32_t PaleBlue = 0xC0C0FF;

    explicit ReminderPanel(PropertyEditFrm& w);

    forms::Form& form;
    forms::Frame frame{form, "ReminderFrame"};
    forms::ListBox list{form, "ReminderLst"};
    forms::Timer blinkTimer{form, "Timer1"};

    // reminder.dat brought back from reminder.tmp or made empty when missing, and every
    // one-off reminder whose date is past removed; a repeating reminder suppressed for a period
    // that has ended shows again.
    void removePastReminders();
    // The due reminders' lines, and ViewRecord.tmp with their record numbers.
    void refresh();
    // The reminder list, modal; the due list follows what was changed there.
    void openList();

private:
    void blink();
    void lineDoubleClicked();

    PropertyEditFrm& w_;
};

}  // namespace kestrane
