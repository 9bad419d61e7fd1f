/*
 * Case folding that changes only the letters A to Z, so results never depend on the locale; the
 * string helpers all build on the single-character lowerAscii.
 */
#include "core/text/LetterCase.h"

namespace kestrane {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view tail) {
    // The tail is compared with the last tail.size() characters of the text; an empty tail always
    // matches.
    return text.size() >= tail.size() && sameIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace kestrane
