#pragma once
// Date texts in fixed masks, the period date keys and the stored 8-byte date value.
#include <string>
#include <string_view>

#include "core/platform/Date.h"

namespace kestrane {

// Date masks made of d, dd, m, mm, mmm (Jan), mmmm (January), yy, yyyy and literal
// characters between them ("d-mmm-yyyy" -> "5-Jan-2009", "dd-mmmm-yyyy" -> "05-January-2009",
// "dd/mm/yyyy" -> "05/01/2009").
std::string formatDate(const Date& date, std::string_view mask);

// English month names, 1..12.
const std::string& monthName(int month);
const std::string& monthAbbreviation(int month);
// 1..12 for a full or three-letter month name in any letter case, 0 otherwise.
int monthFromName(std::string_view name);

// Period comparison key: year * 12 + month + day / 100.
double dateKey(const Date& date);

// The 8-byte date value: whole days since 30 December 1899 (the fraction is the time of day).
double oleDate(const Date& date);
// The whole-day part of a stored date value; a value out of the calendar gives 1899-12-30.
Date fromOleDate(double value);

}  // namespace kestrane
