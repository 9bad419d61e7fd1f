#pragma once
// kestrane-cli backup and restore: the current company backed up into, or restored from, the
// backup folder of its configuration, as the backup and restore windows do it.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `backup` and `restore` take no arguments. What the window's progress line shows goes to
// `out`, its messages to `err`. Returns the exit status: 1 when not every file was copied.
int runBackup(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);
int runRestore(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
