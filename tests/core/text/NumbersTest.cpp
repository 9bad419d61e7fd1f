/*
 * Pins down number helpers that go by the decimal a value reads as rather than its raw binary.
 * roundHalfAway and roundCents round halves away from zero, and formatNumber fills a picture mask.
 * viaMask reads back what the mask shows, and singleText and singleValue give a single's short
 * text and the double that text means. toSingle narrows a double, val and leadingNumber read the
 * number at the start of text, and plainNumber prints with a sign place. One test checks rounding
 * and masks against a separate decimal reckoning over many generated values.
 */
#include "core/text/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kestrane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumbersTest, RoundHalfAwayRoundsTheDecimalValue) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {1.005, 2, 1.01},       // binary 1.00499999999999989...
        {2.675, 2, 2.68},       // binary 2.67499999999999982...
        {-2.675, 2, -2.68},     //
        {0.125, 2, 0.13},       // an exact binary half
        {-0.125, 2, -0.13},     //
        {1.0049999, 2, 1.0},    //
        {-0.005, 2, -0.01},     //
        {999.995, 2, 1000.0},   // carries into a new digit
        {0.1 + 0.2, 2, 0.3},    //
        {2.5, 0, 3.0},          //
        {-2.5, 0, -3.0},        //
        {0.4, 0, 0.0},          //
        {1234.5, -1, 1230.0},   //
        {1235.0, -1, 1240.0},   //
        {1e-20, 2, 0.0},        //
        {123456789012.345, 2, 123456789012.35},
    };
    // Exact equality is meant: each result must be the double nearest the rounded decimal, such as
    // 1.01, not one that is off in the last bit.
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfAway(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
    }
    // roundCents takes 10.125 up to 10.13 under the same halves-away rule.
    EXPECT_EQ(roundCents(10.125), 10.13);
}

TEST(NumbersTest, RoundingToZeroLosesTheSign) {
    // A negative value below half a cent, and negative zero itself, round to a positive zero, and
    // the mask prints no minus sign for them.
    for (const double v : {-0.004, -0.0, -1e-9}) {
        EXPECT_FALSE(std::signbit(roundCents(v))) << v;
        EXPECT_EQ(formatNumber(v, "####.00"), ".00") << v;
    }
}

TEST(NumbersTest, FormatNumberMasks) {
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    };
    const Case cases[] = {
        {0, "####.00", ".00"},
        {0.5, "##.00", ".50"},
        {-0.5, "##.00", "-.50"},
        {-2.5, "####.00", "-2.50"},
        {1234567.891, "####.00", "1234567.89"},  // every integer digit shown
        {12.3, "#######.00", "12.30"},
        {1.005, "####.00", "1.01"},
        {2.675, "#####.00", "2.68"},
        {-2.675, "#######.00", "-2.68"},
        {-0.005, "####.00", "-.01"},
        {999.995, "###.00", "1000.00"},
        {12.345, "####.00", "12.35"},
        {static_cast<double>(12.3f), "####.00", "12.30"},  // single 12.30000019...
        {0.5, "0.00", "0.50"},
        {0, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"},
        {3, "000", "003"},
        {7.5, "####", "8"},
        {1.5, "#.0#", "1.5"},
        {1.25, "#.0#", "1.25"},
        {5, "#.##", "5."},
        {-12.5, "$####.00 due", "-$12.50 due"},
        {1e20, "####.00", "100000000000000000000.00"},
    };
    // The table shows the mask rules. A '#' digit appears only when needed, so there is no lone
    // leading zero, while '0' always shows one. Digits left of the point are never cut to the
    // mask's width. Text around the digits is kept, with the minus placed before it. An optional
    // digit after a forced one is dropped when zero, and the point stays even with nothing after
    // it.
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
    }
}

TEST(NumbersTest, ViaMaskReadsTheFormattedText) {
    // 2.675 shows as "2.68" and is read back as 2.68, and -0.004 shows as ".00" and reads back as
    // zero.
    EXPECT_EQ(viaMask(2.675, "####.00"), 2.68);
    EXPECT_EQ(viaMask(-0.004, "####.00"), 0.0);
    EXPECT_EQ(viaMask(1234567.891, "####.00"), 1234567.89);
}

TEST(NumbersTest, SingleTextHasAtMostSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
        double number;
    };
    const Case cases[] = {
        {12.3f, "12.3", 12.3},
        {12345678.f, "12345680", 12345680.0},
        {16777217.f, "16777220", 16777220.0},
        {0.1f, "0.1", 0.1},
        {0.3f, "0.3", 0.3},
        {-2.5f, "-2.5", -2.5},
        {1e-7f, "0.0000001", 1e-7},
        {0.f, "0", 0.0},
        {-0.f, "0", 0.0},
        {1200.f, "1200", 1200.0},
        {9999999.f, "9999999", 9999999.0},
        {123.456f, "123.456", 123.456},
        {-1234.56f, "-1234.56", -1234.56},
        {1e10f, "10000000000", 1e10},
    };
    for (const auto& c : cases) {
        // singleText gives at most 7 significant digits and never an exponent, padding with zeros,
        // so 12345678 becomes "12345680" and 1e10 is written out in full.
        EXPECT_EQ(singleText(c.value), c.text) << c.text;
        // singleValue is the double that the short text reads as, so 0.1f gives exactly the double
        // 0.1 and not the single's own binary value.
        EXPECT_EQ(singleValue(c.value), c.number) << c.text;
    }
    // Negative zero comes back as a positive zero, just as its text is "0".
    EXPECT_FALSE(std::signbit(singleValue(-0.f)));
}

// The cents of a value as the decimal rule takes them, worked out apart from the code under
// test: its 15-significant-digit decimal (printf's exact rounding), rounded at the cents, halves
// away from zero. The whole number of cents and the sign.
std::pair<long long, bool> decimalCents(double v) {
    char text[64];
    // %.14e gives 15 significant digits, one before the point and fourteen after it, followed by
    // the exponent.
    std::snprintf(text, sizeof text, "%.14e", std::fabs(v));  // d.dddddddddddddde±xx
    std::string digits(text, 1);
    // Joins the digit before the point to the fourteen after it, making a 15-digit integer.
    digits += std::string(text + 2, 14);
    // The 'e' sits at offset 16, so atoi starts at the exponent's sign and reads its digits.
    const int exponent = std::atoi(text + 17);
    const long long mantissa = std::stoll(digits);
    // The mantissa is the value times 10^(14 - exponent), so the cents are the mantissa over
    // 10^(12 - exponent). For 2.675 the text is 2.67500000000000e+00, giving exponent 0, drop 12
    // and mantissa 267500000000000.
    const int drop = 12 - exponent;  // digits of the mantissa below the cents
    long long cents = 0;
    if (drop <= 0) {
        cents = mantissa;
        // For large values every digit lies above the cents, so zeros are appended; for example,
        // exponent 15 gives drop -3 and three zeros.
        for (int i = 0; i < -drop; ++i) cents *= 10;
    } else if (drop <= 18) {
        long long unit = 1;
        for (int i = 0; i < drop; ++i) unit *= 10;
        // This is integer division with a half-up test on the remainder. 267500000000000 / 10^12
        // is 267, and the remainder 5×10^11 doubled reaches 10^12, so the result is 268.
        cents = mantissa / unit + (mantissa % unit * 2 >= unit ? 1 : 0);
    }
    // Only nonzero cents carry the sign, so -0.004 and -0.0 expect a positive zero.
    return {cents, v < 0 && cents != 0};
}

// Rounding to cents, the money masks and reading a stored single back agree with the decimal
// rule over amounts of every size, halves and near-halves, and arbitrary singles.
TEST(NumbersTest, RoundingAndStoredSinglesAgreeWithTheDecimalRule) {
    // The hand-picked values are halves and near-halves, amounts near a billion, a huge value
    // ending in a half, negative zero and values far below a cent.
    std::vector<double> values = {0.005, 0.015, 2.675, 1.005, 10.125, 0.125, 1e-9, 999999999.995, 1e9, 123456789.125,
                                  -0.005, -2.675, 4503599627370495.5, -0.0, 1e-300};
    // Covers every seventh cent from -1000.00 to 1000.00, taken as cents, as thousandths and
    // shifted up by half a cent.
    for (long cents = -100000; cents <= 100000; cents += 7) {
        values.push_back(static_cast<double>(cents) / 100);
        values.push_back(static_cast<double>(cents) / 1000);
        values.push_back(static_cast<double>(cents) / 100 + 0.005);
    }
    // A running total of repeated additions collects binary error, which gives values that sit
    // slightly off their short decimals.
    double running = 0;
    for (int i = 0; i < 20000; ++i) {
        running += i % 3 == 0 ? 1200.55 : i % 3 == 1 ? -0.1 : -1320.375;
        values.push_back(running);
    }
    for (const double v : values) {
        const auto [cents, negative] = decimalCents(v);
        // Reading text such as "268e-2" gives the double nearest the decimal, without going
        // through the code under test.
        const double expected = (negative ? -1 : 1) * std::strtod((std::to_string(cents) + "e-2").c_str(), nullptr);
        ASSERT_EQ(roundCents(v), expected) << std::setprecision(17) << v;
        // A result of zero cents must never carry a minus sign.
        ASSERT_TRUE(cents != 0 || !std::signbit(roundCents(v))) << v;
        char fraction[8];
        // decimalCents returns the absolute amount, so % 100 gives the two digits after the point.
        std::snprintf(fraction, sizeof fraction, ".%02lld", cents % 100);
        // Below one unit the whole part is left out, since '#' shows no lone zero; 5 cents is
        // expected as ".05".
        const std::string whole = cents >= 100 ? std::to_string(cents / 100) : "";
        ASSERT_EQ(formatNumber(v, "#######.00"), (negative ? "-" : "") + whole + fraction) << std::setprecision(17) << v;
    }
    // The mask "0" rounds to a whole number the same way roundHalfAway does at 0 decimals, here
    // read back through val.
    for (const double v : {2.5, -2.5, 0.45, 1234.5}) EXPECT_EQ(roundHalfAway(v, 0), val(formatNumber(v, "0"))) << v;

    // The fixed singles include tiny values, one near the largest single, values with halves at
    // large magnitudes, and values whose short text needs all 7 digits.
    std::vector<float> singles = {1200.55f, 0.1f, 1e-7f, 9999999.f, 999999.94f, 1e-14f, 3.4e38f, 1048576.5f, 8388607.5f};
    std::uint32_t bits = 12345;
    for (int i = 0; i < 100000; ++i) {
        bits = bits * 1664525u + 1013904223u;  // a fixed run of arbitrary finite singles
        const float f = std::bit_cast<float>((bits & 0x807FFFFFu) | ((80u + bits % 100u) << 23));
        singles.push_back(f);
        // Adds every hundredth from -10000.00 up to 9999.99, divided in single precision.
        singles.push_back(static_cast<float>(static_cast<int>(bits % 2000000) - 1000000) / 100);
    }
    // For every single, singleValue must equal val of singleText.
    for (const float f : singles) ASSERT_EQ(singleValue(f), val(singleText(f))) << std::setprecision(9) << f;
}

TEST(NumbersTest, ToSingleRoundsToNearestAndOverflowsToInfinity) {
    EXPECT_EQ(toSingle(12.3), 12.3f);
    // 16777217 lies halfway between the singles 16777216 and 16777218, and it lands on 16777216.
    EXPECT_EQ(toSingle(16777217.0), 16777216.f);
    EXPECT_EQ(toSingle(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(-1e300), -std::numeric_limits<float>::infinity());
    // A value that rounds to the largest single gives that single, not infinity.
    EXPECT_EQ(toSingle(3.4028235e38), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isnan(toSingle(std::nan(""))));
}

TEST(NumbersTest, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"  12.5abc", 12.5},
        {"", 0},
        {"abc", 0},
        {"-3", -3},
        {" - 3", -3},
        {"1 2 3", 123},
        {"\t7\t5", 75},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"1d2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"1.2.3", 1.2},
        {"&H1F", 31},
        {"&h1f", 31},
        {"&O17", 15},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&Z1", 0},
        {"+.5", 0.5},
        {".", 0},
        {"-", 0},
        {"25.00", 25},
        {"1,234.5", 1},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
    };
    // val skips spaces and tabs even between digits. It takes an e, E or d exponent only when
    // digits follow, reads &H and &O as hex and octal, and stops at a comma. It overflows to
    // infinity and underflows to zero. &H values up to four digits come out as signed 16-bit, so
    // &HFFFF is -1 and &H8000 is -32768, while &H10000 is 65536.
    for (const auto& c : cases) EXPECT_EQ(val(c.text), c.expected) << '"' << c.text << '"';
    // "-0" reads as a positive zero.
    EXPECT_FALSE(std::signbit(val("-0")));
}

TEST(NumbersTest, LeadingNumberStopsAtTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12.345x", 12.345}, {"-.5", -0.5}, {"+2", 2},   {"  7.25", 7.25}, {"1 2", 1},
        {"abc", 0},          {"", 0},       {"1e3", 1},  {"1.2.3", 1.2},   {"-", 0},
        {".", 0},            {"- 5", 0},    {"&H1F", 0}, {"0012.50", 12.5},
    };
    // leadingNumber is stricter than val: spaces are allowed only before the start, and there is
    // no exponent and no &H prefix. So "1 2" gives 1, "1e3" gives 1 and "- 5" gives 0.
    for (const auto& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(NumbersTest, PlainNumberHasASignPlaceAndNoLeadingZero) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {150, " 150"},
        {150.5, " 150.5"},
        {-3, "-3"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.25, " .25"},
        {-0.25, "-.25"},
        {0.1 + 0.2, " .3"},  // fifteen significant digits
        {123450, " 123450"},
        {1e15, " 1000000000000000"},
        {1e-7, " .0000001"},
    };
    // Non-negative values get a leading space where the sign would be, and there is no 0 before
    // the point. No exponent appears, even at 1e15 or 1e-7, and negative zero prints as " 0".
    for (const auto& c : cases) EXPECT_EQ(plainNumber(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace kestrane
