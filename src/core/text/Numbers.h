#pragma once
// The number rules of the money texts: reading a leading number, rounding to cents, the
// Format masks and the decimal text of a stored single.
#include <string>
#include <string_view>

namespace kestrane {

// Classic Val: skips leading white space, reads an optional sign, digits with at most one
// "." and an optional exponent (E or D); blanks and tabs inside the number are skipped;
// "&H" and "&O" prefixes read hexadecimal and octal. No number gives 0.
double val(std::string_view text);

// The ledger editor's reading: after leading blanks, a sign, digits and one decimal point;
// reading stops at the first other character; no number gives 0.
double leadingNumber(std::string_view text);

// Rounds halves away from zero on the decimal value (2.675 -> 2.68, -2.675 -> -2.68):
// the value is first taken to 15 significant digits, so a binary 2.67499999... counts as 2.675.
double roundHalfAway(double value, int decimals);
double roundCents(double value);

// Format masks of digits: '#' is an optional digit, '0' a required one, "." the decimal point
// ("####.00", "#####.00", "#######.00", "###.00", "##.00", "######.00"). No thousands
// separator, no leading zero for a value below 1 under '#', a minus sign in front; a value
// that rounds to zero shows without a sign. Integer digits beyond the mask are all shown.
std::string formatNumber(double value, std::string_view mask);
// The formatted text read back as a number, as every sum of money texts does.
double viaMask(double value, std::string_view mask);

// A stored single as its shortest decimal text of at most seven significant digits,
// in plain (non-exponent) form: 12.3f -> "12.3", 12345678.f -> "12345680", 0 -> "0".
std::string singleText(float value);
// The single read back through that text, as every reader takes a stored amount.
double singleValue(float value);
// A double rounded to single precision as a writer stores it.
float toSingle(double value);

// Plain number text of the printer and the Str function: a leading blank for values that are
// not negative (the sign place), the value without trailing zeros, no exponent.
std::string plainNumber(double value);

// Switches in records: -1 on, 0 off.
constexpr short kSwitchOn = -1;
constexpr short kSwitchOff = 0;
constexpr bool switchOn(short value) { return value != 0; }
constexpr short toSwitch(bool on) { return on ? kSwitchOn : kSwitchOff; }

}  // namespace kestrane
