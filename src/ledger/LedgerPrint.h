#pragma once
// The ledger's printed documents: the ledger report (the listed lines under the company's
// heading) and a copy of a receipt.
#include <optional>
#include <string>
#include <vector>

#include "core/records/LandlordRecord.h"
#include "ledger/LedgerList.h"
#include "print/PrintSurface.h"

namespace kestrane {

// The period a report lists, as date texts.
struct ReportDates {
    std::string from;
    std::string to;
};

// The heading, the report's dates (or, without a period, that every line is listed), the column
// headings, every listed line as the list shows it, a line of dots and the totals line; then
// the end of the document. Each further page starts with the column headings.
void printLedgerReport(print::PrintSurface& s, const LandlordRecord& landlord, const std::optional<ReportDates>& dates,
                       const LedgerListing& listing);

// What a copy receipt prints of the chosen line, its tenant and its property. Texts of records
// are given as stored (fixed-width).
struct CopyReceipt {
    std::string date;  // the line's date in the short date form
    std::string tenantName;
    std::string tenantAddress1;
    std::string propertyName;
    std::string propertyAddress1;
    double amountDue = 0;
    double received = 0;  // in whole cents
};

class Window;
// The copy receipt of ledger line `record` of `lines`: its tenant and property found by their
// codes, the amount due over the property's lines before it.
CopyReceipt copyReceiptOf(Window& window, const std::vector<HistoryRecord>& lines, int record);

// The heading with the title "Receipt", then the body; then the end of the document.
void printCopyReceipt(print::PrintSurface& s, const LandlordRecord& landlord, const CopyReceipt& receipt);

}  // namespace kestrane
