#pragma once
// The bills of the properties, as the billing windows, the billing run and the command line use
// them: the records a bill is made from, the bill sheet of a property, the properties billed for
// a period already, and posting a bill to the ledger. Reads throw FileError.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "billing/BillSheet.h"
#include "billing/BillSheetFill.h"
#include "billing/LateFee.h"
#include "core/files/DataStore.h"
#include "core/log/EventLog.h"
#include "core/platform/Date.h"
#include "core/platform/ShortDateForm.h"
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
    std::string property;              // "property A1", or "property number 3" without an id
    std::string why;                   // what went wrong, for NotWritten and NotCleared
    // Whether the bill is in the ledger.
    bool billed() const { return outcome == Posting::Posted || outcome == Posting::NotCleared; }
};

// What the person is told of a posting that was not done whole; blank when it was.
std::string notPostedText(const PostResult& result);

// "property A1", or "property number 3" for a property without an id.
std::string propertyNamed(const PropertyRecord& p, int n);

struct AlreadyBilled {
    std::vector<int> properties;  // property numbers, from 1
    std::string lastDate;         // the date of the latest of their bills, as the ledger holds it
};

// "N properties were already billed for <period> (last on <date>).", for properties found by
// alreadyBilled.
std::string alreadyBilledText(const AlreadyBilled& billed, const std::string& billingPeriod);

class BillingService {
public:
    BillingService(DataStore& store, const ShortDateForm& form) : store_(store), form_(form) {}

    // The number of properties, from the length of Property.dat.
    int propertyCount();
    PropertyRecord property(int n);
    // Every tenant of Tenant.dat, in file order.
    std::vector<TenantRecord> tenants();
    LandlordRecord landlord();
    std::string globalMessage();
    BillLedger ledger();
    // The dates of the ledger's bills for a billing period, by trimmed property id.
    std::map<std::string, std::string> billsOfPeriod(const std::string& billingPeriod);

    // The bill of property p from the sources read for it.
    Bill bill(const PropertyRecord& p, const BillRequest& request, const BillSources& sources) const;
    // The properties of `properties` (from 1) with a tenant of `tenants` and a bill in `bills`.
    AlreadyBilled alreadyBilled(const std::map<std::string, std::string>& bills, const std::vector<PropertyRecord>& properties,
                                const std::vector<TenantRecord>& tenants) const;

    // Posts the bill of property n: its lines and its marker in one write at the end of
    // History.dat, then its one-time charges, and its message when meant for one bill, taken
    // off its record read afresh. The marker keeps the billing period. A posting left half-done
    // by an earlier run is finished first. The errors met are logged under `operation` and the
    // result says what was and was not written.
    PostResult post(int n, const Date& billDate, const Date& today, const LateFee& lateFee,
                    const std::string& billingPeriod, EventLog& log, std::string_view operation);

private:
    DataStore& store_;
    ShortDateForm form_;
};

}  // namespace kestrane
