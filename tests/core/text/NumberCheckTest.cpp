/*
 * Checks three helpers. numberProblem takes a box name, its text and a NumberRule, and returns
 * either nothing when the text passes or the whole refusal message naming the box.
 * firstNumberProblem walks (box, text) pairs in order and returns the first refusal.
 * storedNumberText gives the plain text kept for a passed entry. The rules built below differ by
 * kind, by a character limit, by whether days start at 1 and by an upper bound on days; each rule
 * draws its own message.
 */
#include "core/text/NumberCheck.h"

#include <gtest/gtest.h>

using namespace kestrane;

namespace {
// A default rule checks an amount. The table shows it refusing anything that is not a plain
// number, and anything with more than 7 significant digits.
const NumberRule amount{};
const NumberRule days{NumberRule::Kind::Days};
// The third argument moves the lowest day from 0 to 1, so "0" is refused and the message says
// "from 1 up".
const NumberRule daysFromOne{NumberRule::Kind::Days, 0, true};
// The fourth argument caps the days: 32767 passes, and 40000 is refused with the "at most" message
// instead of the "whole number" one.
const NumberRule daysAhead{NumberRule::Kind::Days, 0, false, 32767};
// The second argument limits the characters. "123456" is refused for its length before any
// digit-count rule applies.
const NumberRule textOfFive{NumberRule::Kind::Amount, 5};
}  // namespace

TEST(NumberCheckTest, PlainNumbersPassAndAnythingElseIsRefusedNamingTheBox) {
    struct Case {
        const char* text;
        NumberRule rule;
        const char* problem;  // nullptr: passes
    } cases[] = {
        {"1,320.00", amount, nullptr},
        {"1,200.50", amount, nullptr},
        {"", amount, nullptr},
        {"-12.5", amount, nullptr},
        {"0", days, nullptr},  // no days late: no fee
        {"12", days, nullptr},
        {"1,000", daysAhead, nullptr},
        {"32767", daysAhead, nullptr},
        {"1e3", amount, "The box \"Cost\" must hold a number, such as 1200 or 1,200.50; \"1e3\" is not one. Nothing was saved."},
        {"$45", amount, "The box \"Cost\" must hold a number, such as 1200 or 1,200.50; \"$45\" is not one. Nothing was saved."},
        {"abc", amount, "The box \"Cost\" must hold a number, such as 1200 or 1,200.50; \"abc\" is not one. Nothing was saved."},
        {"12345678", amount,
         "The box \"Cost\" holds at most 7 significant digits, such as 12345.67; \"12345678\" cannot be kept to the cent. "
         "Nothing was saved."},
        {"123456", textOfFive, "The box \"Cost\" holds at most 5 characters; \"123456\" is longer. Nothing was saved."},
        {"0", daysFromOne, "The box \"Cost\" must hold a whole number of days from 1 up; \"0\" is not one. Nothing was saved."},
        {"-1", days, "The box \"Cost\" must hold a whole number of days from 0 up; \"-1\" is not one. Nothing was saved."},
        {"2.5", days, "The box \"Cost\" must hold a whole number of days from 0 up; \"2.5\" is not one. Nothing was saved."},
        {"ten", daysAhead, "The box \"Cost\" must hold a whole number of days from 0 up; \"ten\" is not one. Nothing was saved."},
        {"40000", daysAhead, "The box \"Cost\" holds at most 32767 days; \"40000\" is more. Nothing was saved."},
    };
    for (const auto& c : cases) {
        // Every case uses the same box name, so each expected message shows "Cost" in the place
        // where the box is named.
        const auto problem = numberProblem("Cost", c.text, c.rule);
        // Here value_or("") only feeds the failure text. A case that wrongly passes shows up in
        // the next branch as "(passed)" set against the expected message.
        if (!c.problem) EXPECT_FALSE(problem.has_value()) << c.text << ": " << problem.value_or("");
        else EXPECT_EQ(problem.value_or("(passed)"), c.problem) << c.text;
    }
}

TEST(NumberCheckTest, TheFirstRefusedBoxIsNamedAndThePassedTextStoredPlain) {
    // Receipts also holds a non-number, but only the first refused pair, Tax, is reported.
    EXPECT_EQ(firstNumberProblem({{"Charges", "10"}, {"Tax", "x"}, {"Receipts", "y"}}).value_or(""),
              "The box \"Tax\" must hold a number, such as 1200 or 1,200.50; \"x\" is not one. Nothing was saved.");
    // Spaces around the text and a thousands comma still pass.
    EXPECT_FALSE(firstNumberProblem({{"Charges", "10"}, {"Tax", " 1,000 "}}).has_value());
    // Surrounding spaces and commas go while the typed decimals stay, so " 1,320.50 " is kept as
    // "1320.50" with its trailing zero.
    EXPECT_EQ(storedNumberText(" 1,320.50 "), "1320.50");
    EXPECT_EQ(storedNumberText(""), "");
}
