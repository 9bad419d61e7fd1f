// The windows of the reports subsystem.
#include "app/WindowTypes.h"
#include "reports/OverviewFrm.h"
#include "reports/ReportIncomefrm.h"
#include "reports/ViewStatusfrm.h"

namespace kestrane {

void addReportWindows(WindowTypes& types) {
    types.add<OverviewFrm>("OverviewFrm");
    types.add<ReportIncomefrm>("ReportIncomefrm");
    types.add<ViewStatusfrm>("ViewStatusfrm");
}

}  // namespace kestrane
