/*
 * Two commands over the company's expenses. printExpenses turns its options into an ExpenseFilter,
 * opens the company, keeps the records the filter lists and writes them as lines or as a PDF
 * report. addExpense checks every option before opening the company, then saves the entry under
 * the next number. An option error returns 2 before any company file is opened, and a company or
 * file error returns 1.
 */
#include "cli/ExpenseCommand.h"

#include <map>
#include <ostream>

#include "cli/CompanyRun.h"
#include "cli/Options.h"
#include "cli/PdfOutput.h"
#include "core/text/DateText.h"
#include "core/text/NumberCheck.h"
#include "expenses/ExpenseReport.h"
#include "expenses/ExpenseService.h"

namespace kestrane::cli {

int printExpenses(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    const auto options = valuedOptions(args, {"--view", "--property", "--code", "--from", "--to", "--pdf"});
    const std::map<std::string, ExpenseView> views = {
        {"property", ExpenseView::ByProperty}, {"code", ExpenseView::ByCode}, {"date", ExpenseView::ByDate}};
    // An unknown --view value is a usage error, just like an unknown option.
    if (!options || (options->contains("--view") && !views.contains(options->at("--view")))) {
        err << "usage: kestrane-cli expenses [--view property|code|date] [--property ID] [--code TEXT] "
               "[--from DATE --to DATE] [--pdf FILE]\n";
        return 2;
    }
    ExpenseFilter filter;
    filter.view = options->contains("--view") ? views.at(options->at("--view")) : ExpenseView::ByProperty;
    if (options->contains("--property")) filter.property = options->at("--property");
    if (options->contains("--code")) filter.code = options->at("--code");
    // Here --from and --to are each optional, and each given date is stored as its dateKey in the
    // filter field that the pair points to.
    for (const auto& [option, key] : {std::pair{"--from", &filter.fromKey}, std::pair{"--to", &filter.toKey}}) {
        if (!options->contains(option)) continue;
        Date date;
        if (!parseDateOption(option, options->at(option), date, err)) return 2;
        *key = dateKey(date);
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    try {
        std::vector<ExpenseRecord> listed;
        for (const auto& e : ExpenseService(run.session.store, run.session.dateForm).all())
            if (filter.lists(e, run.session.dateForm)) listed.push_back(e);
        if (!options->contains("--pdf")) {
            for (const auto& e : listed) out << expenseListLine(e) << "\n";
            return 0;
        }
        // The landlord record is read only on the PDF path and goes to the report with the view,
        // today's text and the listed records.
        const LandlordRecord landlord = run.window.readLandlord();
        const auto report = [&](print::PrintSurface& s) {
            printExpenseReport(s, landlord, filter.view, run.session.todayText(), listed);
        };
        return printToPdf(options->at("--pdf"), report, err) ? 0 : 1;
    } catch (const FileError& e) {
        err << "expenses.dat could not be read: " << e.what() << "\n";
        return 1;
    }
}

int addExpense(const std::vector<std::string>& args, const Clock& clock, std::ostream& out, std::ostream& err) {
    const auto options = valuedOptions(args, {"--property", "--date", "--description", "--supplier", "--cost"});
    // A size of 5 means that each of the five names appeared, so all five options are required.
    if (!options || options->size() != 5) {
        err << "usage: kestrane-cli expense-add --property ID --date DATE --description TEXT --supplier TEXT --cost X\n";
        return 2;
    }
    Date date;
    if (!parseDateOption("--date", options->at("--date"), date, err)) return 2;
    // The cost is checked with a default NumberRule before the company opens, and it is passed on
    // as text.
    if (numberProblem("--cost", options->at("--cost"), NumberRule{})) {
        err << "--cost needs an amount, such as 1200 or 1,200.50\n";
        return 2;
    }
    CompanyRun run(clock, err);
    if (!run.ready) return 1;
    try {
        const ExpenseEntry entry{options->at("--property"), date, options->at("--description"), options->at("--supplier"),
                                 options->at("--cost")};
        if (const auto problem = expenseTextProblem(entry)) {
            err << *problem << "\n";
            return 1;
        }
        ExpenseService expenses(run.session.store, run.session.dateForm);
        // The new number is one more than the count of existing expenses, so 7 records give 8, and
        // the number that save returns is the one printed.
        const int n = expenses.save(static_cast<int>(expenses.all().size()) + 1, entry);
        out << "Expense " << n << " saved\n";
    } catch (const FileError& e) {
        err << "The expense was not saved: " << e.what() << "\n";
        return 1;
    }
    run.session.store.closeAll();
    return 0;
}

}  // namespace kestrane::cli
