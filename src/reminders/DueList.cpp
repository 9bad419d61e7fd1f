/*
 * Works out when each reminder next falls due and what its line in the due list says. dueDate
 * rolls a yearly or monthly reminder forward from its stored date until it is no longer before
 * today. dueLineText turns that date into a line when it is today or within DaysAhead, and skips
 * suppressed reminders. dueList gathers the lines with their 1-based record numbers.
 * suppressionEnded and isPastOneOff decide which reminders ReminderService::removePast clears or
 * drops.
 */
#include "reminders/DueList.h"

#include <algorithm>

#include "core/records/Fields.h"
#include "core/text/Columns.h"
#include "core/text/DateText.h"
#include "core/text/Utf8.h"

namespace kestrane {

namespace {
// Indexed by d.weekday(), so this table takes 0 to be Sunday and 6 to be Saturday.
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// A day of month past the month's end runs on into the next month.
Date dayInMonth(int year, int month, int day) { return Date{year, month, 1}.addDays(day - 1); }
}  // namespace

Date dueDate(const ReminderRecord& reminder, const Date& today) {
    const Date stored = fromOleDate(reminder.ReminderDate);
    switch (reminder.RepeatKind) {
        case ReminderRecord::EveryYear: {
            // Each year on the stored month and day; 29 February is the 28th in other years.
            Date d = stored;
            // A stored date not before today is returned unchanged. For example, 29 Feb 2020 with
            // today 1 Mar 2021 steps to 28 Feb 2021, which is still before today, and then to 28
            // Feb 2022.
            for (int year = stored.year; d < today; ++year)
                d = Date{year + 1, stored.month, std::min(stored.day, daysInMonth(year + 1, stored.month))};
            return d;
        }
        case ReminderRecord::EveryMonth: {
            // Each month on the stored day of month, counted from the stored month.
            Date d = stored;
            // Each step counts months from the stored month, not from the last result, so a short
            // month does not pull later months back. The 31 January steps to 3 March (2 March in a
            // leap year), then to 31 March.
            for (int months = 1; d < today; ++months) {
                const Date month = Date{stored.year, stored.month, 1}.addMonths(months);
                d = dayInMonth(month.year, month.month, stored.day);
            }
            return d;
        }
        default:
            // One-off reminders, and any other kind, stay on their stored date even when it is
            // past.
            return stored;
    }
}

std::optional<std::string> dueLineText(const ReminderRecord& reminder, const Date& today) {
    if (reminder.Suppressed != 0) return std::nullopt;
    const Date d = dueDate(reminder, today);
    // The count is negative only when the due date is before today, which only a one-off reminder
    // can have.
    const auto days = d.serial() - today.serial();
    const std::string head = oneLine(trimmed(reminder.ReminderProperty)) + "  -  ";
    const std::string message = oneLine(utf8::fit(reminder.ReminderText, 30));
    // Shows lines from DaysAhead days before up to 1 day before. With DaysAhead 0, only the line
    // for the day itself appears. Example: due in 3 days with DaysAhead 5 gives "code  -  3 Days
    // (Fri) to message".
    if (days > 0 && days <= reminder.DaysAhead) {
        return head + std::to_string(days) + " " + (days == 1 ? "Day" : "Days") + " (" + kWeekdays[d.weekday()] + ")" +
               " to " + message;
    }
    if (days == 0) return head + "Today is " + message;
    return std::nullopt;
}

std::vector<DueLine> dueList(const std::vector<ReminderRecord>& reminders, const Date& today) {
    std::vector<DueLine> lines;
    for (std::size_t i = 0; i < reminders.size(); ++i)
        if (auto text = dueLineText(reminders[i], today)) lines.push_back({*text, static_cast<int>(i + 1)});
    return lines;
}

bool suppressionEnded(const ReminderRecord& reminder, const Date& today) {
    // Suppressed one-offs are left alone here; isPastOneOff removes them once their date has
    // passed.
    if (reminder.Suppressed == 0 || reminder.RepeatKind == ReminderRecord::RemoveWhenPast) return false;
    // The reminder is tested as if it were not suppressed: if even then it has no line today, it
    // lies outside its showing period, so that period has ended.
    ReminderRecord shown = reminder;
    shown.Suppressed = 0;
    return !dueLineText(shown, today);
}

bool isPastOneOff(const ReminderRecord& reminder, const Date& today) {
    return reminder.RepeatKind == ReminderRecord::RemoveWhenPast && fromOleDate(reminder.ReminderDate) < today;
}

}  // namespace kestrane
