/*
 * Builds the status report in one pass over the properties, writing for each a screen line, a data
 * row and a printed line through a ReportWriter, each under its own filter. The ledger is first
 * folded into accounts keyed by trimmed property id, and tenants into names by trimmed code, so
 * each property costs two map lookups. The screen and paper totals are kept apart because their
 * filters admit different properties. The dots and total lines go into the report's lines first,
 * and only then are all lines copied to the writer.
 */
#include "reports/StatusReport.h"

#include <map>

#include "core/files/LedgerFile.h"
#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "core/text/Utf8.h"
#include "reports/ReportNumbers.h"

namespace kestrane::reports {

namespace {

// The screen's balance column is 9 characters wide, and the total ends under it, in column 73.
constexpr int TotalEnd = 73;

// One property's account; lastPropId is the stored id of the last ledger line whose trimmed id
// matches.
struct Account {
    double balance = 0;
    std::string lastPropId;  // as stored, of the property's last ledger line
};

// Every property's account over the ledger, in one pass.
std::map<std::string, Account> accounts(const std::vector<HistoryRecord>& ledger) {
    std::map<std::string, Account> result;
    const auto balances = balancesByProperty(ledger);
    // Later lines overwrite earlier ones, so " 12" and "12 " share the key "12" and the last one's
    // spelling is kept; a property with no ledger lines gets no entry.
    for (const auto& line : ledger) result[trimmed(line.PropId)].lastPropId = line.PropId;
    for (auto& [id, account] : result) account.balance = balances.at(id);
    return result;
}

std::string balanceColumn(double balance) {
    // Left-padded to the 9-character column; a longer text is kept whole and pushes nothing else.
    const std::string text = formatNumber(balance, "#####.00");
    return text.size() >= 9 ? text : std::string(9 - text.size(), ' ') + text;
}

print::Font arial(double size, bool underline = false) {
    print::Font font;
    font.name = "Arial";
    font.size = size;
    font.underline = underline;
    return font;
}

// Used both on the first page and as the heading of each further page, so every page's headings
// match.
std::vector<PaperStep> paperColumnHeading() {
    return {PaperStep{arial(10), 0.0, false,
                      {print::Tab{13}, "Code", print::Tab{35}, "Name", print::Tab{68}, "Prpty. Id.", print::Tab{88}, "a/c Balance"}}};
}

// Two blank lines, the business and date line, the title in 16-point underlined Arial, two more
// blanks, then the column headings.
void printTop(ReportWriter& out, const std::string& business, const std::string& today) {
    out.printBlank();
    out.printBlank();
    out.print(PaperStep{arial(10), 0.0, false, {print::Tab{10}, business, print::Tab{80}, today}});
    out.print(PaperStep{arial(16, true), 0.0, false, {print::Tab{25}, "Ledger Status Report"}});
    out.printBlank();
    out.printBlank();
    for (auto& step : paperColumnHeading()) out.print(std::move(step));
}

}  // namespace

std::string statusHeading() {
    return "Code" + std::string(25, ' ') + "Name" + std::string(53, ' ') + "Prpty. Id." + std::string(17, ' ') +
           "a/c Balance";
}

// The screen and the paper differ: the screen lists balances above 0 as unpaid, the paper every
// balance other than 0 (credits too); the screen shows the ledger's property id and "0" for a
// property without ledger lines, the paper the property's own id and nothing; the totals are
// formatted and ruled differently.
StatusReport buildStatusReport(const ReportSources& sources, bool unpaidOnly, const std::string& today, bool paper,
                               bool data) {
    StatusReport report;
    ReportWriter out(report.text, paper, data);
    report.text.title = "Ledger Status Report";
    report.text.csvColumns = {CsvColumn::Tenant, CsvColumn::Name, CsvColumn::Property, CsvColumn::Balance};
    // Both the top of the first page and the page heading are made only for a printout.
    if (paper) {
        printTop(out, trimmed(sources.landlord.HeadingName), today);
        report.text.pageHeading = paperColumnHeading();
    }
    const auto names = tenantNames(sources.tenants);
    const auto ledger = accounts(sources.ledger);
    double screenTotal = 0;
    double paperTotal = 0;
    int number = 0;
    for (const auto& property : sources.properties) {
        // Counts every property, listed or not, so a line's number is the property's place in
        // sources.properties from 1, even when unpaidOnly hides earlier ones.
        ++number;
        const std::string code = trimmed(property.TenantCode);
        const auto name = names.find(code);
        // An empty code, or one that Tenant.dat lacks, gives an empty name.
        const std::string tenantName = code.empty() || name == names.end() ? std::string() : name->second;
        const auto account = ledger.find(trimmed(property.PropertyId));
        const bool hasLines = account != ledger.end();
        // A property without ledger lines has balance 0, so with unpaidOnly it appears neither on
        // the screen nor on paper.
        const double balance = hasLines ? account->second.balance : 0;

        // Screen filter: with unpaidOnly, only balances above 0; credits are left out and do not
        // reach the total.
        if (!unpaidOnly || balance > 0) {
            // Five blanks part the columns; a balance wider than its column moves nothing away.
            std::string line = utf8::fit(std::string(utf8::left(property.TenantCode, 8)), 8) + std::string(5, ' ') +
                               utf8::fit(tenantName, 30) + std::string(5, ' ') +
                               utf8::fit(hasLines ? account->second.lastPropId : std::string(), 10) + std::string(6, ' ') +
                               (hasLines ? balanceColumn(balance) : std::string("0"));
            report.lines.push_back({std::move(line), number, code, tenantName});
            screenTotal += balance;
            // The data row takes the property's own trimmed id, not the ledger's spelling, and
            // gives 0 as the balance of a property without ledger lines.
            out.row({{CsvColumn::Tenant, code},
                     {CsvColumn::Name, tenantName},
                     {CsvColumn::Property, trimmed(property.PropertyId)},
                     {CsvColumn::Balance, csvAmount(balance)}});
        }
        // Paper filter: with unpaidOnly, every balance other than 0, credits included.
        if (!unpaidOnly || balance != 0) {
            out.print(PaperStep{courier(10), 0.0, false,
                                {print::Tab{8}, std::string(utf8::left(property.TenantCode, 8)), print::Tab{18},
                                 std::string(utf8::left(tenantName, 30)), print::Tab{52}, property.PropertyId,
                                 print::Tab{64}, hasLines ? balanceColumn(balance) : std::string()}});
            paperTotal += balance;
        }
    }
    report.total = formatNumber(screenTotal, "#######.00");
    // The total ends in column 73, with at least one blank before it: "1234.50" (7 characters)
    // gets 66 blanks, and the dots line starts in the same column.
    const int lead = std::max(TotalEnd - static_cast<int>(report.total.size()), 1);
    report.lines.push_back({blanks(lead) + "........", 0, {}, {}});
    report.lines.push_back({blanks(lead) + report.total, 0, {}, {}});
    // Copied only after the dots and total lines are added, so the writer's lines match
    // report.lines one for one.
    for (const auto& line : report.lines) out.line(line.text);

    // These steps are dropped by the writer unless paper is on. The total is padded to 10
    // characters at tab 63, so "1234.50" gets 3 blanks.
    const std::string paperTotalText = formatNumber(paperTotal, "######.00");
    out.printBlank();
    out.print(PaperStep{courier(10), 0.0, false, {print::Tab{64}, "----------"}});
    out.print(PaperStep{courier(10), 0.0, false,
                        {print::Tab{63}, blanks(10 - static_cast<int>(paperTotalText.size())) + paperTotalText}});
    return report;
}

}  // namespace kestrane::reports
