/*
 * Sets up data files for a first run in the program folder, then moves them into a company folder.
 * checkForEarlierVersion runs its numbered steps in order, each through step(), so a failing step
 * is logged and the next one still runs. The steps create missing files, take over what an earlier
 * version left (samples, .cmt comments, pay-to codes, ledger descriptions) and fill landlord.dat
 * with starting values, while the store's data folder stays on the program folder. created_ lists
 * the files this run made, and the final move checks it when the company folder already holds a
 * file of that name.
 */
#include "app/FirstRun.h"

#include <algorithm>

#include "core/files/LedgerFile.h"
#include "core/files/SimpleFiles.h"
#include "core/files/TextFile.h"
#include "core/log/ErrorConvention.h"
#include "core/platform/FileSystem.h"
#include "core/text/Utf8.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "core/records/TenantRecord.h"
#include "core/settings/SettingsFile.h"
#include "core/text/LetterCase.h"
#include "store/LandlordService.h"

namespace kestrane {

namespace {
constexpr std::size_t kDescriptionWidth = 33;
}  // namespace

FirstRun::FirstRun(Session& session, std::function<void(const std::string&)> tell)
    : session_(session), tell_(std::move(tell)), firstLedgerDate_(session.today()) {}

// The order here is the order in which moveFilesIntoCompanyFolder handles them; a file not listed,
// such as Property.tmp, stays in the program folder.
const std::vector<std::string>& FirstRun::companyFiles() {
    static const std::vector<std::string> files = {
        "chargesdesc.dat", "comments.dat",  "descriptions.dat", "expcodes.dat",  "expenses.dat", "Global.dat",
        "History.dat",     "landlord.dat",  "Property.dat",     "purchasers.dat", "Supplier.dat", "Tenant.dat"};
    return files;
}

// A FileError is logged with its own number under Operation, and one for an unavailable device
// also shows the backup-folder message; any other exception is logged as a path or file access
// error. Nothing is rethrown, so the caller always goes on to its next step.
void FirstRun::step(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        session_.log.error(Operation, e);
        if (e.number() == err::DeviceUnavailable) tell_(NoBackupFolderMessage);
    } catch (const std::exception& e) {
        session_.log.error(Operation, err::PathFileAccessError, e.what());
    }
}

std::filesystem::path FirstRun::programFile(const std::string& name) const {
    return session_.store.programFile(name);
}

// A file that already exists is left untouched and is not recorded in created_, so
// moveFilesIntoCompanyFolder never drops it.
void FirstRun::createIfMissing(const std::string& name) {
    const auto path = programFile(name);
    if (fsys::exists(path)) return;
    fsys::createEmptyFileIfMissing(path);
    created_.insert(name);
}

bool FirstRun::checkForEarlierVersion() {
    // Until the settings file names the company, the data files are those of the program folder.
    session_.store.setDataFolder("");
    DataStore& files = session_.store;

    // 1. Sample data, copied, never moved.
    for (auto [data, sample] : {std::pair{"Property.dat", "propertysample.tmp"}, std::pair{"Tenant.dat", "tenantsample.tmp"}}) {
        step([&, data = data, sample = sample] {
            if (!fsys::exists(programFile(data)) && fsys::exists(programFile(sample))) {
                fsys::copyFile(programFile(sample), programFile(data));
                created_.insert(data);
            }
        });
    }
    // 2.
    step([&] {
        if (fsys::exists(programFile("Property.tmp"))) fsys::removeFile(programFile("Property.tmp"));
    });
    // 3. A landlord.dat already here comes from an earlier version without a settings file.
    session_.firstRun = false;
    step([&] {
        if (fsys::exists(programFile("landlord.dat"))) return;
        createIfMissing("landlord.dat");
        session_.firstRun = true;
        createLandlordDat();
    });
    // An earlier version's landlord.dat decides the outcome here, but it is acted on only at step
    // 10, so steps 4 to 9 still run on that folder.
    const bool landlordExisted = !session_.firstRun;
    // 4.
    for (const char* name : {"Global.dat", "expenses.dat", "paytocodes.dat", "expcodes.dat", "descriptions.dat"})
        step([&] { createIfMissing(name); });
    // 5. Only a file named exactly "history.dat".
    step([&] {
        const auto root = files.programFolder();
        if (fsys::exists(root / "history.dat") && !fsys::exists(root / "History.dat"))
            fsys::renameFile(root / "history.dat", root / "History.dat");
    });
    // 6.
    step([&] {
        firstLedgerDate_ = session_.today();
        if (!fsys::exists(programFile("History.dat"))) {
            createIfMissing("History.dat");
            return;
        }
        LedgerFile ledger(files);
        ledger.open(false);
        if (ledger.count() > 0) {
            if (auto d = lineDate(ledger.read(1), session_.dateForm)) firstLedgerDate_ = *d;
            else session_.log.error(Operation, err::TypeMismatch, errorDescription(err::TypeMismatch));
        }
    });
    // 7.
    step([&] { createIfMissing("purchasers.dat"); });
    step([&] {
        if (fsys::exists(programFile("tmpHistory.dat"))) fsys::removeFile(programFile("tmpHistory.dat"));
    });
    // 8.
    step([&] { buildCommentsFromCmtFiles(); });
    // 9.
    step([&] { buildChargeDescriptionsFromLedger(); });
    // 10.
    if (landlordExisted) {
        // Landlord defaults and the move are skipped, so the files made by steps 1 to 9 stay in
        // the program folder, and endRequested asks the caller to end the program.
        files.closeAll();
        tell_(TooOldMessage);
        session_.endRequested = true;
        return false;
    }
    // 11, 12.
    step([&] {
        LandlordFile landlord(files);
        LandlordRecord r = landlord.read();
        r.ChargedBy = "Month";
        r.BillCopies = 1;
        r.TaxDescription = "Tax";
        landlord.write(r);
    });
    // 13, 14.
    step([&] { alignDescriptions(); });
    // Step 9 already builds chargesdesc.dat without repeats; this pass matters for a file that was
    // already in the folder.
    step([&] { removeDuplicateChargeDescriptions(); });
    // 15.
    step([&] {
        LandlordFile landlord(files);
        LandlordRecord r = landlord.read();
        r.NoBackupOnExit = 0;
        r.AutoBackupOnExit = 0;
        r.ShowTaxColumn = -1;
        r.ShowGettingStarted = -1;
        r.LogoFile = "";
        r.DataVersion = "5.3";
        landlord.write(r);
    });
    // 16.
    step([&] {
        createIfMissing("Tenant.dat");
        session_.tenants.count = static_cast<int>(recordCount(fsys::length(programFile("Tenant.dat")), TenantRecord::kSize));
    });
    // 17.
    step([&] { turnPayToCodesIntoSuppliers(); });
    // 18. The settings file names the company; the files stay in the program folder until
    // they move below.
    std::string company;
    step([&] {
        // addRprtdata may point the data folder at the settings file's default company; that name
        // is kept and the folder is set back at once, so steps 19 and 20 still work in the program
        // folder. When the settings file already existed, company stays empty.
        addRprtdata();
        company = session_.store.dataFolder();
        session_.store.setDataFolder("");
    });
    // 19.
    step([&] {
        // The length is taken before the file is created and is never below 1, so a missing or
        // empty Property.dat counts as length 1, never 0.
        const auto length = std::max<std::uintmax_t>(fsys::lengthOrZero(programFile("Property.dat")), 1);
        session_.properties.count = static_cast<int>(recordCount(length, PropertyRecord::kSize));
        createIfMissing("Property.dat");
        createIfMissing("Property.tmp");
    });
    // 20.
    step([&] {
        LandlordFile landlord(files);
        LandlordRecord r = landlord.read();
        session_.dateOrderText = trimmed(r.DateFormat);
        r.DataVersion = "6.1";
        landlord.write(r);
    });
    // 21.
    files.closeAll();
    files.setDataFolder(company.empty() ? SettingsFile::FirstCompany : company);
    moveFilesIntoCompanyFolder();
    return true;
}

// Writes the starting record and reads it back for its backup folder, which is created relative to
// the program folder. That inner step reports its own failure, including the backup-folder
// message.
void FirstRun::createLandlordDat() {
    DataStore& files = session_.store;
    LandlordFile landlord(files);
    landlord.write(startingLandlord(files));
    const LandlordRecord r = landlord.read();
    landlord.close();
    step([&] { fsys::createFolder(fsys::resolve(files.programFolder(), trimmed(r.DestinationBackupFolder))); });
}

// Does nothing when the settings file exists. Otherwise it writes the default lines with the first
// ledger date, and sets the store's data folder only when those lines name a default company.
void FirstRun::addRprtdata() {
    SettingsFile settings(programFile(SettingsFile::Name));
    if (settings.exists()) return;
    settings.writeDefault(firstLedgerDate_, session_.today(), session_.dateForm);
    if (auto company = settings.defaultCompany()) session_.store.setDataFolder(*company);
}

// Runs only when comments.dat is missing. Each item of each .cmt file, taken in path order,
// becomes two lines: the file's stem, then the item. A file A.cmt holding x and y gives A, x, A,
// y. Each .cmt file is removed in its own step.
void FirstRun::buildCommentsFromCmtFiles() {
    if (fsys::exists(programFile("comments.dat"))) return;
    createIfMissing("comments.dat");
    std::vector<std::filesystem::path> cmtFiles;
    for (const auto& entry : std::filesystem::directory_iterator(session_.store.programFolder()))
        if (entry.is_regular_file() && endsWithIgnoringCase(entry.path().filename().string(), ".cmt"))
            cmtFiles.push_back(entry.path());
    std::sort(cmtFiles.begin(), cmtFiles.end());
    std::vector<std::string> lines;
    for (const auto& file : cmtFiles) {
        const std::string key = file.stem().string();
        for (const auto& item : textfile::readItems(file)) {
            lines.push_back(key);
            lines.push_back(item);
        }
    }
    textfile::writeLines(programFile("comments.dat"), lines);
    for (const auto& file : cmtFiles) step([&] { fsys::removeFile(file); });
}

// Unique trimmed descriptions in ledger order, leaving out balance-forward lines; the file is
// written even when empty.
void FirstRun::buildChargeDescriptionsFromLedger() {
    if (fsys::exists(programFile("chargesdesc.dat"))) return;
    createIfMissing("chargesdesc.dat");
    std::vector<std::string> lines;
    if (fsys::exists(programFile("History.dat"))) {
        LedgerFile ledger(session_.store);
        ledger.open(false);
        for (const auto& line : ledger.readAll()) {
            const std::string d = trimmed(line.Description);
            if (d == ledger::BalanceForward) continue;
            if (std::find(lines.begin(), lines.end(), d) == lines.end()) lines.push_back(d);
        }
        ledger.close();
    }
    textfile::writeLines(programFile("chargesdesc.dat"), lines);
}

void FirstRun::alignDescriptions() {
    const auto file = programFile("descriptions.dat");
    std::vector<std::string> lines = textfile::readLines(file);
    // Right-aligned in 33 characters (not bytes): longer ones keep their last 33.
    for (auto& line : lines) {
        const std::string text = trimmed(line);
        const std::size_t length = utf8::length(text);
        // Example: Rent, 4 characters, becomes 29 spaces followed by Rent; a 40-character text
        // keeps characters 8 to 40 with no padding.
        line = std::string(kDescriptionWidth - std::min(length, kDescriptionWidth), ' ') +
               std::string(utf8::right(text, kDescriptionWidth));
    }
    textfile::writeLines(file, programFile("tmpdescriptions.dat"), lines);
}

// Compares trimmed text but keeps the first line as it stood, spacing included; a later line equal
// to it once trimmed is dropped.
void FirstRun::removeDuplicateChargeDescriptions() {
    const auto file = programFile("chargesdesc.dat");
    std::vector<std::string> kept, seen;
    for (const auto& line : textfile::readLines(file)) {
        const std::string t = trimmed(line);
        if (std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
        seen.push_back(t);
        kept.push_back(line);
    }
    textfile::writeLines(file, programFile("chargesdesc.tmp"), kept);
}

void FirstRun::turnPayToCodesIntoSuppliers() {
    SupplierFile suppliers(session_.store);
    // Supplier.dat counts as created only when it was missing before open.
    if (!fsys::exists(suppliers.file())) created_.insert("Supplier.dat");
    suppliers.open();
    const auto payTo = programFile("paytocodes.dat");
    if (!fsys::exists(payTo)) return;
    std::vector<SupplierRecord> records;
    // Each pay-to code becomes a supplier whose other text fields hold a single space; the file's
    // records are replaced by these, and paytocodes.dat is removed.
    for (const auto& code : textfile::readItems(payTo)) {
        SupplierRecord s;
        s.SupplierName = code;
        s.Contact = s.Phone = s.Fax = s.SupplierDesc = " ";
        records.push_back(s);
    }
    suppliers.rewrite(records);
    suppliers.close();
    fsys::removeFile(payTo);
}

void FirstRun::moveFilesIntoCompanyFolder() {
    DataStore& files = session_.store;
    step([&] { fsys::createFolder(files.dataPath()); });
    // Each file is copied to the company folder and then removed from the program folder, each
    // action in its own step.
    for (const auto& name : companyFiles()) {
        const auto from = programFile(name);
        const auto to = files.dataFile(name);
        if (fsys::exists(from) && fsys::exists(to)) {
            // The company folder already holds this file: it is never overwritten by the one
            // this run prepared.
            session_.log.error(Operation, err::FileAlreadyExists, errorDescription(err::FileAlreadyExists) + ": " + name);
            // Only a file this run made is removed; one an earlier version left stays in the
            // program folder.
            if (created_.count(name)) step([&] { fsys::removeFile(from); });
            continue;
        }
        step([&] { fsys::copyFile(from, to); });
        step([&] { fsys::removeFile(from); });
    }
}

}  // namespace kestrane
