#include "cli/BillCommand.h"

#include <memory>
#include <ostream>

#include "billing/BillingPeriod.h"
#include "billing/BillingRun.h"
#include "cli/PdfOutput.h"

namespace kestrane::cli {

namespace {
constexpr const char* kUsage =
    "usage: kestrane-cli bill --mode update|print-all [--pdf FILE] [--post|--no-post] [--period TEXT] [--bill-date DATE] "
    "[--again]\n";

// The run's questions answered by the command line: properties billed already are billed again
// with --again, the other questions take their default answer, and each is noted on stderr.
class CliRunQuestions : public WindowRunQuestions {
public:
    CliRunQuestions(CompanyRun& run, bool again, std::ostream& err) : WindowRunQuestions(run.window), again_(again), err_(err) {}
    bool billAgain(const std::string& alreadyBilled) override {
        err_ << alreadyBilled << " Bill them again?\n";
        return again_;
    }
    // The bills print into the PDF of the run's printers, opened at the first bill.
    print::PrintSurface* billSurface() override {
        if (!headingNoted_) {
            const LandlordRecord landlord = readLandlord();
            if (!headingPlaceChosen(landlord))
                err_ << "No heading position is chosen in the configuration (Print Heading on Left, in Middle or on "
                        "Right), so the bills will be printed without your name and address. Print them anyway?\n";
            headingNoted_ = true;
        }
        if (!surface_ && printers_) surface_ = printers_->open(print::PrintTarget{"", 1, pdf_});
        if (!surface_) err_ << "The file " << pdf_ << " could not be opened for printing. Nothing was printed.\n";
        return surface_.get();
    }
    // The printers of a run, and the file its bills go to; none once the run is over, when the
    // file is complete.
    void printTo(print::PrinterPort* printers, const std::string& pdf) {
        printers_ = printers;
        pdf_ = pdf;
        if (!printers) surface_.reset();
    }

private:
    LandlordRecord readLandlord() {
        LandlordRecord landlord;
        window_.step("PrintAll", [&] { landlord = window_.readLandlord(); });
        return landlord;
    }
    bool again_;
    std::ostream& err_;
    bool headingNoted_ = false;
    print::PrinterPort* printers_ = nullptr;
    std::string pdf_;
    std::shared_ptr<print::PrintSurface> surface_;
};

// A run that would post bills for a period some properties were billed for already is refused
// unless --again says to bill them again.
bool refusedAsBilled(CompanyRun& run, const std::string& period, bool again, std::ostream& err) {
    const AlreadyBilled billed = BillReads(run.window).alreadyBilled(period, "UpdateLedger");
    if (billed.properties.empty() || again) return false;
    err << alreadyBilledText(billed, period) << " Nothing was billed; give --again to bill them again.\n";
    return true;
}

// Every bill with a tenant printed into `pdf`, and posted too with `post`.
bool printAll(CompanyRun& run, CliRunQuestions& questions, const std::string& pdf, bool post, const std::string& period,
              const Date& billDate) {
    const int count = BillReads(run.window).propertyCount("cmdProceed_Click");
    if (count == 0) {
        run.window.tell("No Properties on File!");
        return false;
    }
    run.window.tell("Update Ledger when Printed? ", forms::MsgButtons::YesNoCancel);
    bool done = false;
    withPdfPrinters([&](print::PrinterPort& printers) {
        questions.printTo(&printers, pdf);
        done = BillingRun(run.session, run.window.name(), questions).printAll(count, billDate, period, post);
        questions.printTo(nullptr, pdf);
    });
    if (done) run.window.tell(post ? "Bills have been sent to Printer and Ledger Updated" : "Bills have been sent to Printer");
    return done;
}
}  // namespace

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
    CompanyRun run(clock, err);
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
    CliRunQuestions questions(run, again, err);
    bool done = false;
    if (mode == "print-all") {
        done = printAll(run, questions, pdf, post, period, date);
    } else {
        run.window.logEntry("UpdateLedger");
        done = updateLedgerWithoutPrinting(run.window, questions, date, period);
    }
    run.session.store.closeAll();
    return done ? 0 : 1;
}

}  // namespace kestrane::cli
