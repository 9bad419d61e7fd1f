#pragma once
// What the reports are built from, each file read once: the landlord's heading, money symbol
// and tax name, the properties and tenants, the ledger and the expenses. A report groups these
// in memory; it never reads a file once per group.
#include <map>
#include <string>
#include <vector>

#include "core/platform/Date.h"
#include "core/platform/FileError.h"
#include "core/platform/ShortDateForm.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/HistoryRecord.h"
#include "core/records/LandlordRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/TenantRecord.h"

namespace kestrane::reports {

// A file a report was built without, and why.
struct Unread {
    std::string file;
    FileError error;
};

struct ReportSources {
    ShortDateForm form;
    LandlordRecord landlord;
    std::vector<PropertyRecord> properties;
    std::vector<TenantRecord> tenants;
    std::vector<HistoryRecord> ledger;
    std::vector<ExpenseRecord> expenses;
    // What could not be read: the report goes on without it.
    std::vector<Unread> unread;

    // The trimmed money symbol and tax name of the landlord record.
    std::string symbol() const;
    std::string taxName() const;
};

// A date of a stored date text, or none when it cannot be read.
std::optional<Date> storedDate(const std::string& text, const ShortDateForm& form);
// Whether a stored date text lies between `from` and `to`, both included; a date that cannot be
// read lies outside every range.
bool inRange(const std::string& text, const Date& from, const Date& to, const ShortDateForm& form);

// The trimmed name of each tenant code (trimmed), from the first tenant of Tenant.dat with it.
std::map<std::string, std::string> tenantNames(const std::vector<TenantRecord>& tenants);
// The trimmed name of each property id (trimmed), from the first property of Property.dat
// with it.
std::map<std::string, std::string> propertyNames(const std::vector<PropertyRecord>& properties);

}  // namespace kestrane::reports
