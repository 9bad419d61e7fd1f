#pragma once
// Any record file read as JSON, one object per record, for the command line's dump.
#include <filesystem>
#include <functional>
#include <string>

namespace kestrane {

// Hands `line` each record of the file at `path`, whose name says which record it holds, as
// one JSON object. False when the name is not that of a record file; FileError when the file
// cannot be read (a missing file is not made).
bool dumpRecords(const std::filesystem::path& path, const std::function<void(const std::string&)>& line);

}  // namespace kestrane
