/*
 * Trims and tests text fields, treating spaces and NUL characters alike as padding, so a field
 * never written reads as blank.
 */
#include "core/records/Fields.h"

namespace kestrane {

namespace {
bool isPad(char c) { return c == ' ' || c == '\0'; }
}  // namespace

std::string trimmed(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isPad(text[b])) ++b;
    while (e > b && isPad(text[e - 1])) --e;
    return text.substr(b, e - b);
}

bool isBlank(const std::string& text) {
    for (char c : text)
        if (!isPad(c)) return false;
    return true;
}

}  // namespace kestrane
