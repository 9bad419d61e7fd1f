#include "cli/BillCommand.h"

#include <ostream>

#include "cli/PrintAllCommand.h"

#include "billing/BillingPeriod.h"
#include "billing/BillingRun.h"
#include "store/SettingsService.h"

namespace kestrane::cli {

namespace {
constexpr const char* kUsage =
    "usage: kestrane-cli bill --mode update|print-all [--pdf FILE] [--post|--no-post] [--period TEXT] [--bill-date DATE] "
    "[--again]\n";

// A run that would post bills for a period some properties were billed for already is refused
// unless --again says to bill them again; then the run's question is answered Yes.
bool refusedAsBilled(CliBilling& run, const std::string& period, bool again, std::ostream& err) {
    const AlreadyBilled billed = BillingService(run.window).alreadyBilled(period, "UpdateLedger");
    if (billed.properties.empty() || again) return false;
    err << alreadyBilledText(billed, period) << " Nothing was billed; give --again to bill them again.\n";
    return true;
}
}  // namespace

CliBilling::CliBilling(const Clock& clock, std::ostream& err)
    : session(std::filesystem::current_path(), clock), ui(err), app(session, ui), window(app, "BillsPostfrm") {
    SettingsService settings(session.store);
    if (!settings.exists()) {
        err << "This folder is not set up: " << SettingsService::Name << " is missing. Run kestrane-cli init first.\n";
        return;
    }
    session.store.setDataFolder(settings.defaultCompany().value_or(SettingsService::FirstCompany));
    ready = true;
}

bool parseDateOption(const std::string& option, const std::string& text, Date& date, std::ostream& err) {
    if (Date::parseIso(text, date)) return true;
    err << option << " needs a date such as 2010-03-01\n";
    return false;
}

int runBill(const std::vector<std::string>& args, const Clock& clock, std::ostream&, std::ostream& err) {
    std::string mode;
    std::string billDate;
    std::string pdf;
    std::string period;
    bool post = false;
    bool again = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if ((a == "--mode" || a == "--period" || a == "--bill-date" || a == "--pdf") && hasValue) {
            if (a == "--mode") mode = args[i + 1];
            if (a == "--bill-date") billDate = args[i + 1];
            if (a == "--pdf") pdf = args[i + 1];
            if (a == "--period") period = args[i + 1];
            ++i;
        } else if (a == "--post" || a == "--no-post") {
            post = a == "--post";
        } else if (a == "--again") {
            again = true;
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (mode != "update" && !(mode == "print-all" && !pdf.empty())) {
        err << kUsage;
        return 2;
    }
    Date date = clock.today();
    if (!billDate.empty() && !parseDateOption("--bill-date", billDate, date, err)) return 2;
    CliBilling run(clock, err);
    if (!run.ready) return 1;
    // Without --period, the period the selection window proposes.
    if (period.empty()) {
        LandlordRecord landlord;
        run.window.step("cmdProceed_Click", [&] { landlord = run.window.readLandlord(); });
        period = proposedBillingPeriod(trimmed(landlord.ChargedBy), clock.today());
    }
    if ((mode == "update" || post) && refusedAsBilled(run, period, again, err)) {
        run.session.store.closeAll();
        return 1;
    }
    if (mode == "print-all") return printAllToPdf(run, pdf, post, period, date, again);
    run.window.logEntry("UpdateLedger");
    if (again) run.ui.answer({forms::MsgAnswer::Yes});
    const bool done = updateLedgerWithoutPrinting(run.window, date, period);
    run.session.store.closeAll();
    return done ? 0 : 1;
}

}  // namespace kestrane::cli
