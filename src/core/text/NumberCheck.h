#pragma once
// The one check of every box that takes an amount, a percentage or a count, before a save. Text
// that is not a plain number (a money symbol, letters, "1e3"), or that its field cannot hold to
// the cent, is refused with a message that names the box, and nothing is written.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kestrane {

struct NumberRule {
    enum class Kind { Amount, Days };
    Kind kind = Kind::Amount;
    // The characters of the text field that stores it; 0 for a stored single, which holds
    // seven significant digits, or a whole-number field.
    std::size_t width = 0;
    // An amount above 0, or days from 1 up; otherwise days from 0 up (0 days late: no fee).
    bool aboveZero = false;
    // The most a whole-number field holds; 0: no such limit.
    long most = 0;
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

}  // namespace kestrane
