/*
 * Small parsers for the command line: option and value pairs, positive counts and ISO dates.
 */
#include "cli/Options.h"

#include <algorithm>
#include <ostream>

namespace kestrane::cli {

std::optional<std::map<std::string, std::string>> valuedOptions(const std::vector<std::string>& args,
                                                                const std::vector<std::string>& known) {
    std::map<std::string, std::string> values;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Options and values must alternate, so a value in an option's place or a last option with
        // no value fails the whole line, and a repeated option keeps its last value.
        if (std::find(known.begin(), known.end(), args[i]) == known.end() || i + 1 >= args.size()) return std::nullopt;
        values[args[i]] = args[i + 1];
        ++i;
    }
    return values;
}

std::optional<int> positiveNumber(const std::string& text) {
    // Six digits keep stoi well inside int, and "000" passes the digit check but gives 0, which is
    // refused.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int n = std::stoi(text);
    return n >= 1 ? std::optional(n) : std::nullopt;
}

bool parseDateOption(const std::string& option, const std::string& text, Date& date, std::ostream& err) {
    if (Date::parseIso(text, date)) return true;
    err << option << " needs a date such as 2010-03-01\n";
    return false;
}

}  // namespace kestrane::cli
