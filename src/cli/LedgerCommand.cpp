/*
 * Four ledger commands share one pattern: each checks its options first, returning 2 on a usage
 * error, and then does its work through withLedger. withLedger opens the company, recovers the
 * ledger, runs the work and closes the files on every path. runLedger lists or prints,
 * runLedgerSort reorders, runLedgerReceipt prints one line's copy receipt and runArchive moves
 * lines to the archive.
 */
#include "cli/LedgerCommand.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

#include "app/PropertyRecords.h"
#include "cli/CompanyRun.h"
#include "cli/Options.h"
#include "cli/PdfOutput.h"
#include "ledger/LedgerList.h"
#include "ledger/LedgerPrint.h"
#include "ledger/LedgerService.h"

namespace kestrane::cli {

namespace {

void warnWhenLarge(LedgerService& ledger, Window& window) {
    // The size warning goes through the window once the ledger has more than ledger::WarningLines
    // lines, and the sort still goes ahead.
    if (ledger.count() > ledger::WarningLines) window.tell(ledger::SizeWarning);
}

template <class F>
int withLedger(const Clock& clock, std::ostream& err, F&& f) {
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    LedgerService ledger(run.session.store, run.session.dateForm);
    // status stays 1 when recover or the work throws a FileError, and closeAll runs on both paths.
    int status = 1;
    try {
        // recover runs before the work of every command.
        ledger.recover();
        status = f(run, ledger);
    } catch (const FileError& e) {
        err << "The ledger could not be read or written; it is as it was.\n" << e.forPerson() << "\n";
    }
    run.session.store.closeAll();
    return status;
}

}  // namespace

int runLedger(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    constexpr const char* usage = "usage: kestrane-cli ledger [--property ID] [--from DATE --to DATE] [--pdf FILE]\n";
    const auto options = valuedOptions(args, {"--property", "--from", "--to", "--pdf"});
    // --from and --to must come together, so either one alone is a usage error.
    if (!options || options->contains("--from") != options->contains("--to")) {
        err << usage;
        return 2;
    }
    LedgerFilter filter;
    if (options->contains("--property")) filter.property = options->at("--property");
    if (options->contains("--from")) {
        Date from, to;
        if (!parseDateOption("--from", options->at("--from"), from, err) || !parseDateOption("--to", options->at("--to"), to, err))
            return 2;
        filter.period = LedgerFilter::Period{from, to};
    }
    // withLedger returns this lambda's status: 0 after the lines and totals, or the PDF result.
    return withLedger(clock, err, [&](CompanyRun& run, LedgerService& ledger) {
        const LedgerListing listing = ledger.listing(filter);
        if (!options->contains("--pdf")) {
            for (const auto& line : listing.lines) out << line.text << "\n";
            out << listing.totals << "\n";
            return 0;
        }
        const auto& form = run.session.dateForm;
        // The report's dates are the period written in the company's date form, or none when no
        // period was given.
        const auto dates = filter.period ? std::optional(ReportDates{form.format(filter.period->from), form.format(filter.period->to)})
                                         : std::nullopt;
        const LandlordRecord landlord = run.window.readLandlord();
        return printToPdf(options->at("--pdf"), [&](print::PrintSurface& s) { printLedgerReport(s, landlord, dates, listing); },
                          err)
                   ? 0
                   : 1;
    });
}

int runLedgerSort(const std::vector<std::string>& args, const Clock& clock, std::ostream&, std::ostream& err) {
    const auto options = valuedOptions(args, {"--by"});
    const std::map<std::string, LedgerSortKey> keys = {
        {"date", LedgerSortKey::Date}, {"property", LedgerSortKey::Property}, {"tenant", LedgerSortKey::Tenant}};
    if (!options || !options->contains("--by") || !keys.contains(options->at("--by"))) {
        err << "usage: kestrane-cli ledger-sort --by date|property|tenant\n";
        return 2;
    }
    return withLedger(clock, err, [&](CompanyRun& run, LedgerService& ledger) {
        warnWhenLarge(ledger, run.window);
        ledger.sort(keys.at(options->at("--by")));
        return 0;
    });
}

int runLedgerReceipt(const std::vector<std::string>& args, const Clock& clock, std::ostream&, std::ostream& err) {
    const auto options = valuedOptions(args, {"--line", "--pdf"});
    // A missing, zero or non-numeric --line leaves line empty, which gets the usage text.
    const auto line = options && options->contains("--line") ? positiveNumber(options->at("--line")) : std::nullopt;
    if (!line || !options->contains("--pdf")) {
        err << "usage: kestrane-cli ledger-receipt --line N --pdf FILE\n";
        return 2;
    }
    return withLedger(clock, err, [&](CompanyRun& run, LedgerService& ledger) {
        const auto lines = ledger.lines();
        // Lines count from 1, so N is accepted up to the number of lines, and positiveNumber has
        // already refused 0.
        if (*line > static_cast<int>(lines.size())) {
            err << "The ledger has no line " << *line << ".\n";
            return 1;
        }
        const CopyReceipt receipt = copyReceiptOf(run.window, lines, *line);
        const LandlordRecord landlord = run.window.readLandlord();
        return printToPdf(options->at("--pdf"), [&](print::PrintSurface& s) { printCopyReceipt(s, landlord, receipt); }, err)
                   ? 0
                   : 1;
    });
}

int runArchive(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    const auto options = valuedOptions(args, {"--through"});
    const auto last = options && options->contains("--through") ? positiveNumber(options->at("--through")) : std::nullopt;
    if (!last) {
        err << "usage: kestrane-cli archive --through N\n";
        return 2;
    }
    return withLedger(clock, err, [&](CompanyRun& run, LedgerService& ledger) {
        // N is checked against the count before any property codes are read.
        if (*last > ledger.count()) {
            err << "The ledger has no line " << *last << ".\n";
            return 1;
        }
        PropertyRecords properties(run.window);
        // The codes of all properties, read through PropertyRecords under the ProcessArchive
        // operation name, are passed to archive.
        const auto ids = properties.codes(properties.count("ProcessArchive"), "ProcessArchive");
        ArchiveResult result;
        try {
            result = ledger.archive(*last, ids);
        } catch (const FileError& e) {
            run.session.log.error(run.window.operation("ProcessArchive"), e);
            err << ledger::NotArchived << "\n" << e.forPerson() << "\n";
            return 1;
        }
        out << "Lines archived: " << result.archived << ". Balances brought forward: " << result.broughtForward << ".\n";
        // A partial archive still returns 0: the counts are printed, and err says the archive is
        // left to finish.
        if (!result.archiveDone) err << ledger::ArchiveLeftToFinish << "\n";
        return 0;
    });
}

}  // namespace kestrane::cli
