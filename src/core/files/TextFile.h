#pragma once
// The text files of the program and data folders: Windows-1252 lines ended by CR LF, read as
// UTF-8 lines. A rewrite goes beside the file and is renamed over it.
#include <filesystem>
#include <string>
#include <vector>

namespace kestrane::textfile {

// FileError 53 when the file is missing.
std::vector<std::string> readLines(const std::filesystem::path& file);
// The values of the file, separated by commas or line ends (see readTextItems).
std::vector<std::string> readItems(const std::filesystem::path& file);
void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Through a named work file beside it (for example tmpdescriptions.dat).
void writeLines(const std::filesystem::path& file, const std::filesystem::path& work,
                const std::vector<std::string>& lines);
void appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace kestrane::textfile
