#pragma once
// The program folder of a golden case, made from its sections and listed after a run.
#include <filesystem>
#include <string>
#include <vector>

#include "golden/GoldenCase.h"

namespace kestrane::golden {

// Writes the record file that a "file" section names (relative to `folder`) from its JSON
// lines, the record type coming from the file name; blank lines and "#" lines are skipped. An
// XPM picture (".xpm", a text format) is written as its lines stand.
void writeRecordFile(const std::filesystem::path& folder, const Section& section);

// Every folder ("Backup/") and file ("MyBus/landlord.dat 1800", with its size in bytes) below
// `folder`, sorted by path.
std::vector<std::string> listFolder(const std::filesystem::path& folder);

}  // namespace kestrane::golden
