#pragma once
// The checks of the number boxes before a save. An amount, percentage or day count that is
// not a plain number, or that its field cannot hold to the cent, is refused with a message
// that names the box, and nothing is written.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "forms/TextBox.h"

namespace kestrane {

struct NumberRule {
    enum class Kind { Amount, Days };
    Kind kind = Kind::Amount;
    // The characters of the text field that stores it; 0 for a stored single, which holds
    // seven significant digits.
    std::size_t width = 0;
    bool aboveZero = false;
};

// The message for a box whose text breaks the rule, or nothing. A blank box passes unless
// the rule asks for a number above zero.
std::optional<std::string> numberProblem(const std::string& box, const std::string& text, const NumberRule& rule);

struct NumberCheck {
    std::string box;
    std::string text;
    NumberRule rule{};
};
// The message for the first box that breaks its rule, in order, or nothing.
std::optional<std::string> firstNumberProblem(const std::vector<NumberCheck>& checks);

// The text a text field stores for a box that passed: the number without blanks and
// thousands separators, or blank.
std::string storedNumberText(const std::string& text);

// A number box selects its whole text when it takes the focus, so that typing replaces it.
void selectAllOnFocus(forms::TextBox& box);

}  // namespace kestrane
