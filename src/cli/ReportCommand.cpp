/*
 * Two report commands built on ReportService. Each first pulls its bare flags out of the
 * arguments, so valuedOptions gets only options that carry values. It then opens the company,
 * writes the report's lines to `out` and hands the report text to the shared outputs step for an
 * optional PDF and CSV. Files that could not be read are listed on `err` without stopping the
 * report. The store is closed after both success and a FileError.
 */
#include "cli/ReportCommand.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "cli/CompanyRun.h"
#include "cli/Options.h"
#include "cli/PdfOutput.h"
#include "core/text/DateText.h"
#include "reports/ReportService.h"

namespace kestrane::cli {

namespace {

using reports::ReportGrouping;
using reports::ReportType;

// The flags of `args` that are among `flags`, and the rest.
std::set<std::string> takeFlags(std::vector<std::string>& args, const std::set<std::string>& flags) {
    std::set<std::string> found;
    // Each matching flag is erased from the caller's vector in place. A flag given twice is
    // removed twice but recorded once in the set.
    std::erase_if(args, [&](const std::string& a) {
        if (!flags.contains(a)) return false;
        found.insert(a);
        return true;
    });
    return found;
}

// What both reports do after their text: the printout and the data lines, when asked for.
int outputs(const std::map<std::string, std::string>& options, const reports::ReportText& text, std::ostream& err) {
    // The PDF is tried first; if it fails, 1 is returned and no CSV is written.
    if (options.contains("--pdf") &&
        !printToPdf(options.at("--pdf"), [&](print::PrintSurface& s) { reports::printReport(s, text); }, err))
        return 1;
    if (options.contains("--csv")) {
        try {
            reports::ReportService::saveCsv(options.at("--csv"), text);
        } catch (const FileError& e) {
            err << "The lines could not be saved to " << options.at("--csv") << ": " << e.forPerson() << "\n";
            return 1;
        }
    }
    return 0;
}

// Each file that could not be read is reported on its own line; an empty list prints nothing.
void tellUnread(const std::vector<reports::Unread>& unread, std::ostream& err) {
    for (const auto& u : unread) err << u.file << " could not be read: " << u.error.forPerson() << "\n";
}

}  // namespace

int runReport(const std::vector<std::string>& arguments, const Clock& clock, std::ostream& out, std::ostream& err) {
    constexpr const char* usage =
        "usage: kestrane-cli report --type income|expenses|both --by tenant|property|description [--charges]\n"
        "       [--receipts] [--totals-only] --from DATE --to DATE [--pdf FILE] [--csv FILE]\n";
    std::vector<std::string> args = arguments;
    // Taken out first, so valuedOptions receives only the options that carry values.
    const auto flags = takeFlags(args, {"--charges", "--receipts", "--totals-only"});
    const auto options = valuedOptions(args, {"--type", "--by", "--from", "--to", "--pdf", "--csv"});
    const std::map<std::string, ReportType> types = {
        {"income", ReportType::Income}, {"expenses", ReportType::Expenses}, {"both", ReportType::IncomeExpenses}};
    const std::map<std::string, ReportGrouping> groupings = {{"tenant", ReportGrouping::Tenant},
                                                             {"property", ReportGrouping::Property},
                                                             {"description", ReportGrouping::Description}};
    // A missing --type counts as income and a missing --by as property. A value outside the maps,
    // or a missing --from or --to, is a usage error.
    if (!options || !options->contains("--from") || !options->contains("--to") ||
        !types.contains(options->contains("--type") ? options->at("--type") : "income") ||
        !groupings.contains(options->contains("--by") ? options->at("--by") : "property")) {
        err << usage;
        return 2;
    }
    reports::ReportChoice choice;
    choice.type = types.at(options->contains("--type") ? options->at("--type") : "income");
    choice.by = groupings.at(options->contains("--by") ? options->at("--by") : "property");
    choice.charges = flags.contains("--charges");
    choice.receipts = flags.contains("--receipts");
    choice.totalsOnly = flags.contains("--totals-only");
    // A date that fails to parse gives status 2, and no company has been opened yet.
    if (!parseDateOption("--from", options->at("--from"), choice.from, err) ||
        !parseDateOption("--to", options->at("--to"), choice.to, err))
        return 2;
    choice.followType();

    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    // Stays 1 when the service throws a FileError; otherwise it becomes the result of outputs.
    int status = 1;
    try {
        reports::ReportService service(run.session.store, run.session.dateForm);
        // The last two arguments tell the build whether a PDF or CSV will be made from the text.
        const reports::BuiltReport report = service.build(choice, options->contains("--pdf"), options->contains("--csv"));
        tellUnread(report.unread, err);
        for (const auto& line : report.text.lines) out << line << "\n";
        // The lines have already gone to `out`, so a failed PDF or CSV still leaves them printed
        // but returns 1.
        status = outputs(*options, report.text, err);
    } catch (const FileError& e) {
        err << "The report could not be made: " << e.forPerson() << "\n";
    }
    run.session.store.closeAll();
    return status;
}

int runStatus(const std::vector<std::string>& arguments, const Clock& clock, std::ostream& out, std::ostream& err) {
    constexpr const char* usage = "usage: kestrane-cli status [--unpaid] [--pdf FILE] [--csv FILE]\n";
    std::vector<std::string> args = arguments;
    const auto flags = takeFlags(args, {"--unpaid"});
    const auto options = valuedOptions(args, {"--pdf", "--csv"});
    if (!options) {
        err << usage;
        return 2;
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    int status = 1;
    try {
        reports::ReportService service(run.session.store, run.session.dateForm);
        std::vector<reports::Unread> unread;
        // Today is passed already formatted with the pattern dd-mmmm-yyyy. Files that could not be
        // read come back through `unread`, not in the report.
        const reports::StatusReport report = service.status(
            flags.contains("--unpaid"), formatDate(run.session.today(), "dd-mmmm-yyyy"), options->contains("--pdf"),
            options->contains("--csv"), unread);
        tellUnread(unread, err);
        // Only each line's text goes to `out`; the PDF and CSV are made from report.text.
        for (const auto& line : report.lines) out << line.text << "\n";
        status = outputs(*options, report.text, err);
    } catch (const FileError& e) {
        err << "The status report could not be made: " << e.forPerson() << "\n";
    }
    run.session.store.closeAll();
    return status;
}

}  // namespace kestrane::cli
