#pragma once
// kestrane-cli expenses and expense-add: the expenses window's list and printed list, and one
// expense entered as its Save enters it.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `expenses [--view property|code|date] [--property ID] [--code TEXT] [--from DATE --to DATE]
// [--pdf FILE]`.
int printExpenses(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);
// `expense-add --property ID --date DATE --description TEXT --supplier TEXT --cost X`.
int addExpense(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
