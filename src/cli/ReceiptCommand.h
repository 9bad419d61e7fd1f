#pragma once
// kestrane-cli receipt: one receipt entered as the receipts window enters it.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `receipt --property ID --amount X [--date DATE] [--ref TEXT] [--paid-to TEXT] [--days-late N]
// [--tax PCT] [--print --pdf FILE]`. Returns the exit status.
int runReceipt(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
