#pragma once
// A whole report of the report screen: the printed heading, the income or the expenses report,
// or both with their summary.
#include <string>
#include <vector>

#include "reports/ReportChoice.h"
#include "reports/ReportSources.h"
#include "reports/ReportText.h"

namespace kestrane::reports {

struct BuiltReport {
    ReportText text;
    std::string dates;  // the start date + "  To  " + the end date
    bool writesDescTotals = false;
    std::vector<std::string> descTotals;  // the lines of DescTotals.lst, when written
    std::vector<Unread> unread;           // the files the report was built without, and why
};

// The report of `choice` from `sources`; its paper steps only when `paper`, its data lines
// only when `data`.
BuiltReport buildReport(const ReportChoice& choice, const ReportSources& sources, bool paper, bool data = true);

}  // namespace kestrane::reports
