#pragma once
// The system short date form: the order of day, month and year and the separator come from
// the locale's LC_TIME; the text always has two-digit day and month and a four-digit year.
#include <optional>
#include <string>
#include <string_view>

#include "core/platform/Date.h"

namespace kestrane {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

class ShortDateForm {
public:
    ShortDateForm() = default;  // month first with "/", as the C locale
    ShortDateForm(DateOrder order, char separator) : order_(order), separator_(separator) {}

    // From the LC_TIME locale of the environment (LC_ALL, LC_TIME, LANG); an unknown or
    // missing locale gives the C locale's form.
    static ShortDateForm fromEnvironment();
    // From a strftime date pattern such as the locale's D_FMT ("%d/%m/%y", "%m/%d/%Y", "%F").
    static ShortDateForm fromPattern(std::string_view pattern);

    DateOrder order() const { return order_; }
    char separator() const { return separator_; }
    bool dayFirst() const { return order_ == DateOrder::DayMonthYear; }

    // "25/12/2009", "12/25/2009" or "2009-12-25".
    std::string format(const Date& date) const;
    // The default conversion of a text to a date: numbers in this form's order (a day and a
    // month that only fit the other way round are swapped), two-digit years 30..99 as 19xx and
    // 00..29 as 20xx, a four-digit or over-31 first number as the year, and month names.
    std::optional<Date> parse(std::string_view text) const;

private:
    DateOrder order_ = DateOrder::MonthDayYear;
    char separator_ = '/';
};

// The date text of a ledger line (and of every stored date text): the short date form cut to
// the 10 characters of the field.
std::string dateText(const Date& date, const ShortDateForm& form);

}  // namespace kestrane
