/*
 * Checks two readers of typed numbers. readEnteredNumber accepts only a plain decimal with an
 * optional minus and thousands commas grouped by three. It returns the value, the text without
 * spaces and commas, the count of significant digits and whether the value is whole. boxValue
 * reads a box leniently and falls back to whatever number starts the text.
 */
#include "core/text/NumberEntry.h"

#include <gtest/gtest.h>

using namespace kestrane;

TEST(NumberEntryTest, PlainNumbersAndThousandsSeparators) {
    struct Case {
        const char* text;
        double value;
        const char* plain;
        int significant;
        bool whole;
    } cases[] = {
        {"1200", 1200, "1200", 2, true},
        {" 1,200 ", 1200, "1200", 2, true},
        {"12,345.67", 12345.67, "12345.67", 7, false},
        {"-12.5", -12.5, "-12.5", 3, false},
        {".5", 0.5, ".5", 1, false},
        {"10.", 10, "10.", 1, true},
        {"10.00", 10, "10.00", 1, true},
        {"0", 0, "0", 0, true},
        {"1234567.89", 1234567.89, "1234567.89", 9, false},
        {"12345678", 12345678, "12345678", 8, true},
        {"1,234,567", 1234567, "1234567", 7, true},
    };
    for (const auto& c : cases) {
        const auto n = readEnteredNumber(c.text);
        ASSERT_TRUE(n.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(n->value, c.value) << c.text;
        // The plain text keeps the point as typed, so ".5" and "10." come back unchanged.
        EXPECT_EQ(n->plain, c.plain) << c.text;
        // Zeros at either end do not count: "1200" has 2, "10.00" has 1, "0" has none.
        EXPECT_EQ(n->significantDigits, c.significant) << c.text;
        // Whole means no nonzero fraction, so "10.00" and "10." both count as whole.
        EXPECT_EQ(n->whole, c.whole) << c.text;
    }
}

TEST(NumberEntryTest, AnythingElseIsNotANumber) {
    // Commas must sit between groups of three digits. A plus sign, an exponent, an inner space or
    // a currency sign is refused.
    for (const char* text : {"", " ", "abc", "12abc", "lots", "ten", "x", "1,20", "12,0000", ",200", "1.2.3", "--1",
                             "+5", "1 200", "-", ".", "1e5", "$12"})
        EXPECT_FALSE(readEnteredNumber(text).has_value()) << text;
}

TEST(NumberEntryTest, BoxValueFallsBackToTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(boxValue("1,200"), 1200);
    // "12abc" is not a number to readEnteredNumber, yet boxValue still yields the 12 at its start;
    // empty text gives 0.
    EXPECT_DOUBLE_EQ(boxValue("12abc"), 12);
    EXPECT_DOUBLE_EQ(boxValue(""), 0);
}
