/*
 * Reads the data files a report needs, builds reports over them and keeps the report choice in the
 * settings file. Each source is read through readInto, which turns a FileError into an Unread
 * entry, so a report is still built from whatever could be read. Only the files used by the
 * report's type are read. build copies those entries into its result and may write DescTotals.lst;
 * applyLateFee rewrites one property record.
 */
#include "reports/ReportService.h"

#include <functional>

#include "core/files/TextFile.h"
#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/records/Fields.h"
#include "core/text/Numbers.h"
#include "core/settings/SettingsFile.h"
#include "expenses/ExpenseService.h"
#include "ledger/LedgerService.h"
#include "store/LandlordService.h"
#include "store/PropertyService.h"
#include "store/TenantService.h"

namespace kestrane::reports {

namespace {

constexpr const char* DescTotalsName = "DescTotals.lst";

// Only FileError is caught; any other exception escapes to the caller, and the report is not
// built.
void readInto(std::vector<Unread>& unread, const std::string& name, const std::function<void()>& read) {
    try {
        read();
    } catch (const FileError& e) {
        unread.push_back({name, e});
    }
}

}  // namespace

ReportSources ReportService::read(ReportType type) {
    ReportSources sources;
    sources.form = form_;
    auto& unread = sources.unread;
    readInto(unread, "landlord.dat", [&] { sources.landlord = LandlordService(store_).read(); });
    readInto(unread, "Property.dat", [&] { sources.properties = PropertyService(store_).all(); });
    readInto(unread, "Tenant.dat", [&] { sources.tenants = TenantService(store_).all(); });
    // An expenses report skips the ledger and an income report skips the expenses, while the
    // combined report reads all five files.
    if (type != ReportType::Expenses)
        readInto(unread, "History.dat", [&] { sources.ledger = LedgerService(store_, form_).lines(); });
    if (type != ReportType::Income)
        readInto(unread, "expenses.dat", [&] { sources.expenses = ExpenseService(store_, form_).all(); });
    return sources;
}

ReportChoice ReportService::savedChoice(const ReportChoice& defaults) {
    return choiceFromSettings(SettingsFile(store_.programFile(SettingsFile::Name)).readLines(), form_, defaults);
}

void ReportService::saveChoice(const ReportChoice& choice) {
    SettingsFile settings(store_.programFile(SettingsFile::Name));
    // Reads before writing, so a read failure throws before anything is written.
    settings.writeLines(settingsWithChoice(settings.readLines(), choice, form_));
}

BuiltReport ReportService::build(const ReportChoice& choice, bool paper, bool data, bool workFile) {
    const ReportSources sources = read(choice.type);
    BuiltReport report = buildReport(choice, sources, paper, data);
    // Written only when both the caller and the report want it; a write failure throws, and the
    // built report is lost with it.
    if (workFile && report.writesDescTotals) textfile::writeLines(store_.dataFile(DescTotalsName), report.descTotals);
    report.unread = sources.unread;
    return report;
}

void ReportService::saveCsv(const std::filesystem::path& file, const ReportText& text) {
    fsys::replaceFile(file, csvText(text));
}

StatusReport ReportService::status(bool unpaidOnly, const std::string& today, bool paper, bool data,
                                   std::vector<Unread>& unread) {
    // Read as for an income report, so the expenses file is never read for the status report.
    ReportSources sources = read(ReportType::Income);
    unread = sources.unread;
    return buildStatusReport(sources, unpaidOnly, today, paper, data);
}

ReportService::LateFee ReportService::applyLateFee(int property, const std::string& tenantCode, double amount,
                                                  double taxPercent) {
    PropertyService properties(store_);
    PropertyRecord record = properties.read(property);
    if (trimmed(record.TenantCode) != tenantCode) return LateFee::TenantChanged;
    for (std::size_t slot = PropertyRecord::FirstOneTimeSlot; slot <= PropertyRecord::LastOneTimeSlot; ++slot) {
        // A slot counts as taken only when its amount is non-zero; a zero amount is reused,
        // whatever its description says.
        if (record.ChargeAmount[slot] != 0) continue;
        record.ChargeDesc[slot] = "Late Fee";
        // Narrowed to the record's single-precision fields.
        record.ChargeAmount[slot] = toSingle(amount);
        record.ChargeTaxPct[slot] = toSingle(taxPercent);
        properties.write(property, record);
        return LateFee::Applied;
    }
    return LateFee::NoFreeSlot;
}

}  // namespace kestrane::reports
