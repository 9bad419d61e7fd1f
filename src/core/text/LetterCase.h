#pragma once
// Letter case of file names and patterns, ASCII letters only.
#include <string>
#include <string_view>

namespace kestrane {

std::string lowerAscii(std::string_view text);
bool sameIgnoringCase(std::string_view a, std::string_view b);
bool endsWithIgnoringCase(std::string_view text, std::string_view tail);

}  // namespace kestrane
