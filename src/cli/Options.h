#pragma once
// The options of a command line: each option followed by its value.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrane::cli {

// Each of `args` that is one of `known`, with the value after it; nothing when an option is
// unknown or has no value.
std::optional<std::map<std::string, std::string>> valuedOptions(const std::vector<std::string>& args,
                                                                const std::vector<std::string>& known);

// A whole number of at most six digits, from 1; nothing when the text is not one.
std::optional<int> positiveNumber(const std::string& text);

}  // namespace kestrane::cli
