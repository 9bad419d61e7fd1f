/*
 * Formats report amounts so that their decimal points line up in fixed-width segments, and gives
 * data lines a plain number with two decimals.
 */
#include "reports/ReportNumbers.h"

#include <algorithm>

#include "core/text/Numbers.h"
#include "core/text/Utf8.h"

namespace kestrane::reports {

std::string f6(double amount) { return formatNumber(amount, "######.00"); }
std::string f7(double amount) { return formatNumber(amount, "#######.00"); }

// If F6 gives "12.50", the point is at index 2, so p is 3; amountAt(12.5, 8) then puts 5 blanks
// before it, which places the point in the 8th character.
int pointAt(double amount) { return static_cast<int>(f6(amount).find('.')) + 1; }

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// Never fewer than one blank, so a wide amount still stands apart from the text before it.
std::string blanksBefore(double amount, int n) { return blanks(std::max(n - pointAt(amount), 1)); }

std::string amountAt(double amount, int k) { return blanksBefore(amount, k) + f6(amount); }

std::string symbolAmountAt(const std::string& symbol, double amount, int k) {
    return blanksBefore(amount, k) + symbol + " " + f7(amount);
}

std::string padCut(const std::string& text, int width) {
    return utf8::fit(text, static_cast<std::size_t>(std::max(width, 0)));
}

std::string csvAmount(double amount) {
    // The money form has no leading zero (".50"); a data line gives it one.
    std::string text = formatNumber(amount, "#.00");
    // Skips a leading minus sign, so "-.50" becomes "-0.50" and ".50" becomes "0.50".
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    if (text[first] == '.') text.insert(first, "0");
    return text;
}

}  // namespace kestrane::reports
