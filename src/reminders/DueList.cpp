#include "reminders/DueList.h"

#include "core/records/Fields.h"
#include "core/text/DateText.h"
#include "core/text/Utf8.h"

namespace kestrane {

namespace {
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// A day of month past the month's end runs on into the next month.
Date dayInMonth(int year, int month, int day) { return Date{year, month, 1}.addDays(day - 1); }
}  // namespace

Date dueDate(const ReminderRecord& reminder, const Date& today) {
    const Date stored = fromOleDate(reminder.ReminderDate);
    Date d = stored;
    switch (reminder.RepeatKind) {
        case ReminderRecord::EveryYear:
            while (d < today) d = d.addMonths(12);
            break;
        case ReminderRecord::EveryMonth:
            while (d < today) d = d.addMonths(1);
            d = dayInMonth(d.year, d.month, stored.day);
            break;
        default:
            break;
    }
    return d;
}

std::optional<std::string> dueLineText(const ReminderRecord& reminder, const Date& today) {
    const Date d = dueDate(reminder, today);
    const auto days = d.serial() - today.serial();
    const std::string head = trimmed(reminder.ReminderProperty) + "  -  ";
    const std::string message = utf8::fit(reminder.ReminderText, 30);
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

bool isPastOneOff(const ReminderRecord& reminder, const Date& today) {
    return reminder.RepeatKind == ReminderRecord::RemoveWhenPast && fromOleDate(reminder.ReminderDate) < today;
}

}  // namespace kestrane
