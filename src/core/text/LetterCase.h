#pragma once
// Letter case of file names, patterns, month names and date masks: ASCII letters only, whatever
// the locale.
#include <string>
#include <string_view>

namespace kestrane {

char lowerAscii(char c);
std::string lowerAscii(std::string_view text);
bool sameIgnoringCase(std::string_view a, std::string_view b);
bool endsWithIgnoringCase(std::string_view text, std::string_view tail);

}  // namespace kestrane
