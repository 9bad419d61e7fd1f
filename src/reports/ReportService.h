#pragma once
// The reports' files: the sources read once for a report, the report choice kept in
// Rprtdata.lst, and DescTotals.lst, the working file of the expenses by description. Errors
// are thrown as FileError, but for the sources, which a report builds without (see unread).
#include <filesystem>
#include <vector>

#include "core/files/DataStore.h"
#include "core/platform/ShortDateForm.h"
#include "reports/ReportBuild.h"
#include "reports/ReportChoice.h"
#include "reports/ReportSources.h"
#include "reports/StatusReport.h"

namespace kestrane::reports {

class ReportService {
public:
    ReportService(DataStore& store, const ShortDateForm& form) : store_(store), form_(form) {}

    // The files a report of `type` is built from; what cannot be read is named in `unread`.
    ReportSources read(ReportType type);
    // The choice kept in Rprtdata.lst, over `defaults` for what it does not hold.
    ReportChoice savedChoice(const ReportChoice& defaults);
    // Rewrites the report's lines of Rprtdata.lst for `choice`.
    void saveChoice(const ReportChoice& choice);
    // Reads the sources and builds the report, with its paper steps when `paper` and its data
    // lines when `data`; DescTotals.lst is written when the report makes one, unless the report
    // is only looked at (`workFile` false: a preview writes nothing).
    BuiltReport build(const ReportChoice& choice, bool paper, bool data, bool workFile = true);
    // Writes a report's data lines as comma-separated values to `file`, a file the person chose
    // (written beside it and renamed over it).
    static void saveCsv(const std::filesystem::path& file, const ReportText& text);

    // The status report over the files read afresh; what cannot be read is named in `unread`.
    StatusReport status(bool unpaidOnly, const std::string& today, bool paper, bool data, std::vector<Unread>& unread);
    enum class LateFee { Applied, NoFreeSlot, TenantChanged };
    // Puts a late fee into the first free one-time charge of property `property` (from 1),
    // read afresh: refused when its tenant is no longer `tenantCode` (trimmed) or when its
    // one-time charges are all taken.
    LateFee applyLateFee(int property, const std::string& tenantCode, double amount, double taxPercent);

private:
    DataStore& store_;
    ShortDateForm form_;
};

}  // namespace kestrane::reports
