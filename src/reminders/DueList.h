#pragma once
// Which reminders are due today and the lines the main window lists for them.
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Date.h"
#include "core/records/ReminderRecord.h"

namespace kestrane {

struct DueLine {
    std::string text;
    int record = 0;  // the reminder's record number, from 1
};

// The next date the reminder falls on, from today on: a yearly one moves on by years, a
// monthly one by months (keeping its day of month, a day past the month's end running on into
// the next month), a one-off one stays where it is.
Date dueDate(const ReminderRecord& reminder, const Date& today);

// The line of a reminder that is due: from DaysAhead days before its due date up to the date
// itself. Nothing when it is not due.
std::optional<std::string> dueLineText(const ReminderRecord& reminder, const Date& today);

std::vector<DueLine> dueList(const std::vector<ReminderRecord>& reminders, const Date& today);

// A one-off reminder whose date has passed.
bool isPastOneOff(const ReminderRecord& reminder, const Date& today);

}  // namespace kestrane
