#pragma once
// The amounts of the reports' lines. F6 and F7 are an amount formatted "######.00" and
// "#######.00"; p is the place, from 1, of the decimal point in F6. An amount segment is
// aligned on its decimal point: "x:K" puts the point of F6(x) in the K-th character of the
// segment, "Sym x:K" puts the money symbol and a blank before F7(x) with K counted as for x:K.
// An amount too wide for its segment is shown whole a blank after what stands before it, so
// that money is never cut and two values never run together.
#include <string>

namespace kestrane::reports {

std::string f6(double amount);
std::string f7(double amount);
// The place of the decimal point in F6(amount), from 1.
int pointAt(double amount);
// N blanks; none when N is not positive.
std::string blanks(int n);
// (K − p) blanks, at least one, then F6(amount).
std::string amountAt(double amount, int k);
// (K − p) blanks, at least one, then the symbol, a blank and F7(amount).
std::string symbolAmountAt(const std::string& symbol, double amount, int k);
// (N − p) blanks, at least one, for a layout that places the text after them itself.
std::string blanksBefore(double amount, int n);
// A text padded with blanks or cut to `width` characters.
std::string padCut(const std::string& text, int width);
// An amount of a report's data line: a plain number with two decimals ("-12.50").
std::string csvAmount(double amount);

}  // namespace kestrane::reports
