/*
 * Parses a typed number strictly: blanks trimmed, an optional leading minus, a whole part whose
 * commas must group digits in threes, and optional decimal digits after one point.
 * readEnteredNumber returns the value, the separator-free text and the significant-digit count
 * that NumberCheck tests; boxValue falls back to val for text it refuses.
 */
#include "core/text/NumberEntry.h"

#include <cctype>
#include <charconv>

#include "core/text/Numbers.h"

namespace kestrane {

namespace {
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The whole part: digits, or groups of three after a first group of one to three digits.
std::optional<std::string> wholePart(std::string_view text) {
    // Without commas any run of digits is accepted, including an empty one, as in ".5".
    if (text.find(',') == std::string_view::npos) {
        for (char c : text)
            if (!digit(c)) return std::nullopt;
        return std::string(text);
    }
    std::string out;
    std::size_t group = 0;
    bool first = true;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            // Each group closes at a comma or at the end: the first must hold 1 to 3 digits and
            // later ones exactly 3, so "1,200" passes while "12,00", "1,,200" and "1," fail.
            if (group == 0 || group > 3 || (!first && group != 3)) return std::nullopt;
            first = false;
            group = 0;
            continue;
        }
        if (!digit(text[i])) return std::nullopt;
        out += text[i];
        ++group;
    }
    return out;
}
}  // namespace

std::optional<EnteredNumber> readEnteredNumber(std::string_view text) {
    text = withoutBlanks(text);
    EnteredNumber n;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view wholeText = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto whole = wholePart(wholeText);
    if (!whole) return std::nullopt;
    for (char c : decimals)
        if (!digit(c)) return std::nullopt;
    // A lone "-" or "." has neither part and is refused.
    if (whole->empty() && decimals.empty()) return std::nullopt;

    n.plain = std::string(negative ? "-" : "") + *whole + (point == std::string_view::npos ? "" : ".") + std::string(decimals);
    const std::size_t firstDigit = (*whole + std::string(decimals)).find_first_not_of('0');
    std::string decimalsKept(decimals);
    while (!decimalsKept.empty() && decimalsKept.back() == '0') decimalsKept.pop_back();
    n.whole = decimalsKept.empty();
    if (firstDigit != std::string::npos) {
        const std::string significant = *whole + decimalsKept;
        const std::size_t from = significant.find_first_not_of('0');
        // Trailing zeros of a whole number are not significant ("1200" counts 2), but zeros inside
        // do count: "1200.5" keeps "12005", 5 digits. An all-zero entry such as "0.00" leaves the
        // count at 0.
        std::string kept = significant.substr(from);
        if (decimalsKept.empty())
            while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
        n.significantDigits = static_cast<int>(kept.size());
    }
    // The added "0" keeps the text well formed for from_chars whichever part is empty: "5" becomes
    // "5.0" and ".5" becomes "0.50".
    const std::string number = (whole->empty() ? "0" : *whole) + "." + std::string(decimals) + "0";
    std::from_chars(number.data(), number.data() + number.size(), n.value);
    if (negative) n.value = -n.value;
    return n;
}

double boxValue(std::string_view text) {
    if (const auto n = readEnteredNumber(text)) return n->value;
    return val(text);
}

}  // namespace kestrane
