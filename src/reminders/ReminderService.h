#pragma once
// The reminders as their windows keep them: the list lines, a reminder saved or deleted, the
// sort, and the property codes a reminder may name. Errors are thrown as FileError; a rewrite
// of reminder.dat leaves the old file whole when it fails.
#include <optional>
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/ReminderRecord.h"
#include "reminders/DueList.h"

namespace kestrane {

namespace reminderList {
// The repeat kinds as the list shows them, 15 characters each.
inline const std::string RepeatTexts[] = {"Repeat Annually", "Repeat Monthly ", "Delete if Past "};
}  // namespace reminderList

enum class ReminderSortKey { YearMonth, MonthDay };

// The line of the reminder list for one reminder.
std::string reminderListLine(const ReminderRecord& reminder, const ShortDateForm& form);

// The message that refuses a reminder whose message or property reminder.dat cannot hold (the
// boxes named as the edit window names them), or nothing. The message is one line: the list
// lines hold it in a column.
std::optional<std::string> reminderTextProblem(const std::string& message, const std::string& property);

class ReminderService {
public:
    explicit ReminderService(DataStore& store) : store_(store) {}

    std::vector<ReminderRecord> all();
    // reminder.dat brought back from reminder.tmp or made empty when missing, and every
    // one-off reminder whose date is past removed; a repeating reminder suppressed for a period
    // that has ended shows again. The file is rewritten only when that changes it.
    void removePast(const Date& today);
    // The lines of the reminders due today.
    std::vector<DueLine> due(const Date& today);
    // ViewRecord.tmp: the record numbers of the due lines shown, one a line.
    void writeShown(const std::vector<DueLine>& shown);
    // Writes record n (1 .. count) or, for n = count + 1, appends; returns the record number.
    int save(int n, const ReminderRecord& reminder);
    void remove(int n);
    // Sorts reminder.dat; returns the old record number of each reminder in its new order.
    std::vector<int> sort(ReminderSortKey key);
    // The trimmed codes of Property.dat, in file order, and the code of record n (or "").
    std::vector<std::string> propertyCodes();
    std::string propertyCode(int n);

    // A stable sort; returns the old position (from 1) of each reminder in its new order.
    static std::vector<int> sortReminders(std::vector<ReminderRecord>& reminders, ReminderSortKey key);

private:
    DataStore& store_;
};

}  // namespace kestrane
