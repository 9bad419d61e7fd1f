/*
 * Reads the locale's short date pattern into a ShortDateForm that holds a field order and a
 * separator, and uses both to format dates and to parse typed dates. fromEnvironment gets D_FMT
 * from LC_TIME and passes it to fromPattern. parse splits text into number and word tokens and
 * then places them by order_, with fallbacks for impossible day and month combinations.
 */
#include "core/platform/ShortDateForm.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdio>
#include <vector>

#include "core/text/DateText.h"

namespace kestrane {

ShortDateForm ShortDateForm::fromEnvironment() {
    // An empty name takes the locale from the environment. A null result (unknown locale) leaves
    // the default month-first "/" form.
    locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (!loc) return ShortDateForm{};
    ShortDateForm form = fromPattern(nl_langinfo_l(D_FMT, loc));
    // fromPattern has copied what it needs before the locale is freed, since the text
    // nl_langinfo_l returns belongs to that locale.
    freelocale(loc);
    return form;
}

ShortDateForm ShortDateForm::fromPattern(std::string_view pattern) {
    // Expand the composite conversions first.
    std::string p;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            char c = pattern[i + 1];
            // %D and %x both become month/day/two-digit year and %F becomes year-month-day, so
            // their fields are counted below.
            if (c == 'D' || c == 'x') { p += "%m/%d/%y"; ++i; continue; }
            if (c == 'F') { p += "%Y-%m-%d"; ++i; continue; }
        }
        p += pattern[i];
    }
    std::string fields;  // the order of d, m, y as met
    char separator = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '%' && i + 1 < p.size()) {
            std::size_t j = i + 1;
            while (j < p.size() && (p[j] == 'E' || p[j] == 'O' || p[j] == '-' || p[j] == '0' || p[j] == '_')) ++j;
            if (j >= p.size()) break;
            char c = p[j];
            if (c == 'd' || c == 'e') fields += 'd';
            else if (c == 'm' || c == 'b' || c == 'B' || c == 'h') fields += 'm';
            else if (c == 'y' || c == 'Y' || c == 'C') fields += 'y';
            i = j;
        } else if (!fields.empty() && fields.size() < 3 && !separator &&
                   !std::isalnum(static_cast<unsigned char>(p[i])) && p[i] != ' ') {
            // The separator is the first punctuation after the first field and before the third,
            // e.g. "." in "%d.%m.%Y". Spaces and letters never count.
            separator = p[i];
        }
    }
    DateOrder order = DateOrder::MonthDayYear;
    // Fields starting "dm" give day-month-year and fields starting "y" give year-month-day.
    // Anything else, such as "md", "dy" or no fields at all, stays month-day-year.
    if (fields.rfind("dm", 0) == 0) order = DateOrder::DayMonthYear;
    else if (fields.rfind("y", 0) == 0) order = DateOrder::YearMonthDay;
    return ShortDateForm(order, separator ? separator : '/');
}

std::string ShortDateForm::format(const Date& date) const {
    char buf[32];
    const char s = separator_;
    switch (order_) {
        case DateOrder::DayMonthYear:
            std::snprintf(buf, sizeof buf, "%02d%c%02d%c%04d", date.day, s, date.month, s, date.year);
            break;
        case DateOrder::YearMonthDay:
            std::snprintf(buf, sizeof buf, "%04d%c%02d%c%02d", date.year, s, date.month, s, date.day);
            break;
        default:
            std::snprintf(buf, sizeof buf, "%02d%c%02d%c%04d", date.month, s, date.day, s, date.year);
    }
    return buf;
}

namespace {
struct Token {
    bool number = false;
    int value = 0;
    std::size_t digits = 0;
    std::string word;
};

int fullYear(const Token& t) {
    // One- and two-digit years are windowed: "09" gives 2009, "45" gives 1945 and "5" gives 2005.
    // Three or more digits are taken as typed.
    if (t.digits <= 2) return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    return t.value;
}

std::optional<Date> make(int y, int m, int d) {
    Date r{y, m, d};
    if (!r.valid()) return std::nullopt;
    return r;
}
}  // namespace

std::optional<Date> ShortDateForm::parse(std::string_view text) const {
    std::vector<Token> tokens;
    tokens.reserve(4);
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            Token t{true, 0, 0, {}};
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
                // Only the first six digits build the value, which keeps it within int. digits
                // still counts every digit, so a long number is known to be long.
                if (t.digits < 6) t.value = t.value * 10 + (text[i] - '0');
                ++t.digits;
                ++i;
            }
            tokens.push_back(t);
        } else if (std::isalpha(c)) {
            Token t;
            while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) t.word += text[i++];
            tokens.push_back(t);
        } else if (c == '/' || c == '-' || c == '.' || c == ' ' || c == ',' || c == '\t') {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // Exactly three tokens are needed. "5 Jan" or "1/2/3/4" gives no date, and so does any
    // character other than the listed separators.
    if (tokens.size() != 3) return std::nullopt;

    int monthWord = 0;
    std::vector<Token> numbers;
    numbers.reserve(3);
    for (const Token& t : tokens) {
        if (t.number) {
            numbers.push_back(t);
        } else {
            // A second word, or a word that names no month, rejects the text.
            if (monthWord) return std::nullopt;
            monthWord = monthFromName(t.word);
            if (!monthWord) return std::nullopt;
        }
    }
    if (monthWord) {
        // "5-Jan-2009", "January 5, 2009", "2009 Jan 5"
        const Token& a = numbers[0];
        const Token& b = numbers[1];
        // With a month word, the first number is the year if it has three or more digits or
        // exceeds 31. "2009 Jan 5" gives year 2009, day 5, and "5-Jan-2009" gives day 5, year
        // 2009.
        if (a.digits >= 3 || a.value > 31) return make(fullYear(a), monthWord, b.value);
        return make(fullYear(b), monthWord, a.value);
    }
    const Token& a = numbers[0];
    const Token& b = numbers[1];
    const Token& c = numbers[2];
    if (a.digits >= 3 || a.value > 31 || order_ == DateOrder::YearMonthDay) {
        auto r = make(fullYear(a), b.value, c.value);
        // A year comes first when the first number has three or more digits, exceeds 31, or the
        // form is year-first. Month then day is tried, then the swap: "2009-25-12" gives 25
        // December.
        return r ? r : make(fullYear(a), c.value, b.value);
    }
    const int year = fullYear(c);
    const int day = order_ == DateOrder::DayMonthYear ? a.value : b.value;
    const int month = order_ == DateOrder::DayMonthYear ? b.value : a.value;
    auto r = make(year, month, day);
    // The numbers are placed by order_, and if that date is invalid, day and month are swapped. In
    // month-first form "25/12/09" first tries month 25, fails, and gives 25 December 2009.
    return r ? r : make(year, day, month);
}

// With a four-digit year the formatted text is already 10 characters. A longer year is cut at its
// end.
std::string dateText(const Date& date, const ShortDateForm& form) { return form.format(date).substr(0, 10); }

}  // namespace kestrane
