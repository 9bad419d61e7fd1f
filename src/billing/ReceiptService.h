#pragma once
// Receipts, as the receipts window and the command line enter them: the account balance of a
// property, the late fee under its rule, the date check and the lines posted to the ledger.
// The amount received, the late fee and its tax are posted in whole cents. Errors are thrown as
// FileError; telling the person is left to the window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/ReceiptLayout.h"
#include "core/files/DataStore.h"
#include "core/platform/Clock.h"
#include "core/platform/Date.h"
#include "core/platform/FileError.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/LandlordRecord.h"
#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/TenantRecord.h"
#include "store/SettingsService.h"

namespace kestrane {

namespace receipt {
inline const std::string DaysLateLabel = "Days Late ?";
inline const std::string PastDueLabel = "Payment Past Due Date";
inline const std::string NothingToPost = "Nothing to Post";
inline const std::string NoProperties = "No Properties on file";
inline const std::string NotPosted = "The receipt was not posted; the ledger is as it was.";
inline constexpr const char* BalanceMask = "#####.00";
inline constexpr const char* FeeMask = "###.00";
}  // namespace receipt

// What the receipts window shows of a property.
struct ReceiptView {
    bool shown = false;       // false when Property.dat or Tenant.dat is empty: nothing is shown
    std::string balance;      // the account balance, "#####.00"; also the amount proposed
    std::string tenantName;
    std::string address1;
    std::string address2;
    bool lateFeeBox = false;  // a balance is owed and the property charges late fees
    bool periodicRule = false;  // the days-late box is shown (else the due-day rule)
    std::string daysLateLabel;  // blank under the due-day rule before the due day
    bool taxBox = false;
    std::string feeShown = "0";
};

// What "Enter Receipt" takes from the window.
struct ReceiptEntry {
    std::string propertyId{};
    std::optional<Date> date{};  // none when the date text could not be read
    std::string amount{};        // as typed
    std::string reference{};     // as typed
    std::string daysLate{};      // as typed
    std::string taxRatePct{};    // as typed
    std::string feeShown{};      // the late fee the window shows
};

enum class ReceiptOutcome {
    Posted,
    NotPosting,  // receipts are not posted at once: nothing was written
    Refused,     // the date or the account was refused with its message
    NotWritten,  // the ledger could not be written; it is as it was
};

struct ReceiptResult {
    ReceiptOutcome outcome = ReceiptOutcome::NotWritten;
    std::vector<HistoryRecord> lines;  // what was appended to the ledger

    // Whether the receipt stands as entered: posted, or kept out of the ledger because receipts
    // are not posted at once. Only such a receipt is printed.
    bool entered() const { return outcome == ReceiptOutcome::Posted || outcome == ReceiptOutcome::NotPosting; }
};

// Why a receipt is refused: the message, and whether it refuses a box the person typed into.
struct ReceiptRefusal {
    std::string message;
    bool box = false;
};

// The lines a receipt posts, or why it is refused.
struct ReceiptLines {
    std::vector<HistoryRecord> lines;
    std::optional<ReceiptRefusal> refusal;  // set: nothing is posted
    // The error met working out the late fee (its days per period read as 0): the receipt is
    // posted without a late-fee line, and the error belongs in the event log.
    std::optional<FileError> lateFeeError;
};

// The message that refuses a receipt date; nothing when the date is accepted. An unreadable
// date gives its error number, a date read but out of range 0.
std::optional<std::string> receiptDateError(const std::optional<Date>& date);

// The due day of a due-day rule ("15th." gives 15, "1st." gives 1).
int lateFeeDueDay(const PropertyRecord& property);

// The receipt as it is printed: the landlord's heading, the tenant, the amount and the reference
// as typed, and the account balance after the receipt.
ReceiptForm receiptForm(const LandlordRecord& landlord, const std::string& dateText, const ReceiptView& after,
                        const std::string& amount, const std::string& reference, const std::string& paidTo);

class ReceiptService {
public:
    ReceiptService(DataStore& store, const ShortDateForm& form, const Clock& clock)
        : store_(store), form_(form), clock_(clock) {}

    // The trimmed ids of every property, sorted.
    std::vector<std::string> propertyIds();
    // Whether "Print Receipt/s" starts ticked.
    bool alwaysPrint();
    // Stores the print check box in the configuration.
    void storeAlwaysPrint(bool ticked);
    // Whether receipts are posted to the ledger as they are entered.
    bool postsAtOnce();

    // The property as the window shows it, everything read afresh. Under the periodic rule
    // the fee shown stays `feeShown` when that is not zero. The balance counts the `pending`
    // lines as if they were in the ledger.
    ReceiptView view(const std::string& propertyId, const std::string& feeShown,
                     const std::vector<HistoryRecord>& pending = {});
    // "Recalculate": the fee shown for the days late and the tax rate typed. Under the periodic
    // rule with days per period that read as 0 there is no fee: FileError.
    std::string recalculate(const std::string& propertyId, const std::string& daysLate, const std::string& taxRatePct);

    // The lines a receipt posts: the date and the boxes checked, then the late-fee line when a
    // fee is shown and applies, and the receipt line. Nothing is written.
    ReceiptLines ledgerLines(const ReceiptEntry& entry);
    // Appends the receipt's lines to History.dat in one write.
    void post(const std::vector<HistoryRecord>& lines);

private:
    struct Found {
        int number = 0;  // 0 when no property has the id
        PropertyRecord record;
    };
    Found findProperty(const std::string& propertyId);
    // Whether the window shows a property at all: Property.dat and Tenant.dat hold records.
    bool showsAnything(bool anyTenant);

    DataStore& store_;
    ShortDateForm form_;
    const Clock& clock_;
};

}  // namespace kestrane
