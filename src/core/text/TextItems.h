#pragma once
// Text files read value by value: values are separated by commas or line ends, surrounding
// blanks are removed, and a value in double quotes keeps its commas and line ends, a doubled
// quote inside it standing for one quote ("6"" pipe" is 6" pipe).
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// Blank lines give no value.
std::vector<std::string> readTextItems(std::string_view text);
// The text in double quotes with each quote inside doubled, which readTextItems and every CSV
// reader take back as one value.
std::string quotedItem(std::string_view text);
// A value of a comma-separated line (RFC 4180): as it stands, or quoted when it holds a comma,
// a double quote or a line break.
std::string csvItem(std::string_view text);
// The same for a text that a spreadsheet must not run as a formula: one that begins with "=",
// "+", "-" or "@" gets the apostrophe spreadsheets themselves take for "text, not a formula".
std::string csvTextItem(std::string_view text);

// The lines of a text file without their line ends (CR LF or LF); a last line without a line
// end counts, an empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);
// Lines joined with CR LF after each.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace kestrane
