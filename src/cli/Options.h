#pragma once
// The options of a command line: each option followed by its value.
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Date.h"

namespace kestrane::cli {

// Each of `args` that is one of `known`, with the value after it; nothing when an option is
// unknown or has no value.
std::optional<std::map<std::string, std::string>> valuedOptions(const std::vector<std::string>& args,
                                                                const std::vector<std::string>& known);

// A whole number of at most six digits, from 1; nothing when the text is not one.
std::optional<int> positiveNumber(const std::string& text);

// A date of the command line (2010-03-01); false, with a message to `err`, when it is none.
bool parseDateOption(const std::string& option, const std::string& text, Date& date, std::ostream& err);

}  // namespace kestrane::cli
