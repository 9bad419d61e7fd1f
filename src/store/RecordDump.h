#pragma once
// Any record file read as JSON, one object per record, for the command line's dump.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kestrane {

// Hands `line` each record of the file at `path`, whose name says which record it holds, as
// one JSON object. False when the name is not that of a record file; FileError when the file
// cannot be read (a missing file is not made).
bool dumpRecords(const std::filesystem::path& path, const std::function<void(const std::string&)>& line);

// Writes the file at `path` afresh from `lines`, one JSON object per record as the dump writes
// them (a field left out keeps the value of a new record; blank lines and lines beginning with
// "#" are skipped), beside the file and renamed over it. False when the name is not that of a
// record file; std::invalid_argument naming the line when a line is no record; FileError when
// the file cannot be written.
bool loadRecords(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace kestrane
