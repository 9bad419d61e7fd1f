// kestrane-cli: the program's services without a window, for scripts and batch work. It works
// on the folder it is started in, or on KESTRANE_HOME when that is set.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/BackupCommand.h"
#include "cli/BillCommand.h"
#include "cli/BillSheetCommand.h"
#include "cli/CompanyChoice.h"
#include "cli/CompanyCommand.h"
#include "cli/ExpenseCommand.h"
#include "cli/ExportCommand.h"
#include "cli/InitCommand.h"
#include "cli/LedgerCommand.h"
#include "cli/PdfOutput.h"
#include "cli/ProgramFolderLock.h"
#include "cli/ReceiptCommand.h"
#include "cli/RecordsCommand.h"
#include "cli/ReminderCommand.h"
#include "cli/OverviewCommand.h"
#include "cli/ReportCommand.h"
#include "cli/TenantsCommand.h"
#include "core/platform/Clock.h"

namespace {

// Printed to standard output with status 0 for --help or -h. It goes to the error stream after a
// usage error, with status 2.
constexpr const char* kUsage =
    "usage: kestrane-cli [--today YYYY-MM-DD] [--paper a4|letter] [--record FILE] [--company CODE] COMMAND\n"
    "                    [arguments]\n"
    "  Works on the program folder KESTRANE_HOME names, or else on the current folder, and refuses\n"
    "  (status 3) while another copy of Kestrane or kestrane-cli has that folder open.\n"
    "  --paper        the paper printouts are laid out on (default: the locale's)\n"
    "  --record FILE  also write what each printout put on each page, as text\n"
    "  --company CODE work on the listed company CODE instead of the one in use, which stays in use\n"
    "                 (not with init, records, records-load or company)\n"
    "commands:\n"
    "  init           set up the current folder as a program folder (the first run, without windows);\n"
    "                 --sample fills its company with the sample company\n"
    "  records FILE   print every record of a record file as one JSON object per line\n"
    "  records-load FILE  write a record file afresh from JSON objects read one a line from the input\n"
    "  company        the companies: list (one a line, \"* \" before the one in use), add CODE (its folder,\n"
    "                 landlord.dat copied from the first company; it becomes the one in use), use CODE,\n"
    "                 remove CODE (takes it off the list: its folder and files stay, nothing is deleted)\n"
    "  tenants        print each tenant: code, name and rented property, separated by tabs\n"
    "  bill-sheet     print the bill of one property as JSON (--property N; see the command's usage)\n"
    "  bill           a billing run: --mode update, or --mode print-all --pdf FILE [--post]\n"
    "  receipt        enter one receipt (--property ID --amount X; see the command's usage)\n"
    "  ledger         print the ledger's list lines and totals [--property ID] [--from DATE --to DATE] [--pdf FILE]\n"
    "  ledger-sort    sort the ledger --by date|property|tenant\n"
    "  ledger-receipt print the copy receipt of ledger line N (--line N --pdf FILE)\n"
    "  archive        send ledger lines 1 to N to the archive (--through N)\n"
    "  reminders      print the reminders due today, as the main window lists them\n"
    "  reminder-add   add a reminder (--date DATE --text TEXT --days N --repeat year|month|once [--property ID])\n"
    "  expenses       print the expenses' list lines [--view property|code|date] [--property ID] [--code TEXT]\n"
    "                 [--from DATE --to DATE] [--pdf FILE]\n"
    "  expense-add    enter one expense (--property ID --date DATE --description TEXT --supplier TEXT --cost X)\n"
    "  report         print a report of the report screen (--type income|expenses|both --by tenant|property|\n"
    "                 description [--charges] [--receipts] [--totals-only] --from DATE --to DATE [--pdf FILE]\n"
    "                 [--csv FILE])\n"
    "  status         print the status report's lines [--unpaid] [--pdf FILE] [--csv FILE]\n"
    "  overview       the month at a glance: billed, received, expenses, outstanding, vacant properties and\n"
    "                 the twelve months up to it [--month YYYY-MM] [--json]\n"
    "  backup         back the company up into the backup folder of its configuration\n"
    "  restore        restore the company's data files from the backup folder of its configuration\n"
    "  export         write the tenants or the properties as comma-separated text (tenants|properties\n"
    "                 [--columns NAME,NAME...] --out FILE); NAME is a column's caption in lower case with\n"
    "                 hyphens: tenant-code, tenant-name, address-1, address2, suburb, zip-code, phone, fax,\n"
    "                 contact, contact-phone, mobile; property-code, property-description, address-1, suburb\n";

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is dropped, so args holds only what follows the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    // The system clock, unless --today replaces it; each command receives the clock by reference.
    std::unique_ptr<kestrane::Clock> clock = std::make_unique<kestrane::SystemClock>();
    std::vector<std::string> rest;
    kestrane::cli::PrintOptions printing;
    // Global options are recognised anywhere, before or after the command name. So `receipt
    // --help` prints this usage, and --today inside a command's arguments is still taken here.
    // Everything else goes to `rest` in order, with rest[0] the command.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--company") {
            // An empty code is refused, because an empty companyOption means no company was
            // chosen; the check after the loop relies on this.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                std::cerr << "--company needs a company's code\n" << kUsage;
                return 2;
            }
            kestrane::cli::setCompanyOption(args[++i]);
            continue;
        }
        if (args[i] == "--paper" || args[i] == "--record") {
            const bool paper = args[i] == "--paper";
            // A missing value reads as "", which fails the paper check below for --paper and the
            // name check for --record.
            const std::string value = i + 1 < args.size() ? args[i + 1] : "";
            if (paper && value != "a4" && value != "letter") {
                std::cerr << "--paper needs a4 or letter\n" << kUsage;
                return 2;
            }
            // Only --record can get here with an empty value, since an empty --paper value was
            // refused above.
            if (value.empty()) {
                std::cerr << "--record needs a file name\n" << kUsage;
                return 2;
            }
            if (paper)
                printing.paper = value == "a4" ? kestrane::print::Paper::A4 : kestrane::print::Paper::Letter;
            else
                printing.recordFile = value;
            // Skips the value just consumed, for both --paper and --record.
            ++i;
            continue;
        }
        if (args[i] == "--today") {
            kestrane::Date today;
            // Only the ISO form is accepted here, e.g. 2010-03-01.
            if (i + 1 >= args.size() || !kestrane::Date::parseIso(args[i + 1], today)) {
                std::cerr << "--today needs a date such as 2010-03-01\n" << kUsage;
                return 2;
            }
            // Replacing the pointer drops the earlier clock, so a later --today wins over an
            // earlier one.
            clock = std::make_unique<kestrane::FixedClock>(today);
            ++i;
        } else if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            rest.push_back(args[i]);
        }
    }
    // Global options given with no command are a usage error.
    if (rest.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Set once, before any command runs, so every printout of the run uses this paper and record
    // file.
    kestrane::cli::setPrintOptions(printing);
    const std::string& command = rest[0];
    // These four commands act on the program folder or on a named file, not on a company, so
    // --company with them is refused.
    if (!kestrane::cli::companyOption().empty() &&
        (command == "init" || command == "records" || command == "records-load" || command == "company")) {
        std::cerr << "--company does not go with " << command
                  << ": it works on the program folder or on the files it names, not on a company\n";
        return 2;
    }
    // Reading one named file needs no lock: record files are replaced whole, never rewritten in place.
    const auto folder = kestrane::cli::enterProgramFolder(command != "records", command == "init", std::cerr);
    // Status 1 when KESTRANE_HOME could not be made or entered, 3 when another copy holds the
    // lock. The lock lives in `folder`, which stays held until main returns, across the whole
    // command.
    if (folder.status != 0) return folder.status;
    // Exactly one file name is taken, resolved against the program folder just entered.
    if (command == "records") {
        if (rest.size() != 2) {
            std::cerr << "usage: kestrane-cli records FILE\n";
            return 2;
        }
        return kestrane::cli::printRecords(rest[1], std::cout, std::cerr);
    }
    if (command == "records-load") {
        if (rest.size() != 2) {
            std::cerr << "usage: kestrane-cli records-load FILE < JSON-LINES\n";
            return 2;
        }
        return kestrane::cli::loadRecordFile(rest[1], std::cin, std::cerr);
    }
    // init alone was allowed to create a missing KESTRANE_HOME above.
    if (command == "init") {
        // init takes nothing or only --sample; whether --sample was given is passed on as a bool.
        if (rest.size() > 2 || (rest.size() == 2 && rest[1] != "--sample")) {
            std::cerr << "usage: kestrane-cli init [--sample]\n";
            return 2;
        }
        // The clock passed on is the one --today may have fixed.
        return kestrane::cli::initProgramFolder(*clock, rest.size() == 2, std::cout, std::cerr);
    }
    // tenants takes no arguments and no clock; it reads the company as it stands.
    if (command == "tenants") {
        if (rest.size() != 1) {
            std::cerr << "usage: kestrane-cli tenants\n";
            return 2;
        }
        return kestrane::cli::printTenants(std::cout, std::cerr);
    }
    // The remaining commands parse their own arguments: everything after the command name.
    const std::vector<std::string> options(rest.begin() + 1, rest.end());
    // company is the only command dispatched here without the clock.
    if (command == "company") return kestrane::cli::runCompany(options, std::cout, std::cerr);
    if (command == "bill-sheet") return kestrane::cli::printBillSheet(options, *clock, std::cout, std::cerr);
    if (command == "bill") return kestrane::cli::runBill(options, *clock, std::cout, std::cerr);
    if (command == "receipt") return kestrane::cli::runReceipt(options, *clock, std::cout, std::cerr);
    if (command == "ledger") return kestrane::cli::runLedger(options, *clock, std::cout, std::cerr);
    if (command == "ledger-sort") return kestrane::cli::runLedgerSort(options, *clock, std::cout, std::cerr);
    if (command == "ledger-receipt") return kestrane::cli::runLedgerReceipt(options, *clock, std::cout, std::cerr);
    if (command == "reminders") return kestrane::cli::printReminders(options, *clock, std::cout, std::cerr);
    if (command == "reminder-add") return kestrane::cli::addReminder(options, *clock, std::cout, std::cerr);
    if (command == "report") return kestrane::cli::runReport(options, *clock, std::cout, std::cerr);
    if (command == "overview") return kestrane::cli::runOverview(options, *clock, std::cout, std::cerr);
    if (command == "status") return kestrane::cli::runStatus(options, *clock, std::cout, std::cerr);
    if (command == "expenses") return kestrane::cli::printExpenses(options, *clock, std::cout, std::cerr);
    if (command == "expense-add") return kestrane::cli::addExpense(options, *clock, std::cout, std::cerr);
    if (command == "archive") return kestrane::cli::runArchive(options, *clock, std::cout, std::cerr);
    if (command == "backup") return kestrane::cli::runBackup(options, *clock, std::cout, std::cerr);
    if (command == "restore") return kestrane::cli::runRestore(options, *clock, std::cout, std::cerr);
    if (command == "export") return kestrane::cli::runExport(options, *clock, std::cout, std::cerr);
    // Reached only when the name matches none of the commands above.
    std::cerr << "unknown command: " << command << "\n" << kUsage;
    return 2;
}
