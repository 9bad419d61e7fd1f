#pragma once
// The bills of the properties, as the billing windows and the command line use them: the bill
// sheet of a property, its late fee, and posting it to the ledger. Reads run under the error
// convention of the routine given (an error is logged with the window's name and the bill goes
// on with what could be read); a posting that fails tells the person what was and was not
// written.
#include <string>
#include <string_view>
#include <vector>

#include "app/Window.h"
#include "billing/BillSheet.h"
#include "billing/BillSheetFill.h"
#include "billing/LateFee.h"
#include "core/platform/Date.h"
#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/TenantRecord.h"

namespace kestrane {

// What the late-fee box does when a bill is shown: a bill with a balance owed shows it when the
// property charges late fees and hides it otherwise; any other bill leaves it as it was.
enum class LateFeeBox { Show, Hide, Keep };

struct Bill {
    BillSheet sheet;
    LateFeeBox lateFeeBox = LateFeeBox::Keep;
    bool tenantFound = false;
};

enum class Posting {
    Posted,
    NoTenantCode,  // a property without a tenant code posts nothing and keeps its one-time items
    NotWritten,    // nothing was written: the ledger and the property are as they were
    NotCleared,    // the lines are in the ledger but the one-time items could not be taken off
};

struct PostResult {
    Posting outcome = Posting::NotWritten;
    std::vector<HistoryRecord> lines;  // what was appended to the ledger
    // Whether the bill is in the ledger.
    bool billed() const { return outcome == Posting::Posted || outcome == Posting::NotCleared; }
};

struct AlreadyBilled {
    std::vector<int> properties;  // property numbers, from 1
    std::string lastDate;         // the date of the latest of their bills, as the ledger holds it
};

class BillingService {
public:
    explicit BillingService(Window& window) : window_(window) {}

    // The number of properties, from the length of Property.dat.
    int propertyCount(std::string_view routine);
    // Property n; one that cannot be read reads as blank.
    PropertyRecord property(int n, std::string_view routine);
    // Every tenant of Tenant.dat, in file order.
    std::vector<TenantRecord> tenants(std::string_view routine);
    // Whether a tenant of Tenant.dat has property n's tenant code.
    bool hasTenant(int n, std::string_view routine);

    // The configuration, the global message, the tenants and the ledger, read once.
    BillSources readSources(std::string_view routine);
    // The bill of property n, everything read afresh.
    Bill bill(int n, const BillRequest& request, std::string_view routine);
    // The bill of property n from sources read before (for a run of bills).
    Bill bill(int n, const BillRequest& request, const BillSources& sources, std::string_view routine);

    // "Apply Charges" ticked or cleared on the bill of property n on screen: its totals again,
    // and its two messages read afresh.
    void retotal(int n, BillSheet& sheet, bool applyCharges, std::string_view routine);

    // "Recalculate": the late fee of property n, read afresh, for the days late and the tax rate
    // typed. Under the periodic rule with days per period that read as 0 there is no fee, and
    // the error is logged.
    LateFee recalculateLateFee(int n, const std::string& daysLate, const std::string& taxRatePct,
                               std::string_view routine);

    // Posts the bill of property n: its lines and its marker in one write at the end of
    // History.dat, then its one-time charges, and its message when meant for one bill, taken
    // off its record read afresh. A failure is told to the person. The marker keeps the
    // billing period.
    PostResult post(int n, const Date& billDate, const LateFee& lateFee, std::string_view routine,
                    const std::string& billingPeriod = {});

    // The properties with a tenant whose ledger holds a bill for the billing period.
    AlreadyBilled alreadyBilled(const std::string& billingPeriod, std::string_view routine);

private:
    template <class F>
    std::string failureOf(std::string_view routine, F&& step);

    Window& window_;
};

}  // namespace kestrane
