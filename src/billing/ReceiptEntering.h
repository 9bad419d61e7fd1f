#pragma once
// Entering a receipt as a window does it: each step runs under the window's error convention
// (an error is logged with its routine and the entry goes on), and the person is told what
// refuses the receipt or keeps it out of the ledger. The receipts window and the command line
// enter receipts this way.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Window.h"
#include "billing/ReceiptService.h"

namespace kestrane {

// The service of the window's data folder.
ReceiptService receiptServiceOf(Window& window);

// The property as the window shows it (see ReceiptService::view); nothing is shown when it
// cannot be read.
ReceiptView receiptView(Window& window, ReceiptService& receipts, const std::string& propertyId,
                        const std::string& feeShown, std::string_view routine,
                        const std::vector<HistoryRecord>& pending = {});

// The lines the receipt would post; nothing, with the person told, when it is refused.
std::optional<std::vector<HistoryRecord>> receiptLines(Window& window, ReceiptService& receipts,
                                                       const ReceiptEntry& entry, std::string_view routine);
// The lines entering the receipt would post now: none when receipts are not posted at once;
// nothing, with the person told, when the receipt is refused. Nothing is written.
std::optional<std::vector<HistoryRecord>> receiptWouldPost(Window& window, ReceiptService& receipts,
                                                           const ReceiptEntry& entry, std::string_view routine);
// Posts the receipt's lines in one write at the end of History.dat. A refusal or a failure is
// told to the person.
ReceiptResult postReceipt(Window& window, ReceiptService& receipts, const ReceiptEntry& entry,
                          std::string_view routine);
// "Enter Receipt": stores the print check box and posts the receipt when receipts are posted at
// once.
ReceiptResult enterReceipt(Window& window, ReceiptService& receipts, const ReceiptEntry& entry, bool printTicked,
                           std::string_view routine);

}  // namespace kestrane
