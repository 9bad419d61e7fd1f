/*
 * Enters one receipt from the command line by driving the receipts window's steps in order. It
 * parses the options and checks the property against the service's list. Then it builds a
 * ReceiptEntry, fills its fee as the window would, enters it and, when asked, prints the receipt
 * to a PDF. Service calls run inside window.step under the window's routine name. The work runs in
 * a lambda, so the store is closed on every path that returns a status.
 */
#include "cli/ReceiptCommand.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "billing/ReceiptEntering.h"
#include "cli/CompanyRun.h"
#include "cli/PdfOutput.h"

namespace kestrane::cli {

namespace {
constexpr const char* kUsage =
    "usage: kestrane-cli receipt --property ID --amount X [--date DATE] [--ref TEXT] [--paid-to TEXT] "
    "[--days-late N] [--tax PCT] [--print --pdf FILE]\n";
constexpr const char* kRoutine = "cmdProcess_Click";

// The receipts service of the command's window.
struct Receipts {
    Window& window;
    // Initialised from `window`, which is declared above it and so is already bound when this
    // runs.
    ReceiptService service = receiptServiceOf(window);

    ReceiptView view(const std::string& id, const std::string& feeShown, std::string_view routine) {
        return receiptView(window, service, id, feeShown, routine);
    }
};
}  // namespace

int runReceipt(const std::vector<std::string>& args, const Clock& clock, std::ostream&, std::ostream& err) {
    std::map<std::string, std::string> values;
    bool print = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        static const std::vector<std::string> valued = {"--property", "--amount",    "--date", "--ref",
                                                        "--paid-to",  "--days-late", "--tax",  "--pdf"};
        // A valued option needs a following argument; one given last falls to the usage branch. A
        // repeated option keeps its last value.
        if (std::find(valued.begin(), valued.end(), a) != valued.end() && i + 1 < args.size()) {
            values[a] = args[++i];
        } else if (a == "--print") {
            print = true;
        } else {
            err << kUsage;
            return 2;
        }
    }
    // --print and --pdf must be given together, so either one alone is a usage error (status 2).
    if (!values.contains("--property") || !values.contains("--amount") || print != values.contains("--pdf")) {
        err << kUsage;
        return 2;
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    Window window(run.app, "ReceiptsFrm");
    Receipts receipts{window};
    window.logEntry(kRoutine);
    const int done = [&] {
        std::vector<std::string> ids;
        window.step(kRoutine, [&] { ids = receipts.service.propertyIds(); });
        if (ids.empty()) {
            window.tell(receipt::NoProperties);
            return 1;
        }
        const std::string id = values["--property"];
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            err << "There is no property " << id << ".\n";
            return 1;
        }
        // operator[] on a missing key inserts an empty string, so options left out reach the entry
        // as "".
        ReceiptEntry entry{.propertyId = id,
                           .date = run.session.today(),
                           .amount = values["--amount"],
                           .reference = values["--ref"],
                           .daysLate = values["--days-late"],
                           .taxRatePct = values["--tax"],
                           .feeShown = "0"};
        if (values.contains("--date")) {
            Date date;
            // The ISO form, such as 2010-03-01, is tried first; otherwise the company's date form
            // parses the text, and its result replaces today's date.
            entry.date = Date::parseIso(values["--date"], date) ? std::optional(date)
                                                                : run.session.dateForm.parse(values["--date"]);
        }
        const ReceiptView view = receipts.view(id, "0", kRoutine);
        // With a late-fee box and a periodic rule, the fee is recalculated from --days-late and
        // --tax. With the box alone, the view's fee is taken. Without the box, feeShown stays "0".
        if (view.lateFeeBox && view.periodicRule)
            window.step("RecalcCmd_Click",
                        [&] { entry.feeShown = receipts.service.recalculate(id, entry.daysLate, entry.taxRatePct); });
        else if (view.lateFeeBox)
            entry.feeShown = view.feeShown;
        // The print check box stays as the window opens it.
        bool alwaysPrint = false;
        window.step(kRoutine, [&] { alwaysPrint = receipts.service.alwaysPrint(); });
        const auto result = enterReceipt(window, receipts.service, entry, alwaysPrint, kRoutine);
        const bool entered = result.entered();
        // Printing happens only after a successful entry; the form's view is built afresh after
        // enterReceipt has run.
        if (print && entered) {
            const LandlordRecord landlord = window.readLandlord();
            const ReceiptForm form = receiptForm(landlord, run.session.dateForm.format(*entry.date),
                                                 receipts.view(id, "0", kRoutine), entry.amount, entry.reference,
                                                 values["--paid-to"]);
            const auto receipt = [&](print::PrintSurface& s) { ReceiptPrinter::printAlone(s, form); };
            // A failed PDF gives status 1 even though the receipt has already been entered.
            if (!printToPdf(values["--pdf"], receipt, err, "The receipt could not be printed to")) return 1;
        }
        return entered ? 0 : 1;
    }();
    run.session.store.closeAll();
    return done;
}

}  // namespace kestrane::cli
