#include "reminders/ReminderService.h"

#include <algorithm>

#include "core/files/PropertyFile.h"
#include "core/files/ReminderFile.h"
#include "core/text/DateText.h"
#include "core/text/TextCheck.h"
#include "core/text/Utf8.h"

namespace kestrane {

std::string reminderListLine(const ReminderRecord& r, const ShortDateForm& form) {
    std::string days = std::to_string(r.DaysAhead);
    if (days.size() < 3) days.insert(0, 3 - days.size(), ' ');
    const int kind = std::clamp<int>(r.RepeatKind, 0, 2);
    return " " + utf8::fit(form.format(fromOleDate(r.ReminderDate)), 14) + utf8::fit(r.ReminderProperty, 10) +
           utf8::fit(r.ReminderText, 30) + days + "    " + reminderList::RepeatTexts[kind] + " " +
           (r.Suppressed == -1 ? "-s" : "  ");
}

std::vector<ReminderRecord> ReminderService::all() {
    ReminderFile file(store_);
    file.open();
    return file.readAll();
}

int ReminderService::save(int n, const ReminderRecord& reminder) {
    ReminderFile file(store_);
    file.open();
    const int count = file.count();
    if (n == count + 1) return file.append(reminder);
    if (n < 1 || n > count)
        throw FileError(err::BadRecordNumber, "Reminder " + std::to_string(n) + " is not on file; nothing was written");
    file.write(n, reminder);
    return n;
}

void ReminderService::remove(int n) {
    ReminderFile file(store_);
    file.open();
    file.remove(n);
}

void ReminderService::sortReminders(std::vector<ReminderRecord>& reminders, ReminderSortKey key) {
    const auto keyOf = [key](const ReminderRecord& r) {
        const Date d = fromOleDate(r.ReminderDate);
        return key == ReminderSortKey::YearMonth ? d.serial() : d.month * 100 + d.day;
    };
    std::stable_sort(reminders.begin(), reminders.end(),
                     [&](const ReminderRecord& a, const ReminderRecord& b) { return keyOf(a) < keyOf(b); });
}

void ReminderService::sort(ReminderSortKey key) {
    ReminderFile file(store_);
    file.open();
    auto reminders = file.readAll();
    sortReminders(reminders, key);
    file.rewriteKeepingCopy(reminders);
}

std::vector<std::string> ReminderService::propertyCodes() {
    PropertyFile file(store_);
    file.open();
    return file.trimmedColumn(&PropertyRecord::PropertyId);
}

std::string ReminderService::propertyCode(int n) {
    PropertyFile file(store_);
    file.open();
    if (n < 1 || n > file.count()) return "";
    return trimmed(file.read(n).PropertyId);
}

std::optional<std::string> reminderTextProblem(const std::string& message, const std::string& property) {
    return firstTextProblem({{"Reminder Message", message}, {"Property", property}});
}

}  // namespace kestrane
