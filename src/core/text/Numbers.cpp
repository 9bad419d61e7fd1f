#include "core/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace kestrane {
namespace {

// A decimal number held as its digits: the point stands after the first `point` digits
// (point may be negative or beyond the last digit). No digits is zero, which has no sign.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool zero() const { return digits.empty(); }
    // Digit `index` counted from the first digit; places outside the digits are zeros.
    char at(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size())
                   ? digits[static_cast<std::size_t>(index)]
                   : '0';
    }
};

void trim(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d = Decimal{};
        return;
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
}

// The finite value to `significant` significant digits, rounded from its exact binary value.
Decimal toDecimal(double value, int significant) {
    char buf[64];
    const auto result =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
    Decimal d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    std::string_view exponentText = text.substr(e + 1);
    const bool negativeExponent = exponentText.front() == '-';
    exponentText.remove_prefix(1);  // to_chars always writes the exponent's sign
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    d.point = (negativeExponent ? -exponent : exponent) + 1;
    trim(d);
    return d;
}

// Keeps `decimals` digits after the point, a dropped first digit of 5 or more carrying one
// into the kept digits, whatever the sign: halves round away from zero.
void roundAt(Decimal& d, int decimals) {
    const int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        auto it = d.digits.rbegin();
        for (; it != d.digits.rend() && *it == '9'; ++it) *it = '0';
        if (it != d.digits.rend()) {
            ++*it;
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    trim(d);
}

// Digits without exponent and without sign; a value below 1 gets a "0" before the point
// only when asked.
std::string plainDigits(const Decimal& d, bool leadingZero) {
    if (d.zero()) return "0";
    std::string out;
    for (int i = 0; i < d.point; ++i) out += d.at(i);
    if (out.empty() && leadingZero) out = "0";
    const int size = static_cast<int>(d.digits.size());
    if (size > d.point) {
        out += '.';
        for (int i = d.point; i < size; ++i) out += d.at(i);
    }
    return out;
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

bool isValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads decimal number text made of an optional '-', digits with at most one point and an
// optional exponent "e[+-]digits". Out of the range of a double it gives an infinity or zero.
double readNumber(const std::string& text) {
    double result = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    (void)ptr;
    if (ec != std::errc::result_out_of_range) return result;
    // Tell overflow from underflow by the place of the first significant digit.
    const auto e = text.find('e');
    const std::string_view mantissa = std::string_view(text).substr(0, e);
    const auto dot = mantissa.find('.');
    const auto firstDigit = mantissa.find_first_of("123456789");
    const std::size_t pointAt = dot == std::string_view::npos ? mantissa.size() : dot;
    long long scale = firstDigit < pointAt ? static_cast<long long>(pointAt - firstDigit)
                                           : -static_cast<long long>(firstDigit - pointAt - 1);
    if (e != std::string::npos) {
        const std::string_view exponent = std::string_view(text).substr(e + 1);
        const bool negative = exponent.front() == '-';
        const auto digits = exponent.find_first_not_of("+-");
        // Any exponent longer than a few digits outweighs the mantissa's length.
        long long value = 0;
        for (std::size_t i = digits; i < exponent.size() && value < 1'000'000'000; ++i) {
            value = value * 10 + (exponent[i] - '0');
        }
        scale += negative ? -value : value;
    }
    const bool negative = text.front() == '-';
    const double magnitude = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

double toDouble(const Decimal& d) {
    if (d.zero()) return 0.0;
    std::string text = d.negative ? "-" : "";
    text += d.digits;
    text += 'e';
    text += std::to_string(d.point - static_cast<int>(d.digits.size()));
    return readNumber(text);
}

// "&H" and "&O" numbers: short values are 16-bit and longer ones 32-bit two's complement
// integers, so "&HFFFF" reads as -1.
double readRadix(std::string_view text, std::size_t& pos, int radix) {
    double value = 0;
    bool any = false;
    while (pos < text.size()) {
        if (isValBlank(text[pos])) {
            ++pos;
            continue;
        }
        const char c = text[pos];
        int digit = -1;
        if (isDigit(c)) digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix) break;
        value = value * radix + digit;
        any = true;
        ++pos;
    }
    if (!any) return 0;
    if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    if (value <= 0xFFFFFFFF) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return value;
}

// Exact powers of ten, as doubles hold every one up to 1e22.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Whether the rounding of `scaled`, a magnitude in units of the last digit kept, is beyond
// doubt: its fraction lies clearly away from a half, so the decimal rounding gives the same
// whole number whatever small error the scaling carries. That number is given.
std::optional<double> clearRounding(double scaled, double doubt) {
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;  // exact
    if (std::fabs(fraction - 0.5) <= doubt) return std::nullopt;
    return fraction > 0.5 ? whole + 1 : whole;
}

// The magnitude rounded at `decimals`, halves away from zero, in whole units of the last
// decimal, worked in binary for the ledger's amounts that take most of its time: under 1e9 its
// 15-digit decimal lies within 5e-7 of the value, so away from a half the rounding agrees.
// Nothing where the rounding is in doubt; the decimal way decides there.
std::optional<double> unitsInBinary(double value, int decimals) {
    if (decimals < 0 || decimals > 2 || !(std::fabs(value) < 1e9)) return std::nullopt;
    return clearRounding(std::fabs(value) * kPowersOfTen[decimals], 1e-3);
}

// roundHalfAway worked in binary: the whole number of units divided by the scale is the double
// nearest the decimal result.
std::optional<double> roundedInBinary(double value, int decimals) {
    const auto units = unitsInBinary(value, decimals);
    if (!units) return std::nullopt;
    if (*units == 0) return 0.0;  // a value rounded to zero has no sign
    const double result = *units / kPowersOfTen[decimals];
    return value < 0 ? -result : result;
}

// singleValue worked in binary: the magnitude scaled to seven digits before the point (the
// scaling errs by under 1e-9), rounded where that is beyond doubt, and scaled back by one
// correctly rounded division, as reading its decimal text back does.
std::optional<double> sevenDigitsInBinary(float single) {
    const double value = single;
    if (value == 0) return 0.0;
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-14 && magnitude < 1e7)) return std::nullopt;
    std::size_t q = 0;
    while (magnitude * kPowersOfTen[q] < 1e6) ++q;
    const double scaled = magnitude * kPowersOfTen[q];
    if (scaled < 1e6 + 1 || scaled >= 1e7 - 1) return std::nullopt;
    const auto digits = clearRounding(scaled, 1e-6);
    if (!digits) return std::nullopt;
    const double result = *digits / kPowersOfTen[q];
    return value < 0 ? -result : result;
}

}  // namespace

double val(std::string_view text) {
    std::size_t pos = 0;
    const auto peek = [&]() -> char {
        while (pos < text.size() && isValBlank(text[pos])) ++pos;
        return pos < text.size() ? text[pos] : '\0';
    };
    if (peek() == '&') {
        ++pos;
        const char kind = peek();
        if (kind != 'H' && kind != 'h' && kind != 'O' && kind != 'o') return 0;
        ++pos;
        return readRadix(text, pos, kind == 'H' || kind == 'h' ? 16 : 8);
    }
    std::string number;
    if (peek() == '+' || peek() == '-') {
        if (text[pos] == '-') number += '-';
        ++pos;
    }
    bool anyDigit = false;
    bool point = false;
    for (char c = peek(); isDigit(c) || (c == '.' && !point); c = peek()) {
        anyDigit = anyDigit || isDigit(c);
        point = point || c == '.';
        number += c;
        ++pos;
    }
    if (!anyDigit) return 0;
    const char e = peek();
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
        ++pos;
        std::string exponent = "e";
        if (peek() == '+' || peek() == '-') exponent += text[pos++];
        bool anyExponentDigit = false;
        for (char c = peek(); isDigit(c); c = peek()) {
            exponent += c;
            anyExponentDigit = true;
            ++pos;
        }
        if (anyExponentDigit) number += exponent;
    }
    const double value = readNumber(number);
    return value == 0 ? 0.0 : value;
}

double leadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    std::string number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') number += '-';
        ++pos;
    }
    bool anyDigit = false;
    bool point = false;
    for (; pos < text.size() && (isDigit(text[pos]) || (text[pos] == '.' && !point)); ++pos) {
        anyDigit = anyDigit || isDigit(text[pos]);
        point = point || text[pos] == '.';
        number += text[pos];
    }
    if (!anyDigit) return 0;
    const double value = readNumber(number);
    return value == 0 ? 0.0 : value;
}

double roundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (const auto quick = roundedInBinary(value, decimals)) return *quick;
    Decimal d = toDecimal(value, 15);
    roundAt(d, decimals);
    return toDouble(d);
}

double roundCents(double value) { return roundHalfAway(value, 2); }

namespace {

// The finite value's 15-digit decimal rounded at `decimals`, halves away from zero.
Decimal rounded(double value, int decimals) {
    if (const auto units = unitsInBinary(value, decimals)) {
        Decimal d;
        d.negative = value < 0;
        d.digits = std::to_string(static_cast<long long>(*units));
        d.point = static_cast<int>(d.digits.size()) - decimals;
        trim(d);
        return d;
    }
    Decimal d = toDecimal(value, 15);
    roundAt(d, decimals);
    return d;
}

// The money masks ("#####.00" and its kin: optional digits, a point and two required ones),
// which format most of what the lists and reports show, written straight from the whole
// cents; nothing where the rounding is in doubt or the mask is another.
std::optional<std::string> moneyText(double value, std::string_view mask) {
    if (mask.size() < 3 || !mask.ends_with(".00") || mask.find_first_not_of('#') != mask.size() - 3) return {};
    const auto units = unitsInBinary(value, 2);
    if (!units) return {};
    const auto cents = static_cast<long long>(*units);
    std::string text = cents != 0 && value < 0 ? "-" : "";
    if (cents >= 100) text += std::to_string(cents / 100);
    text += '.';
    text += static_cast<char>('0' + cents % 100 / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

}  // namespace

std::string formatNumber(double value, std::string_view mask) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (auto money = moneyText(value, mask)) return *money;
    const auto first = mask.find_first_of("#0.");
    if (first == std::string_view::npos) {
        if (!mask.empty()) return std::string(mask);
        const Decimal general = toDecimal(value, 15);
        return (general.negative ? "-" : "") + plainDigits(general, true);
    }
    // Literal characters before and after the digits stay in place; others between the digits
    // (a thousands separator) are not supported and are left out.
    const auto last = mask.find_last_of("#0.");
    const std::string_view prefix = mask.substr(0, first);
    const std::string_view suffix = mask.substr(last + 1);
    const std::string_view body = mask.substr(first, last - first + 1);
    const auto pointAt = body.find('.');
    const std::string_view integerMask = body.substr(0, pointAt);
    std::string fractionSlots;
    if (pointAt != std::string_view::npos) {
        for (const char c : body.substr(pointAt + 1)) {
            if (c == '#' || c == '0') fractionSlots += c;
        }
    }
    const auto requiredIntegerDigits =
        static_cast<std::size_t>(std::count(integerMask.begin(), integerMask.end(), '0'));

    const Decimal d = rounded(value, static_cast<int>(fractionSlots.size()));

    std::string integer;
    for (int i = 0; i < d.point; ++i) integer += d.at(i);
    if (integer.size() < requiredIntegerDigits) {
        integer.insert(0, requiredIntegerDigits - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < static_cast<int>(fractionSlots.size()); ++i) fraction += d.at(d.point + i);
    while (!fraction.empty() && fractionSlots[fraction.size() - 1] == '#' && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out = d.negative ? "-" : "";
    out += prefix;
    out += integer;
    if (pointAt != std::string_view::npos) out += '.';
    out += fraction;
    out += suffix;
    return out;
}

double viaMask(double value, std::string_view mask) { return val(formatNumber(value, mask)); }

std::string singleText(float value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    const Decimal d = toDecimal(value, 7);
    return (d.negative ? "-" : "") + plainDigits(d, true);
}

double singleValue(float value) {
    if (!std::isfinite(value)) return value;
    if (const auto quick = sevenDigitsInBinary(value)) return *quick;
    return toDouble(toDecimal(value, 7));
}

float toSingle(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Values up to half a unit beyond the largest single round to it; further ones overflow.
    constexpr double kOverflow = kMax + 0x1p103;
    const double magnitude = std::fabs(value);
    if (std::isnan(value) || magnitude <= kMax) return static_cast<float>(value);
    const float limit = magnitude < kOverflow ? std::numeric_limits<float>::max()
                                              : std::numeric_limits<float>::infinity();
    return value < 0 ? -limit : limit;
}

std::string plainNumber(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    const Decimal d = toDecimal(value, 15);
    return (d.negative ? "-" : " ") + plainDigits(d, false);
}

}  // namespace kestrane
