#pragma once
// kestrane-cli ledger, ledger-sort, ledger-receipt and archive: the ledger screen's list, report,
// sort, copy receipt and archive without the window.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Clock.h"

namespace kestrane::cli {

// `ledger [--property ID] [--from DATE --to DATE] [--pdf FILE]`: the list lines and the totals
// line, or the ledger report printed to FILE.
int runLedger(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);
// `ledger-sort --by date|property|tenant`.
int runLedgerSort(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);
// `ledger-receipt --line N --pdf FILE`: the copy receipt of ledger line N.
int runLedgerReceipt(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);
// `archive --through N`: lines 1 to N sent to the archive.
int runArchive(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace kestrane::cli
