/*
 * Reads and writes reminder.dat for the reminder windows. Each call opens its own ReminderFile on
 * the store, so no file state is kept between calls. removePast tidies the file at start, due and
 * writeShown feed the due list, and save, remove and sort serve the editing windows. sortReminders
 * is the pure reordering that sort writes back.
 */
#include "reminders/ReminderService.h"

#include <algorithm>
#include <numeric>

#include "core/files/ReminderFile.h"
#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"
#include "core/text/Columns.h"
#include "core/text/DateText.h"
#include "core/text/TextCheck.h"
#include "core/text/Utf8.h"
#include "store/PropertyService.h"

namespace kestrane {

std::string reminderListLine(const ReminderRecord& r, const ShortDateForm& form) {
    // The kind is clamped into 0..2 to index RepeatTexts, so a kind of 5 reads "Delete if Past".
    const int kind = std::clamp<int>(r.RepeatKind, 0, 2);
    ColumnLine line;
    // Columns are the date cut to 14, the property padded to 10, the message cut to 30, and the
    // days right-aligned in 3.
    line.then(" ").cut(form.format(fromOleDate(r.ReminderDate)), 14).left(trimmed(r.ReminderProperty), 10);
    line.cut(r.ReminderText, 30).right(std::to_string(r.DaysAhead), 3);
    // "-s" marks Suppressed == -1, the value the edit window writes.
    line.then("    " + reminderList::RepeatTexts[kind] + " " + (r.Suppressed == -1 ? "-s" : "  "));
    return line.text();
}

std::vector<ReminderRecord> ReminderService::all() {
    ReminderFile file(store_);
    file.open();
    return file.readAll();
}

void ReminderService::removePast(const Date& today) {
    ReminderFile reminders(store_);
    // When there is nothing to bring back and no file exists, an empty file is made, so a missing
    // file reads as no reminders.
    if (!reminders.recover()) fsys::createEmptyFileIfMissing(reminders.file());
    reminders.open();
    std::vector<ReminderRecord> kept;
    bool changed = false;
    // Each record is taken by value, so clearing Suppressed changes only the copy that is written.
    for (auto r : reminders.readAll()) {
        if (isPastOneOff(r, today)) {
            changed = true;
            continue;
        }
        if (suppressionEnded(r, today)) {
            r.Suppressed = 0;
            changed = true;
        }
        kept.push_back(r);
    }
    if (changed) reminders.rewriteKeepingCopy(kept);
    reminders.close();
}

std::vector<DueLine> ReminderService::due(const Date& today) {
    ReminderFile reminders(store_);
    reminders.open();
    auto lines = dueList(reminders.readAll(), today);
    reminders.close();
    return lines;
}

void ReminderService::writeShown(const std::vector<DueLine>& shown) {
    std::vector<std::string> records;
    for (const auto& line : shown) records.push_back(std::to_string(line.record));
    textfile::writeLines(store_.dataFile("ViewRecord.tmp"), records);
}

int ReminderService::save(int n, const ReminderRecord& reminder) {
    ReminderFile file(store_);
    file.open();
    const int count = file.count();
    // n == count + 1 appends and returns the new number; 1..count overwrites in place.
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

std::vector<int> ReminderService::sortReminders(std::vector<ReminderRecord>& reminders, ReminderSortKey key) {
    const auto keyOf = [key](const ReminderRecord& r) {
        const Date d = fromOleDate(r.ReminderDate);
        // YearMonth keys on the full date; MonthDay ignores the year, so 5 March keys as 305 in
        // every year.
        return key == ReminderSortKey::YearMonth ? d.serial() : d.month * 100 + d.day;
    };
    std::vector<int> order(reminders.size());
    std::iota(order.begin(), order.end(), 1);
    const auto at = [&](int n) -> const ReminderRecord& { return reminders[static_cast<std::size_t>(n - 1)]; };
    // The stable sort keeps file order among reminders with equal keys.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keyOf(at(a)) < keyOf(at(b)); });
    std::vector<ReminderRecord> sorted;
    sorted.reserve(reminders.size());
    // The sorted copy is built before the input is replaced, because at() reads the old order.
    for (const int n : order) sorted.push_back(at(n));
    reminders = std::move(sorted);
    return order;
}

std::vector<int> ReminderService::sort(ReminderSortKey key) {
    ReminderFile file(store_);
    file.open();
    auto reminders = file.readAll();
    std::vector<int> order = sortReminders(reminders, key);
    // The file is rewritten even when the order is unchanged.
    file.rewriteKeepingCopy(reminders);
    return order;
}

std::vector<std::string> ReminderService::propertyCodes() { return PropertyService(store_).codes(); }

std::string ReminderService::propertyCode(int n) {
    PropertyService properties(store_);
    // Out-of-range numbers, including 0, give "".
    if (n < 1 || n > properties.count()) return "";
    return trimmed(properties.read(n).PropertyId);
}

std::optional<std::string> reminderTextProblem(const std::string& message, const std::string& property) {
    return firstTextProblem({{"Reminder Message", message}, {"Property", property}});
}

}  // namespace kestrane
