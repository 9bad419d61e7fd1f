/*
 * Checks textProblem, which takes a box name, its text and whether the box takes one line or
 * several. It returns either nothing, a message naming the box and a character the data files
 * cannot hold together with its code point, or a line-break refusal. firstTextProblem applies the
 * same check to boxes in list order and reports only the first refusal.
 */
#include "core/text/TextCheck.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(TextCheckTest, RefusesWhatTheFilesCannotHoldNamingBoxAndCharacter) {
    struct Case {
        const char* text;
        TextLines lines;
        const char* message;  // empty: taken
    };
    const Case cases[] = {
        {"A\u0141", TextLines::One,
         "The box \"Tenant Code\" holds \"\u0141\" (U+0141), a character the data files cannot store. Type it another "
         "way or leave it out. Nothing was saved."},
        {"A\u017B", TextLines::One,
         "The box \"Tenant Code\" holds \"\u017B\" (U+017B), a character the data files cannot store. Type it another "
         "way or leave it out. Nothing was saved."},
        {"Flat \u65E5", TextLines::Several,
         "The box \"Tenant Code\" holds \"\u65E5\" (U+65E5), a character the data files cannot store. Type it another "
         "way or leave it out. Nothing was saved."},
        {"\u20AC 12", TextLines::One, ""},
        {"Caf\u00E9", TextLines::One, ""},
        {"two\r\nlines", TextLines::One,
         "The box \"Tenant Code\" holds a line break, but it takes one line only. Nothing was saved."},
        {"two\nlines", TextLines::One,
         "The box \"Tenant Code\" holds a line break, but it takes one line only. Nothing was saved."},
        {"two\r\nlines", TextLines::Several, ""},
        {"", TextLines::One, ""},
    };
    // U+0141, U+017B and U+65E5 are refused while U+20AC and U+00E9 pass. Both CRLF and a bare LF
    // count as a line break in a one-line box, and empty text passes.
    for (const auto& c : cases) {
        const auto problem = textProblem("Tenant Code", c.text, c.lines);
        // value_or("") lets each taken case compare against an empty expected message.
        EXPECT_EQ(problem.value_or(""), c.message) << c.text;
    }
}

TEST(TextCheckTest, FirstProblemInOrder) {
    // Address is reported, even though Phone's line break further down would also be refused.
    EXPECT_EQ(firstTextProblem({{"Name", "Ann"}, {"Address", "K\u0142odzko"}, {"Phone", "1\n2"}}).value_or(""),
              "The box \"Address\" holds \"\u0142\" (U+0142), a character the data files cannot store. Type it another "
              "way or leave it out. Nothing was saved.");
    // A box marked Several accepts CRLF, and Name is plain, so nothing at all is reported.
    EXPECT_EQ(firstTextProblem({{"Name", "Ann"}, {"Comments", "1\r\n2", TextLines::Several}}), std::nullopt);
}

}  // namespace
}  // namespace kestrane
