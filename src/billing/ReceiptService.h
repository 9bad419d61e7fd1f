#pragma once
// Receipts, as the receipts window and the command line enter them: the account balance of a
// property, the late fee under its rule, the date check and the lines posted to the ledger.
// The amount received, the late fee and its tax are posted in whole cents.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Window.h"
#include "billing/ReceiptLayout.h"
#include "core/platform/Date.h"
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
    explicit ReceiptService(Window& window) : window_(window) {}

    // The trimmed ids of every property, sorted.
    std::vector<std::string> propertyIds(std::string_view routine);
    // Whether "Print Receipt/s" starts ticked.
    bool alwaysPrint(std::string_view routine);
    // Stores the print check box in the configuration at once.
    void storeAlwaysPrint(bool ticked, std::string_view routine);

    // The property as the window shows it, everything read afresh. Under the periodic rule
    // the fee shown stays `feeShown` when that is not zero. The balance counts the `pending`
    // lines as if they were in the ledger.
    ReceiptView view(const std::string& propertyId, const std::string& feeShown, std::string_view routine,
                     const std::vector<HistoryRecord>& pending = {});
    // "Recalculate": the fee shown for the days late and the tax rate typed. Under the periodic
    // rule with days per period that read as 0 there is no fee, and the error is logged.
    std::string recalculate(const std::string& propertyId, const std::string& daysLate,
                            const std::string& taxRatePct, std::string_view routine);

    // "Enter Receipt": stores the print check box and posts the receipt when receipts are
    // posted at once.
    ReceiptResult enter(const ReceiptEntry& entry, bool printTicked, std::string_view routine);
    // The lines a receipt posts: the date and the boxes checked, then the late-fee line when a
    // fee is shown and applies, and the receipt line. Nothing, with the person told, when the
    // receipt is refused.
    std::optional<std::vector<HistoryRecord>> ledgerLines(const ReceiptEntry& entry, std::string_view routine);
    // The lines entering the receipt would post now: none when receipts are not posted at
    // once; nothing, with the person told, when the receipt is refused. Nothing is written.
    std::optional<std::vector<HistoryRecord>> wouldPost(const ReceiptEntry& entry, std::string_view routine);
    // Posts the receipt's lines in one write at the end of History.dat. A refusal or a failure
    // is told to the person.
    ReceiptResult post(const ReceiptEntry& entry, std::string_view routine);

private:
    struct Found {
        int number = 0;  // 0 when no property has the id
        PropertyRecord record;
    };
    Found findProperty(const std::string& propertyId, std::string_view routine);
    // The late fee charged: under the periodic rule the fee for the whole periods of days late
    // (0, with the error logged, when its days per period read as 0), else the fee once.
    double lateFeeCharge(const Found& property, const std::string& daysLate, std::string_view routine);
    ReceiptResult notWritten(const std::string& why);
    // Whether the window shows a property at all: Property.dat and Tenant.dat hold records.
    bool showsAnything(bool anyTenant, std::string_view routine);
    bool anyTenant(std::string_view routine);

    Window& window_;
};

}  // namespace kestrane
