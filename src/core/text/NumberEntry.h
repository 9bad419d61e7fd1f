#pragma once
// A number as a person types it into an amount, percentage or day box: an optional leading
// minus, digits with at most one decimal point, and thousands separators "," only where they
// group the whole part in threes ("1,200.50"). Blanks around it are ignored.
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

struct EnteredNumber {
    double value = 0;
    std::string plain;  // the number as typed without blanks and thousands separators
    int significantDigits = 0;
    bool whole = true;  // no decimal digits other than zeros
};

// Nothing when the text is not such a number; an empty text is not a number either.
std::optional<EnteredNumber> readEnteredNumber(std::string_view text);

// The value of a box: the entered number, or the classic leading-number reading of text that
// is not one (so that sums and comparisons never fail on what a person is still typing).
double boxValue(std::string_view text);

}  // namespace kestrane
