// Real crashes: a child process does the program's rewrites and postings over and over on a
// program folder while this process kills it with SIGKILL at a random moment. After every kill
// the folder must open, every record file must be whole (a length of whole records, every
// property and tenant there exactly once, comments in pairs of lines, the settings whole), and
// every property's balance and one-time charge must be the ones it had before or after the
// operation that was cut short, once the folder is opened as the program opens it (finishing a
// bill whose posting was cut short). The next child goes on with the folder as the kill left it.
//
//     kill_trials [--trials N] [--seed S] [--folder PATH]
//
// Prints the figures and exits 1 at the first folder that does not hold.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/PropertyRecords.h"
#include "app/TenantRecords.h"
#include "billing/BillingRun.h"
#include "billing/ReceiptEntering.h"
#include "core/files/LedgerFile.h"
#include "core/files/PostingJournal.h"
#include "core/files/SimpleFiles.h"
#include "core/files/TenantFile.h"
#include "core/files/TextFile.h"
#include "core/records/RecordCodec.h"
#include "core/settings/SettingsFile.h"
#include "core/text/Numbers.h"
#include "expenses/ExpenseService.h"
#include "forms/ScriptedUi.h"
#include "ledger/LedgerService.h"
#include "property/Comments.h"
#include "property/GlobalMessage.h"
#include "reminders/ReminderService.h"

using namespace kestrane;
namespace fs = std::filesystem;

namespace {

// The ids are listed out of alphabetical order, so a sort has records to move.
const std::vector<std::string> kProperties = {"D4", "B2", "A1", "C3"};
// Every service, the settings and the child's dates use the same day-first form with '/'.
const ShortDateForm kDayFirst(DateOrder::DayMonthYear, '/');

// Property -> its balance and its one-time charge in cents, as "balance|charge".
using Balances = std::map<std::string, std::string>;

// Rounds, then formats with a forced leading zero, so 12.5 becomes "12.50" and -0.004 becomes
// "0.00". Balances are compared as these strings, so both sides must pass through here.
std::string cents(double v) { return formatNumber(roundCents(v), "0.00"); }
// One property's state as "balance|charge", for example "130.00|0.00".
std::string state(double balance, double oneTime) { return cents(balance) + "|" + cents(oneTime); }
double balanceOf(const std::string& s) { return std::stod(s.substr(0, s.find('|'))); }
double oneTimeOf(const std::string& s) { return std::stod(s.substr(s.find('|') + 1)); }

// Sums the ledger per property and pairs each sum with the property's one-time charge from slot 4
// of its charges. A property with no ledger lines gets 0. Ids are trimmed so that ledger keys and
// property fields match.
Balances balancesOf(DataStore& store) {
    LedgerFile ledger(store);
    ledger.open(false);
    const auto balances = balancesByProperty(ledger);
    PropertyFile properties(store);
    properties.open(false);
    Balances out;
    for (const auto& p : properties.readAll()) {
        const auto it = balances.find(trimmed(p.PropertyId));
        out[trimmed(p.PropertyId)] = state(it == balances.end() ? 0 : it->second, p.ChargeAmount[4]);
    }
    return out;
}

// Wipes the folder and writes the record files as raw encoded bytes, one record after another, so
// that no service code takes part in building the start state.
void makeFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder / "MyBus");
    Channels channels;
    const auto write = [&](const char* name, const std::vector<std::string>& records) {
        std::string bytes;
        for (const auto& r : records) bytes += r;
        std::ofstream(folder / "MyBus" / name, std::ios::binary) << bytes;
    };
    LandlordRecord landlord = defaultLandlordRecord("C:\\Kestrane");
    // Receipts are set to post at once, so each receipt case reaches the ledger.
    landlord.PostReceiptsNow = "yes";
    write("landlord.dat", {encodeRecord(landlord)});
    std::vector<std::string> properties, tenants;
    for (const auto& id : kProperties) {
        PropertyRecord p;
        p.PropertyId = id;
        p.PropertyName = "Flat " + id;
        p.TenantCode = "T" + id;
        p.ChargeDesc[1] = "Rent";
        // Rent 100 with 10 percent tax makes 110 on each bill, the figure the billing case
        // expects.
        p.ChargeAmount[1] = 100;
        p.ChargeTaxPct[1] = 10;
        properties.push_back(encodeRecord(p));
        TenantRecord t;
        t.TenantCode = "T" + id;
        t.TenantName = "Tenant of " + id;
        tenants.push_back(encodeRecord(t));
    }
    write("Property.dat", properties);
    write("Tenant.dat", tenants);
    // History.dat starts empty but present, a length of zero whole records.
    write("History.dat", {});
    // Writes the default settings file with its start and end dates.
    SettingsFile(folder / SettingsFile::Name).writeDefault(Date{2010, 1, 1}, Date{2010, 3, 1}, kDayFirst);
}

// The child: one operation after another, each announced on `out` with the balances it leaves
// ("op NAME ID=BEFORE:AFTER ..."), until it is killed.
[[noreturn]] void work(const fs::path& folder, int out, unsigned seed) {
    // A fixed clock keeps every date the same whatever the moment of the kill.
    FixedClock clock(DateTime{Date{2010, 3, 1}, 9, 0, 0});
    Session session(folder, clock, kDayFirst);
    forms::ScriptedUi ui;
    App app(session, ui);
    session.store.setDataFolder("MyBus\\");
    Window w(app, "BillsPostfrm");
    std::mt19937 random(seed);
    // Each operation is announced before it starts, so whenever the kill lands the parent knows
    // the balances on both sides of the cut. Each line goes out in a single write, and if the
    // write fails the child exits with 2 and the parent reports that it ended by itself.
    const auto announce = [&](const std::string& name, const Balances& before, const Balances& after) {
        std::string line = "op " + name;
        for (const auto& [id, b] : before) line += " " + id + "=" + b + ":" + after.at(id);
        line += "\n";
        if (::write(out, line.data(), line.size()) < 0) std::_Exit(2);
    };
    for (int step = 0;; ++step) {
        // Balances are read fresh from the folder at each step, since earlier steps may have
        // changed them.
        const Balances before = balancesOf(session.store);
        Balances after = before;
        // The draw picks one of fourteen values. Only 8 has no case of its own and goes to the
        // default, and there the settings rewrite is announced as usual.
        switch (random() % 14) {
            case 0: {
                // A billing run: every property's rent and tax and its one-time charge, which
                // the bill then takes off.
                for (auto& [id, b] : after) b = state(balanceOf(b) + 110 + oneTimeOf(b), 0);
                announce("billing", before, after);
                updateLedgerWithoutPrinting(w, {2010, 3, 1}, "");
                break;
            }
            case 1:
            case 2: {
                const std::string& id = kProperties[random() % kProperties.size()];
                // A random amount from 1.00 to 500.99 in whole cents.
                const double amount = 1 + static_cast<double>(random() % 50000) / 100;
                after[id] = state(balanceOf(before.at(id)) - amount, oneTimeOf(before.at(id)));
                announce("receipt", before, after);
                ReceiptEntry e;
                e.propertyId = id;
                e.date = Date{2010, 3, 20};
                // The amount is passed as typed text, with two decimals.
                e.amount = cents(amount);
                e.reference = "r" + std::to_string(step);
                e.feeShown = "0";
                ReceiptService receipts = receiptServiceOf(w);
                postReceipt(w, receipts, e, "cmdProcess_Click");
                break;
            }
            case 3: {
                // A one-time charge for the next bill.
                const std::string& id = kProperties[random() % kProperties.size()];
                // The balance stays as it is; only the charge becomes 20.
                after[id] = state(balanceOf(before.at(id)), 20);
                announce("one-time-charge", before, after);
                PropertyFile properties(session.store);
                properties.open(false);
                const int n = properties.findByCode(id);
                PropertyRecord p = properties.read(n);
                p.ChargeDesc[4] = "Keys";
                p.ChargeAmount[4] = 20;
                properties.write(n, p);
                properties.close();
                break;
            }
            case 4:
                // For sorts and the other cases that leave money alone, before and after are
                // equal, so any change in a balance fails the check.
                announce("property-sort", before, after);
                PropertyRecords(w).sort(static_cast<PropertyFile::SortKey>(random() % 3), {}, "cmdSortOK_Click");
                break;
            case 5:
                announce("tenant-sort", before, after);
                TenantRecords(w).sort(static_cast<TenantFile::SortKey>(random() % 2), {}, "mnuSort_Click");
                break;
            case 6:
                announce("comments", before, after);
                saveTenantComments(session.store, "T" + kProperties[random() % kProperties.size()],
                                   "Note " + std::to_string(step) + "\r\nSecond line");
                break;
            case 7:
                announce("global-message", before, after);
                writeGlobalMessage(session.store, "Message " + std::to_string(step));
                break;
            case 9:
                announce("ledger-sort", before, after);
                LedgerService(session.store, kDayFirst).sort(static_cast<LedgerSortKey>(random() % 3));
                break;
            case 10: {
                // Archiving keeps every balance: the lines go, a balance brought forward comes.
                announce("ledger-archive", before, after);
                LedgerService ledger(session.store, kDayFirst);
                // Moves half of the ledger lines out.
                ledger.archive(ledger.count() / 2, kProperties);
                break;
            }
            case 11: {
                announce("expense", before, after);
                ExpenseService expenses(session.store, kDayFirst);
                const int count = static_cast<int>(expenses.all().size());
                // Once more than 6 expenses exist one is removed at random, numbered from 1;
                // otherwise one is added. The file keeps changing while staying small.
                if (count > 6) {
                    expenses.remove(1 + static_cast<int>(random() % static_cast<unsigned>(count)));
                } else {
                    const std::string id = kProperties[random() % kProperties.size()];
                    expenses.save(count + 1, {id, Date{2010, 1 + static_cast<int>(random() % 12), 5}, "Repairs, " + id,
                                              "Supplier " + std::to_string(random() % 5), "12.5"});
                }
                break;
            }
            case 12: {
                announce("reminders", before, after);
                ReminderService reminders(session.store);
                const int count = static_cast<int>(reminders.all().size());
                // The same pattern as expenses, with more than 4 reminders as the point at which
                // removal starts.
                if (count > 4) {
                    reminders.remove(1 + static_cast<int>(random() % static_cast<unsigned>(count)));
                } else {
                    ReminderRecord r;
                    r.ReminderDate = 40000 + static_cast<double>(random() % 400);
                    r.ReminderText = "Reminder " + std::to_string(step);
                    reminders.save(count + 1, r);
                }
                break;
            }
            case 13:
                announce("reminder-sort", before, after);
                ReminderService(session.store).sort(static_cast<ReminderSortKey>(random() % 2));
                break;
            default:
                announce("settings", before, after);
                // Rewrites the DateEnd= line of the settings file with the step number.
                SettingsFile(folder / SettingsFile::Name).replace("DateEnd=", std::to_string(step));
                break;
        }
    }
}

// What is wrong with the folder after a kill, or empty.
std::string check(const fs::path& folder, const Balances& before, const Balances& after) {
    // Opens the folder afresh, as the program would after the kill.
    DataStore store(folder);
    store.setDataFolder("MyBus\\");
    // Finishes a posting left half done and recovers the ledger before anything is measured, the
    // same order the program follows on open.
    PostingJournal(store).finish();
    LedgerService(store, kDayFirst).recover();
    for (const auto& [name, size] : {std::pair{"Property.dat", PropertyRecord::kSize}, {"Tenant.dat", TenantRecord::kSize},
                                     {"History.dat", HistoryRecord::kSize}, {"history.old", HistoryRecord::kSize},
                                     {"expenses.dat", ExpenseRecord::kSize}, {"Supplier.dat", SupplierRecord::kSize},
                                     {"reminder.dat", ReminderRecord::kSize}}) {
        // A file that exists must be a whole number of records; a missing file passes here.
        if (fs::exists(store.dataFile(name)) && fs::file_size(store.dataFile(name)) % size != 0)
            return std::string(name) + " holds a part of a record";
    }
    // A temporary copy standing without the file it copies means the replace was cut between its
    // steps.
    if (!fs::exists(store.dataFile("reminder.dat")) && fs::exists(store.dataFile("reminder.tmp")))
        return "reminder.dat is missing while its copy stands";
    PropertyFile properties(store);
    properties.open(false);
    std::multiset<std::string> ids, codes;
    for (const auto& p : properties.readAll()) ids.insert(trimmed(p.PropertyId));
    TenantFile tenants(store);
    tenants.open(false);
    for (const auto& t : tenants.readAll()) codes.insert(trimmed(t.TenantCode));
    // Each property id must appear exactly once, and no other id may appear.
    if (ids != std::multiset<std::string>(kProperties.begin(), kProperties.end())) return "Property.dat lost or doubled a property";
    // Tenants are checked for their count and for no repeated code.
    if (codes.size() != kProperties.size() || std::set<std::string>(codes.begin(), codes.end()).size() != codes.size())
        return "Tenant.dat lost or doubled a tenant";
    // Comments are stored two lines each, so an odd count means a torn write.
    if (fs::exists(store.dataFile("comments.dat")) && textfile::readLines(store.dataFile("comments.dat")).size() % 2 != 0)
        return "comments.dat holds half a comment";
    // The settings file must have the fixed line count of a whole file, so a torn rewrite shows as
    // any other count.
    if (textfile::readLines(folder / SettingsFile::Name).size() != 39) return "Rprtdata.lst is not whole";
    const Balances now = balancesOf(store);
    // Each property must match one of its two announced states: untouched, or fully done.
    for (const auto& [id, b] : now)
        if (b != before.at(id) && b != after.at(id))
            return "the balance|one-time charge of " + id + " is " + b + ", neither " + before.at(id) + " nor " +
                   after.at(id);
    return {};
}

// The balances of the last operation the child announced; both `before` when it announced none.
void lastAnnounced(const std::string& lines, Balances& before, Balances& after) {
    const auto end = lines.rfind("op ");
    if (end == std::string::npos) return;
    std::istringstream line(lines.substr(end, lines.find('\n', end) - end));
    std::string word;
    while (line >> word) {
        const auto eq = word.find('='), colon = word.find(':');
        if (eq == std::string::npos || colon == std::string::npos) continue;
        before[word.substr(0, eq)] = word.substr(eq + 1, colon - eq - 1);
        after[word.substr(0, eq)] = word.substr(colon + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int trials = 200;
    // A random seed unless one is given. It decides the sleeps and, offset by the trial, each
    // child's run of operations.
    unsigned seed = static_cast<unsigned>(std::random_device{}());
    // The folder is named after this process, so runs side by side do not share one.
    fs::path folder = fs::temp_directory_path() / ("kill-trials-" + std::to_string(::getpid()));
    // Options come in name and value pairs; an unknown name is ignored along with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--trials") trials = std::atoi(argv[i + 1]);
        else if (option == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--folder") folder = argv[i + 1];
    }
    std::mt19937 random(seed);
    std::map<std::string, int> cutShort;
    for (int trial = 1; trial <= trials; ++trial) {
        // A fresh folder now and then, so that the ledger stays small.
        if (trial % 50 == 1) makeFolder(folder);
        DataStore store(folder);
        store.setDataFolder("MyBus\\");
        // The balances as the last trial left them. They stand for both sides when the child
        // announces nothing before the kill.
        Balances before = balancesOf(store);
        Balances after = before;
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return 2;
        const pid_t child = ::fork();
        // The child closes the reading end and never returns from work.
        if (child == 0) {
            ::close(pipeEnds[0]);
            work(folder, pipeEnds[1], seed + static_cast<unsigned>(trial));
        }
        ::close(pipeEnds[1]);
        // Sleeps up to 60 ms before the kill, so the cut lands at a different point in the
        // operations each time.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::string lines;
        char buf[4096];
        // The parent closed its copy of the writing end, so this read reaches end-of-file once the
        // dead child's end is gone.
        for (ssize_t n; (n = ::read(pipeEnds[0], buf, sizeof buf)) > 0;) lines.append(buf, static_cast<std::size_t>(n));
        ::close(pipeEnds[0]);
        // A child that exited instead of being killed means something went wrong inside it, such
        // as a failed announce.
        if (!WIFSIGNALED(status)) {
            std::cerr << "trial " << trial << ": the child ended by itself (status " << status << ")\n";
            return 1;
        }
        lastAnnounced(lines, before, after);
        const auto last = lines.rfind("op ");
        // Counts the trials by the operation name found after the last "op ", or by "(none yet)"
        // when the child announced nothing.
        ++cutShort[last == std::string::npos ? "(none yet)" : lines.substr(last + 3, lines.find(' ', last + 3) - last - 3)];
        try {
            // Any problem that check finds stops the run at once, with the trial, the seed and the
            // operation that was cut.
            if (const std::string wrong = check(folder, before, after); !wrong.empty()) {
                std::cerr << "trial " << trial << " (seed " << seed << "), "
                          << (last == std::string::npos ? std::string("before any operation")
                                                        : "cut short in " + lines.substr(last + 3, lines.find(' ', last + 3) - last - 3))
                          << ": " << wrong << "\n";
                return 1;
            }
        } catch (const std::exception& e) {
            // An exception while opening or reading the folder counts as a folder that does not
            // hold.
            std::cerr << "trial " << trial << " (seed " << seed << "): the folder does not open: " << e.what() << "\n";
            return 1;
        }
    }
    // The folder is removed only after every trial passed; on failure it is left behind as the
    // kill left it.
    fs::remove_all(folder);
    std::cout << trials << " kill trials (seed " << seed << "), every folder whole; operations cut short:";
    for (const auto& [name, n] : cutShort) std::cout << " " << name << " " << n << ";";
    std::cout << "\n";
    return 0;
}
