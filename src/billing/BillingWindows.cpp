// The windows of the billing subsystem.
#include "app/WindowTypes.h"
#include "billing/BillsPostfrm.h"
#include "billing/BillsSelectHowToFrm.h"
#include "billing/ProcessingBillsfrm.h"
#include "billing/ReceiptsFrm.h"
#include "billing/UpdatingLedgerInfoFrm.h"

namespace kestrane {

// Registers the five billing windows with `types`, each under its class name as a string;
// BillsPostfrm and BillsSelectHowToFrm pass that same name to Window in their constructors.
void addBillingWindows(WindowTypes& types) {
    types.add<BillsSelectHowToFrm>("BillsSelectHowToFrm");
    types.add<UpdatingLedgerInfoFrm>("UpdatingLedgerInfoFrm");
    types.add<ProcessingBillsfrm>("ProcessingBillsfrm");
    types.add<BillsPostfrm>("BillsPostfrm");
    types.add<ReceiptsFrm>("ReceiptsFrm");
}

}  // namespace kestrane
