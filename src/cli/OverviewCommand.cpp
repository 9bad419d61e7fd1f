/*
 * Writes the month's overview figures as text or as JSON. runOverview reads its two optional
 * flags, opens the company and reads the income and expense sources through ReportService. It
 * names each file that could not be read on err and goes on, then computes the figures for the
 * chosen month and writes them. Amounts stay in cents until they are written out.
 */
#include "cli/OverviewCommand.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/CompanyRun.h"
#include "core/text/DateText.h"
#include "reports/OverviewFigures.h"
#include "reports/ReportService.h"

namespace kestrane::cli {

namespace {

using reports::MonthAmounts;
using reports::OverviewFigures;

// Turns cents into a decimal amount for JSON, so 123456 becomes 1234.56.
double amount(long long cents) { return static_cast<double>(cents) / 100; }

nlohmann::ordered_json figuresJson(const OverviewFigures& f) {
    // ordered_json keeps insertion order, so month comes first and the months array comes last.
    nlohmann::ordered_json j;
    j["month"] = f.month.month.iso();
    j["billed"] = amount(f.month.billed);
    j["received"] = amount(f.month.received);
    j["expenses"] = amount(f.month.expenses);
    j["outstanding"] = amount(f.outstanding);
    j["vacant"] = f.vacant;
    j["months"] = nlohmann::ordered_json::array();
    for (const MonthAmounts& m : f.months)
        j["months"].push_back({{"month", m.month.iso()},
                               {"billed", amount(m.billed)},
                               {"received", amount(m.received)},
                               {"expenses", amount(m.expenses)}});
    return j;
}

void writeText(const OverviewFigures& f, std::ostream& out) {
    const auto money = [&](long long cents) { return reports::overviewAmount(f.symbol, cents); };
    const auto row = [&](const std::string& label, const std::string& value) {
        // Each row is a label left-aligned in 22 columns and a value right-aligned in 16.
        out << std::left << std::setw(22) << label << std::right << std::setw(16) << value << "\n";
    };
    out << "Overview of " << f.month.month.name() << "\n";
    // The tax is named only when the figures carry a tax name, giving for example "Billed (with
    // VAT)".
    row("Billed" + (f.taxName.empty() ? std::string() : " (with " + f.taxName + ")"), money(f.month.billed));
    row("Received", money(f.month.received));
    row("Expenses", money(f.month.expenses));
    row("Outstanding", money(f.outstanding));
    row("Vacant properties", std::to_string(f.vacant));
    out << "\n" << std::left << std::setw(10) << "Month" << std::right << std::setw(16) << "Billed" << std::setw(16)
        << "Received" << std::setw(16) << "Expenses" << "\n";
    for (const MonthAmounts& m : f.months)
        out << std::left << std::setw(10) << m.month.iso() << std::right << std::setw(16) << money(m.billed)
            << std::setw(16) << money(m.received) << std::setw(16) << money(m.expenses) << "\n";
    out << "\n" << std::left << std::setw(26) << "Year so far" << std::right << std::setw(16) << "Received"
        << std::setw(16) << "Expenses" << "\n";
    // For month 3 the span reads "January to March" and the year, and for January it is only
    // "January" and the year.
    const std::string through = f.month.month.month > 1 ? " to " + monthName(f.month.month.month) : std::string();
    // The same line is written for the year so far and for the year before, each with its own
    // year.
    for (const MonthAmounts* y : {&f.yearSoFar, &f.yearBefore}) {
        const std::string span = "January" + through + " " + std::to_string(y->month.year);
        out << std::left << std::setw(26) << span << std::right << std::setw(16) << money(y->received) << std::setw(16)
            << money(y->expenses) << "\n";
    }
    out << "\nWho is behind\n";
    // An empty owing list prints one sentence instead of rows, and a property with no tenant name
    // shows "(no tenant)".
    if (f.owing.empty()) out << "Nobody owes anything.\n";
    for (const auto& o : f.owing)
        out << std::left << std::setw(12) << o.propertyId << std::setw(32) << (o.tenantName.empty() ? "(no tenant)" : o.tenantName)
            << std::right << std::setw(16) << money(o.balance) << "\n";
}

}  // namespace

int runOverview(const std::vector<std::string>& arguments, const Clock& clock, std::ostream& out, std::ostream& err) {
    constexpr const char* usage = "usage: kestrane-cli overview [--month YYYY-MM] [--json]\n";
    bool json = false;
    std::optional<reports::Month> month;
    // Flags may come in any order, and a repeated --month keeps the last one. Anything else,
    // including a --month without a valid YYYY-MM after it, is a usage error.
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        reports::Month named;
        if (arguments[at] == "--json") {
            json = true;
        } else if (arguments[at] == "--month" && at + 1 < arguments.size() && reports::Month::parse(arguments[at + 1], named)) {
            month = named;
            ++at;
        } else {
            err << usage;
            return 2;
        }
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    const Date today = run.session.today();
    reports::ReportService service(run.session.store, run.session.dateForm);
    const reports::ReportSources sources = service.read(reports::ReportType::IncomeExpenses);
    for (const auto& u : sources.unread) err << u.file << " could not be read: " << u.error.forPerson() << "\n";
    // Without --month, the month of the session's today is used.
    const OverviewFigures figures = reports::overviewFigures(sources, month.value_or(reports::Month{today.year, today.month}));
    if (json)
        out << figuresJson(figures).dump(2) << "\n";
    else
        writeText(figures, out);
    run.session.store.closeAll();
    return 0;
}

}  // namespace kestrane::cli
