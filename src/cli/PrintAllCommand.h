#pragma once
#include <iosfwd>
#include <string>

#include "cli/BillCommand.h"

namespace kestrane::cli {

// `bill --mode print-all --pdf FILE`: every bill with a tenant printed into one PDF, in
// property order, and posted too with `post`, as the billing run's "Print ALL Bills" does;
// `again` bills properties billed for the period already once more. Returns the exit status.
int printAllToPdf(CliBilling& run, const std::string& pdf, bool post, const std::string& period, const Date& billDate,
                  bool again = false);

}  // namespace kestrane::cli
