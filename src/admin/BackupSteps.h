#pragma once
// Backup and restore as the windows tell them: what the person is told of a copy that failed
// and of a restore cut short that was undone.
#include <string>
#include <string_view>

#include "app/Window.h"

namespace kestrane {

// A backup or a restore stopped at `file`: tells what was not done and why.
void tellNotCopied(Window& window, const std::string& notDone, const std::string& file, const std::string& why);
// Puts the files back as they were when a restore was cut short, and says so.
void undoCutShortRestore(Window& window, std::string_view routine);

}  // namespace kestrane
