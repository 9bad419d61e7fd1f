#pragma once
// The check of what a person typed into a box whose text goes into a data file. Text fields
// are stored in Windows-1252, so a character outside it (Ł, Ż, 日) is refused rather than
// stored as another; a box of a one-line field takes no line break, which would break the
// columns of every list that shows it. The message names the box, and nothing is written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

enum class TextLines { One, Several };

// The message for a box whose text breaks the rule, or nothing.
std::optional<std::string> textProblem(const std::string& box, std::string_view text,
                                       TextLines lines = TextLines::One);

struct TextCheck {
    std::string box;
    std::string text;
    TextLines lines = TextLines::One;
};
// The message for the first box that breaks the rule, in order, or nothing.
std::optional<std::string> firstTextProblem(const std::vector<TextCheck>& checks);

}  // namespace kestrane
