// The windows of the ledger subsystem.
#include "app/WindowTypes.h"
#include "ledger/PropertyHistoryFrm.h"
#include "ledger/SortLedgerFrm.h"

namespace kestrane {

void addLedgerWindows(WindowTypes& types) {
    types.add<PropertyHistoryFrm>("PropertyHistoryFrm");
    types.add<SortLedgerFrm>("SortLedgerFrm");
}

}  // namespace kestrane
