#pragma once
// The pieces of the income report, one function per part of its layout: the column heading,
// a group's heading, the detail lines of a ledger line, the section total of a group and the
// summary. The kind of the report (its grouping and the amounts it includes) chooses each
// piece's layout.
#include <string>

#include "core/records/HistoryRecord.h"
#include "reports/ReportText.h"

namespace kestrane::reports::income {

// Tenant: both amounts, charges, receipts; property: the same three. None: a tenant report
// with neither amount included, which lists no line.
enum class Kind { None, TenantBoth, TenantCharges, TenantReceipts, PropertyBoth, PropertyCharges, PropertyReceipts };

bool byTenant(Kind kind);

// Charges, tax and receipts: of one ledger line, of a group or of the whole report.
struct Amounts {
    double charges = 0;
    double tax = 0;
    double receipts = 0;
};

// What every piece of the report is written with.
struct Layout {
    ReportWriter& out;
    Kind kind;
    bool totalsOnly;
    bool combined;  // the income part of the combined income and expenses report
    std::string symbol;
    std::string taxName;

    // A data line; in the combined report it says it belongs to the income section.
    void row(CsvRow row) const;
};

void writeColumnHeading(const Layout& layout);
void writeGroupHeading(const Layout& layout, const std::string& name);
// The detail lines of a ledger line with its amounts rounded to cents; `date` is its date in
// ISO form for the data lines.
void writeDetail(const Layout& layout, const std::string& group, const HistoryRecord& line,
                 const std::string& date, const Amounts& amounts);
// The section total of a group when it is not zero.
void writeSectionTotal(const Layout& layout, const std::string& group, const Amounts& section);
// The summary of the grand totals as the kind adds them.
void writeSummary(const Layout& layout, const Amounts& grand);

}  // namespace kestrane::reports::income
