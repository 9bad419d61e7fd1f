#pragma once
// Global.dat: the message printed on every bill, one line holding it as a quoted string
// ("text" CR LF; "" when there is none). An empty file also means no message.
#include <string>

#include "core/files/DataStore.h"

namespace kestrane {

inline constexpr const char* GlobalMessageFile = "Global.dat";

// The message, or empty. A missing file is created empty first. A line without quotes is
// taken as it stands. File errors are thrown as FileError.
std::string readGlobalMessage(DataStore& store);
// Writes the file anew, beside the old one and renamed over it, holding `text` quoted.
void writeGlobalMessage(DataStore& store, const std::string& text);
// Whether the billing screen announces a message: Global.dat holds a non-empty one.
bool globalMessageScheduled(DataStore& store);

}  // namespace kestrane
