#pragma once
// kestrane-cli reminders and reminder-add: the due list and a new reminder, without windows.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `reminders`: the lines of the due list for today (--today pins it).
int printReminders(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);
// `reminder-add --date DATE --text TEXT --days N --repeat year|month|once [--property ID]`.
int addReminder(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
