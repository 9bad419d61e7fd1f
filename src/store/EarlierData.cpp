#include "store/EarlierData.h"

#include <algorithm>
#include <functional>

#include "core/files/SimpleFiles.h"
#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "core/records/TenantRecord.h"
#include "core/text/Numbers.h"

namespace kestrane::earlierData {

namespace {

namespace fs = std::filesystem;

// A record file whose earlier records are shorter: each record keeps its first `copied` bytes,
// the fields the two layouts share, and takes the rest from a new blank record.
struct RecordConversion {
    const char* file;
    const char* newFile;
    std::size_t earlierLength;
    std::size_t presentLength;
    std::size_t copied;
    std::string blank;  // a new record of the present layout
    const char* version;  // the data version the conversion brings, or none
};

// Property records of earlier versions share every field up to SpareText with the present
// record; their user-defined fields, of variable length, come after it and are not taken over
// (they stay in the kept file).
const RecordConversion& propertyConversion() {
    static const RecordConversion c{"Property.dat", "PropNew.dat", 1226, PropertyRecord::kSize, 1151,
                                    encodeRecord(PropertyRecord{}), "6.2"};
    return c;
}

// Tenant records of earlier versions are the present record without its user-defined fields.
const RecordConversion& tenantConversion() {
    static const RecordConversion c{"Tenant.dat", "TenantNew.dat", 280, TenantRecord::kSize, 280,
                                    encodeRecord(TenantRecord{}), nullptr};
    return c;
}

constexpr const char* SupplierFileName = "Supplier.dat";
constexpr const char* SupplierNewFile = "SupplierNew.dat";
constexpr const char* SupplierVersion = "6.03";

enum class Form { Empty, Present, Earlier, Unclear };

Form formOf(std::uintmax_t length, std::size_t earlier, std::size_t present) {
    if (length == 0) return Form::Empty;
    const bool isEarlier = length % earlier == 0, isPresent = length % present == 0;
    if (isPresent && !isEarlier) return Form::Present;
    if (isEarlier && !isPresent) return Form::Earlier;
    return Form::Unclear;
}

// The half-written file that fsys::replaceFile leaves beside `file` when it is cut short.
fs::path halfWritten(const fs::path& file) {
    fs::path temp = file;
    temp += ".new";
    return temp;
}

void removeIfPresent(const fs::path& file) {
    if (fsys::exists(file)) fsys::removeFile(file);
}

// Whether landlord.dat holds its record; the data version is only read and written then.
bool hasLandlord(DataStore& store) { return fsys::lengthOrZero(store.dataFile("landlord.dat")) >= LandlordRecord::kSize; }

// The data version of landlord.dat; empty when there is none.
std::string storedVersion(DataStore& store) {
    if (!hasLandlord(store)) return {};
    LandlordFile landlord(store);
    const std::string version = landlord.read().DataVersion;
    landlord.close();
    return version;
}

// Writes `version` as the data version, the whole of landlord.dat written anew beside it.
void writeVersion(DataStore& store, const std::string& version) {
    LandlordFile landlord(store);
    LandlordRecord r = landlord.read();
    r.DataVersion = version;
    landlord.rewrite({r});
    landlord.close();
}

// A data version is only ever raised. True when `version` was written.
bool raiseVersion(DataStore& store, const char* version) {
    if (!version || !hasLandlord(store)) return false;
    if (versionNumber(storedVersion(store)) >= versionNumber(version)) return false;
    writeVersion(store, version);
    return true;
}

// "Property.dat.1226", or with "-2", "-3", ... when an earlier conversion's file is there.
fs::path keptName(const DataStore& store, const RecordConversion& c) {
    const std::string base = std::string(c.file) + "." + std::to_string(c.earlierLength);
    fs::path kept = store.dataFile(base);
    for (int n = 2; fsys::exists(kept); ++n) kept = store.dataFile(base + "-" + std::to_string(n));
    return kept;
}

// After the new file is whole: the version, the earlier file kept, the new file in its place.
void rollForward(DataStore& store, const RecordConversion& c, const fs::path& kept, Upgrade& done) {
    if (raiseVersion(store, c.version)) done.dataVersion = c.version;
    const fs::path target = store.dataFile(c.file);
    if (fsys::exists(target)) fsys::moveOver(target, kept);
    fsys::moveOver(store.dataFile(c.newFile), target);
}

// Whether a new file found beside the earlier one is whole: the conversion was decided.
bool decided(DataStore& store, const RecordConversion& c) {
    const std::uintmax_t fresh = fsys::length(store.dataFile(c.newFile));
    if (fresh == 0 || fresh % c.presentLength != 0) return false;
    const fs::path target = store.dataFile(c.file);
    if (!fsys::exists(target)) return true;
    const std::uintmax_t earlier = fsys::length(target);
    return formOf(earlier, c.earlierLength, c.presentLength) == Form::Earlier &&
           earlier / c.earlierLength == fresh / c.presentLength;
}

void finishRecords(DataStore& store, const RecordConversion& c, Upgrade& done) {
    const fs::path fresh = store.dataFile(c.newFile);
    removeIfPresent(halfWritten(fresh));
    if (!fsys::exists(fresh)) return;
    if (decided(store, c)) rollForward(store, c, keptName(store, c), done);
    else fsys::removeFile(fresh);
}

// Puts back what a failed conversion changed after its new file was whole.
void undo(DataStore& store, const fs::path& target, const fs::path& kept, const fs::path& fresh,
          const std::string& version) {
    if (!fsys::exists(target) && fsys::exists(kept)) fsys::moveOver(kept, target);
    removeIfPresent(fresh);
    if (hasLandlord(store) && storedVersion(store) != version) writeVersion(store, version);
}

void convertRecords(DataStore& store, EventLog& log, const RecordConversion& c, Upgrade& done) {
    finishRecords(store, c, done);
    const fs::path target = store.dataFile(c.file);
    // What is no file is for the windows that read it to report.
    if (!fsys::exists(target) || fsys::isFolder(target)) return;
    const std::uintmax_t length = fsys::length(target);
    const std::string name = c.file, earlier = std::to_string(c.earlierLength), present = std::to_string(c.presentLength);
    switch (formOf(length, c.earlierLength, c.presentLength)) {
        case Form::Empty:
        case Form::Present:
            return;
        case Form::Unclear: {
            const std::string why =
                length % c.presentLength == 0
                    ? " is a whole number of records of " + present + " bytes and of " + earlier +
                          " bytes (an earlier version's) alike, so what it holds cannot be told"
                    : " is a whole number neither of records of " + present + " bytes nor of " + earlier +
                          " bytes (an earlier version's)";
            const std::string text = name + ": its length of " + std::to_string(length) + " bytes" + why +
                                     "; it is left as it is.";
            log.error(Operation, err::BadRecordLength, text);
            done.refused.push_back(text);
            return;
        }
        case Form::Earlier:
            break;
    }
    const std::string bytes = fsys::readFile(target);
    const std::size_t count = bytes.size() / c.earlierLength;
    std::string converted;
    converted.reserve(count * c.presentLength);
    for (std::size_t i = 0; i < count; ++i) {
        converted.append(bytes, i * c.earlierLength, c.copied);
        converted.append(c.blank, c.copied, std::string::npos);
    }
    const std::string version = storedVersion(store);
    const fs::path fresh = store.dataFile(c.newFile);
    fsys::replaceFile(fresh, converted);
    const fs::path kept = keptName(store, c);
    try {
        rollForward(store, c, kept, done);
    } catch (...) {
        done.dataVersion.clear();
        undo(store, target, kept, fresh, version);
        throw;
    }
    const std::string text = name + ": " + std::to_string(count) + " records of " + earlier + " bytes became records of " +
                             present + " bytes; the earlier file is kept as " + kept.filename().string() + ".";
    log.plainEntry(text);
    done.converted.push_back(text);
}

void finishSuppliers(DataStore& store, Upgrade& done) {
    const fs::path fresh = store.dataFile(SupplierNewFile);
    removeIfPresent(halfWritten(fresh));
    if (!fsys::exists(fresh)) return;
    if (fsys::exists(store.dataFile(SupplierFileName)) || fsys::length(fresh) % SupplierRecord::kSize != 0) {
        fsys::removeFile(fresh);
        return;
    }
    if (raiseVersion(store, SupplierVersion)) done.dataVersion = SupplierVersion;
    fsys::moveOver(fresh, store.dataFile(SupplierFileName));
}

void buildSuppliers(DataStore& store, EventLog& log, Upgrade& done) {
    finishSuppliers(store, done);
    const fs::path expensesFile = store.dataFile("expenses.dat");
    if (fsys::exists(store.dataFile(SupplierFileName)) || fsys::isFolder(expensesFile) || fsys::lengthOrZero(expensesFile) == 0)
        return;
    ExpenseFile expenses(store);
    expenses.open(false);
    std::vector<std::string> names;
    expenses.forEachRecord([&](int, const ExpenseRecord& e) {
        const std::string name = trimmed(e.PayTo);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    });
    expenses.close();
    if (names.empty()) return;
    std::string bytes;
    for (const auto& name : names) {
        SupplierRecord s;
        s.SupplierName = name;
        bytes += encodeRecord(s);
    }
    const std::string version = storedVersion(store);
    const fs::path fresh = store.dataFile(SupplierNewFile);
    fsys::replaceFile(fresh, bytes);
    try {
        if (raiseVersion(store, SupplierVersion)) done.dataVersion = SupplierVersion;
        fsys::moveOver(fresh, store.dataFile(SupplierFileName));
    } catch (...) {
        done.dataVersion.clear();
        undo(store, store.dataFile(SupplierFileName), {}, fresh, version);
        throw;
    }
    const std::string text = std::string(SupplierFileName) + ": " + std::to_string(names.size()) +
                             " suppliers made from the pay-to names of expenses.dat.";
    log.plainEntry(text);
    done.converted.push_back(text);
}

// One conversion: a failure is logged and told, and the next conversion runs.
void attempt(EventLog& log, Upgrade& done, const std::string& file, const std::function<void()>& conversion) {
    try {
        conversion();
    } catch (const FileError& e) {
        log.error(Operation, e);
        done.failed.push_back(file + " could not be brought up to date from an earlier version (" + e.forPerson() +
                              "); it is left as it was.");
    }
}

}  // namespace

double versionNumber(const std::string& text) { return val(text); }

Upgrade bringUpToDate(DataStore& store, EventLog& log) {
    // Files are renamed below: none may stay open on the old ones.
    store.closeAll();
    Upgrade done;
    attempt(log, done, SupplierFileName, [&] { buildSuppliers(store, log, done); });
    attempt(log, done, propertyConversion().file, [&] { convertRecords(store, log, propertyConversion(), done); });
    attempt(log, done, tenantConversion().file, [&] { convertRecords(store, log, tenantConversion(), done); });
    store.closeAll();
    return done;
}

void finishCutShort(DataStore& store) {
    store.closeAll();
    Upgrade ignored;
    finishSuppliers(store, ignored);
    finishRecords(store, propertyConversion(), ignored);
    finishRecords(store, tenantConversion(), ignored);
}

}  // namespace kestrane::earlierData
