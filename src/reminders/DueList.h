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

// The next date the reminder falls on, from today on: a yearly one on its month and day of each
// year (29 February on the 28th in other years), a monthly one on its day of each month from its
// own month on (a day past the month's end running on into the next month: the 31st of April is
// 1 May), a one-off one where it is.
Date dueDate(const ReminderRecord& reminder, const Date& today);

// The line of a reminder that is due: from DaysAhead days before its due date up to the date
// itself. Nothing when it is not due, or suppressed for the rest of its period.
std::optional<std::string> dueLineText(const ReminderRecord& reminder, const Date& today);

std::vector<DueLine> dueList(const std::vector<ReminderRecord>& reminders, const Date& today);

// Whether a repeating reminder suppressed for the rest of a period is past that period: it is not
// due today. Its switch is then cleared, and it shows again in its next period.
bool suppressionEnded(const ReminderRecord& reminder, const Date& today);

// A one-off reminder whose date has passed.
bool isPastOneOff(const ReminderRecord& reminder, const Date& today);

}  // namespace kestrane
