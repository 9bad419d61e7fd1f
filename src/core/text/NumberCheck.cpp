/*
 * Checks the text of number boxes before a save and returns the first problem as a message that
 * names the box and ends with the nothing-saved note. numberProblem trims the text, parses it with
 * readEnteredNumber, then applies the rule's tests in a fixed order. firstNumberProblem stops at
 * the first box that fails. storedNumberText gives the plain form a text field stores.
 */
#include "core/text/NumberCheck.h"

#include "core/records/Fields.h"
#include "core/text/NumberEntry.h"
#include "core/text/Utf8.h"

namespace kestrane {

namespace {
constexpr int kSingleDigits = 7;
const char* const kNothingSaved = " Nothing was saved.";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

std::optional<std::string> numberProblem(const std::string& box, const std::string& text, const NumberRule& rule) {
    const std::string typed = trimmed(text);
    const bool days = rule.kind == NumberRule::Kind::Days;
    if (typed.empty()) {
        if (!rule.aboveZero) return std::nullopt;
        return "The box " + quoted(box) + (days ? " needs a whole number of days from 1 up." : " needs an amount above 0.") +
               kNothingSaved;
    }
    const auto n = readEnteredNumber(typed);
    const int fewestDays = rule.aboveZero ? 1 : 0;
    // A missing number, a fraction such as 2.5, or a value below the floor (1, or 0 when zero is
    // allowed) all get this days message. It runs before the general number test so day boxes get
    // days wording, and it guarantees n is present for the limit test below.
    if (days && (!n || !n->whole || n->value < fewestDays))
        return "The box " + quoted(box) + " must hold a whole number of days from " + std::to_string(fewestDays) +
               " up; " + quoted(typed) + " is not one." + kNothingSaved;
    if (days && rule.most > 0 && n->value > static_cast<double>(rule.most))
        return "The box " + quoted(box) + " holds at most " + std::to_string(rule.most) + " days; " + quoted(typed) +
               " is more." + kNothingSaved;
    if (!n)
        return "The box " + quoted(box) + " must hold a number, such as 1200 or 1,200.50; " + quoted(typed) +
               " is not one." + kNothingSaved;
    if (rule.aboveZero && n->value <= 0)
        return "The box " + quoted(box) + " needs an amount above 0; " + quoted(typed) + " is not." + kNothingSaved;
    // Width 0 means a stored single: 12345.67 has 7 significant digits and passes, while 123456.78
    // has 8 and is refused.
    if (rule.width == 0 && n->significantDigits > kSingleDigits)
        return "The box " + quoted(box) + " holds at most 7 significant digits, such as 12345.67; " + quoted(typed) +
               " cannot be kept to the cent." + kNothingSaved;
    // Length is counted in UTF-8 characters of the plain form, so separators and surrounding
    // blanks do not count: "1,200.50" stores as "1200.50", which is 7 characters.
    if (rule.width > 0 && utf8::length(n->plain) > rule.width)
        return "The box " + quoted(box) + " holds at most " + std::to_string(rule.width) + " characters; " +
               quoted(typed) + " is longer." + kNothingSaved;
    return std::nullopt;
}

std::optional<std::string> firstNumberProblem(const std::vector<NumberCheck>& checks) {
    for (const auto& c : checks)
        if (auto problem = numberProblem(c.box, c.text, c.rule)) return problem;
    return std::nullopt;
}

// Text that is not an entered number stores as blank.
std::string storedNumberText(const std::string& text) {
    const auto n = readEnteredNumber(text);
    return n ? n->plain : std::string();
}

}  // namespace kestrane
