/*
 * Checks box text before a save. A character the data files cannot store, found by
 * unstorableCharacter, is reported with its code point, and a line break in a one-line box is
 * refused. firstTextProblem returns the first message in the given order.
 */
#include "core/text/TextCheck.h"

#include <cstdio>

#include "core/text/Cp1252.h"
#include "core/text/Utf8.h"

namespace kestrane {

namespace {
const char* const kNothingSaved = " Nothing was saved.";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// "U+0141": tells apart characters that look alike.
std::string codePoint(const std::string& character) {
    const auto decoded = utf8::decode(character);
    char out[16] = {};
    // Only the first code point is shown, with at least four hex digits; a decode that yields
    // nothing prints U+0000.
    std::snprintf(out, sizeof out, "U+%04X", decoded.empty() ? 0u : static_cast<unsigned>(decoded.front()));
    return out;
}
}  // namespace

std::optional<std::string> textProblem(const std::string& box, std::string_view text, TextLines lines) {
    if (const auto character = unstorableCharacter(text))
        return "The box " + quoted(box) + " holds " + quoted(*character) + " (" + codePoint(*character) +
               "), a character the data files cannot store. Type it another way or leave it out." + kNothingSaved;
    // A CR or LF on its own counts, so both CRLF and LF breaks are caught.
    if (lines == TextLines::One && text.find_first_of("\r\n") != std::string_view::npos)
        return "The box " + quoted(box) + " holds a line break, but it takes one line only." + std::string(kNothingSaved);
    return std::nullopt;
}

std::optional<std::string> firstTextProblem(const std::vector<TextCheck>& checks) {
    for (const auto& c : checks)
        if (auto problem = textProblem(c.box, c.text, c.lines)) return problem;
    return std::nullopt;
}

}  // namespace kestrane
