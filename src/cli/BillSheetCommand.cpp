/*
 * Prints one property's bill as a single line of JSON. The arguments become Options, and the bill
 * date defaults to today. Once the company is open, the property number is checked against the
 * property count. The bill is built from sources read once, with a recalculated late fee only when
 * --days-late is given. ordered_json keeps the keys in the order they are written.
 */
#include "cli/BillSheetCommand.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>

#include "billing/BillingPeriod.h"
#include "billing/BillReads.h"
#include "cli/CompanyRun.h"
#include "cli/Options.h"

namespace kestrane::cli {

namespace {

constexpr const char* kUsage =
    "usage: kestrane-cli bill-sheet --property N [--bill-date DATE] [--days-late N [--late-tax PCT]] "
    "[--no-apply-charges]\n";

// Heading lines contribute only their text, and each row becomes an object of desc, net, tax and
// total.
nlohmann::ordered_json sheetJson(const BillSheet& s) {
    nlohmann::ordered_json j;
    j["heading"] = nlohmann::ordered_json::array();
    for (const auto& line : s.heading) j["heading"].push_back(line.text);
    j["title"] = s.title;
    j["bill_date"] = s.billDate;
    j["billing_period"] = s.billingPeriod;
    j["due_by"] = s.dueBy;
    j["tenant_lines"] = s.tenantLines;
    j["property_lines"] = s.propertyLines;
    j["rows"] = nlohmann::ordered_json::array();
    for (const auto& row : s.rows)
        j["rows"].push_back({{"desc", row.desc}, {"net", row.net}, {"tax", row.tax}, {"total", row.total}});
    j["table_net_total"] = s.tableNetTotal;
    j["table_tax_total"] = s.tableTaxTotal;
    j["net_charges"] = s.netCharges;
    j["summary_tax"] = s.summaryTax;
    j["previous_balance"] = s.previousBalance;
    j["since_paid"] = s.sincePaid;
    j["amount_due"] = s.amountDue;
    j["global_message"] = s.globalMessage;
    j["property_message"] = s.propertyMessage;
    return j;
}

struct Options {
    int property = 0;
    std::string billDate;
    std::optional<std::string> daysLate;
    std::optional<std::string> lateTax;
    bool applyCharges = true;
};

// Every option but --no-apply-charges takes the next argument as its value, even one starting with
// "--". An option given twice keeps its last value.
bool parse(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--no-apply-charges") {
            o.applyCharges = false;
            continue;
        }
        // A value-taking option at the very end, with nothing after it, fails the parse.
        if (i + 1 >= args.size()) return false;
        const std::string& value = args[++i];
        if (a == "--property") {
            try {
                std::size_t used = 0;
                // The whole value must be a number: "3x" leaves `used` at 1 and is refused. Text
                // that stoi cannot read, or that overflows int, throws and is refused too.
                o.property = std::stoi(value, &used);
                if (used != value.size()) return false;
            } catch (const std::exception&) {
                return false;
            }
        } else if (a == "--bill-date") {
            o.billDate = value;
        } else if (a == "--days-late") {
            o.daysLate = value;
        } else if (a == "--late-tax") {
            o.lateTax = value;
        } else {
            return false;
        }
    }
    // The property must be at least 1, and --late-tax is accepted only with --days-late; for
    // example, `--property 2 --late-tax 5` fails.
    return o.property > 0 && (o.daysLate || !o.lateTax);
}

}  // namespace

int printBillSheet(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    Options o;
    if (!parse(args, o)) {
        err << kUsage;
        return 2;
    }
    BillRequest request;
    request.billDate = clock.today();
    // A bill date that cannot be read ends with status 2 before the company is opened.
    if (!o.billDate.empty() && !parseDateOption("--bill-date", o.billDate, request.billDate, err)) return 2;
    request.applyCharges = o.applyCharges;

    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    run.window.logEntry("Form_Load");
    BillReads billing(run.window);
    const int count = billing.propertyCount("Form_Load");
    // A number above the count is refused with status 1; the parse has already refused 0 and
    // below.
    if (o.property > count) {
        err << "There is no property " << o.property << ": Property.dat holds " << count << ".\n";
        return 1;
    }
    const BillSources sources = billing.readSources("Form_Load");
    // The period is proposed from the session's today, not from --bill-date.
    request.billingPeriod = proposedBillingPeriod(sources.landlord.ChargedBy, run.session.today());
    // Without --days-late the request keeps its own late fee; a missing --late-tax is passed as
    // empty text.
    if (o.daysLate)
        request.lateFee = billing.recalculateLateFee(o.property, *o.daysLate, o.lateTax.value_or(""), "CmdRecalculate_Click");
    out << sheetJson(billing.bill(o.property, request, sources, "Form_Load").sheet).dump() << '\n';
    run.session.store.closeAll();
    return 0;
}

}  // namespace kestrane::cli
