/*
 * Two reminder commands that need no window. printReminders writes the due list for the session's
 * today, built from all stored reminders. addReminder checks every option before any company is
 * opened, then saves one ReminderRecord. Option errors give status 2; refused text and file errors
 * give 1.
 */
#include "cli/ReminderCommand.h"

#include <ostream>

#include "cli/CompanyRun.h"
#include "cli/Options.h"
#include "core/records/Fields.h"
#include "core/text/DateText.h"
#include "core/text/Utf8.h"
#include "reminders/DueList.h"
#include "reminders/ReminderService.h"

namespace kestrane::cli {

int printReminders(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "usage: kestrane-cli [--today DATE] reminders\n";
        return 2;
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    try {
        // A FileError stops the listing partway; any lines already written to `out` remain.
        for (const auto& line : dueList(ReminderService(run.session.store).all(), run.session.today())) out << line.text << "\n";
    } catch (const FileError& e) {
        err << "reminder.dat could not be read: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

int addReminder(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    constexpr const char* usage =
        "usage: kestrane-cli reminder-add --date DATE --text TEXT --days N --repeat year|month|once [--property ID]\n";
    const auto options = valuedOptions(args, {"--date", "--text", "--days", "--repeat", "--property"});
    const std::map<std::string, std::int16_t> repeats = {
        {"year", ReminderRecord::EveryYear}, {"month", ReminderRecord::EveryMonth}, {"once", ReminderRecord::RemoveWhenPast}};
    if (!options || !options->contains("--date") || !options->contains("--text") || !options->contains("--days") ||
        !options->contains("--repeat") || !repeats.contains(options->at("--repeat"))) {
        err << usage;
        return 2;
    }
    Date date;
    if (!parseDateOption("--date", options->at("--date"), date, err)) return 2;
    const std::string days = options->at("--days");
    // "0" is allowed on its own because positiveNumber is used for all other values. 32767 is the
    // largest value the int16_t DaysAhead holds.
    const auto ahead = days == "0" ? std::optional(0) : positiveNumber(days);
    if (!ahead || *ahead > 32767) {
        err << "--days needs a whole number of days, such as 5\n";
        return 2;
    }
    const std::string text = trimmed(options->at("--text"));
    // The limit counts UTF-8 characters, not bytes, so 80 accented letters pass.
    if (utf8::length(text) > 80) {
        err << "--text holds at most 80 characters\n";
        return 2;
    }
    const std::string property = options->contains("--property") ? trimmed(options->at("--property")) : "";
    // Checked before the company is opened, so refused text never opens the store.
    if (const auto problem = reminderTextProblem(text, property)) {
        err << *problem << "\n";
        return 1;
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    ReminderRecord r;
    r.ReminderDate = oleDate(date);
    r.ReminderText = text;
    r.DaysAhead = static_cast<std::int16_t>(*ahead);
    r.RepeatKind = repeats.at(options->at("--repeat"));
    r.ReminderProperty = property;
    try {
        ReminderService reminders(run.session.store);
        // The slot passed is one past the current count, e.g. 4 when three reminders exist; the
        // number save returns is the one reported.
        const int n = reminders.save(static_cast<int>(reminders.all().size()) + 1, r);
        out << "Reminder " << n << " added\n";
    } catch (const FileError& e) {
        err << "The reminder was not saved: " << e.what() << "\n";
        return 1;
    }
    run.session.store.closeAll();
    return 0;
}

}  // namespace kestrane::cli
