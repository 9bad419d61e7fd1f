#include "cli/RecordsCommand.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "core/files/RecordFile.h"
#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/HistoryRecord.h"
#include "core/records/LandlordRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordJson.h"
#include "core/records/ReminderRecord.h"
#include "core/records/SupplierRecord.h"
#include "core/records/TenantRecord.h"
#include "core/text/LetterCase.h"

namespace kestrane::cli {

namespace {
template <class R>
int dump(const std::filesystem::path& path, std::ostream& out) {
    Channels channels;
    RecordFile<R> file(channels, 1);
    file.open(path, false);
    const int n = file.count();
    for (int i = 1; i <= n; ++i) out << recordJson(file.read(i)) << '\n';
    return 0;
}

}  // namespace

int printRecords(const std::string& file, std::ostream& out, std::ostream& err) {
    const std::filesystem::path path = fsys::resolve(".", file);
    const std::string name = lowerAscii(path.filename().string());
    try {
        if (name == "landlord.dat") return dump<LandlordRecord>(path, out);
        if (name == "property.dat") return dump<PropertyRecord>(path, out);
        if (name == "tenant.dat") return dump<TenantRecord>(path, out);
        if (name == "history.dat" || name == "history.old") return dump<HistoryRecord>(path, out);
        if (name == "expenses.dat") return dump<ExpenseRecord>(path, out);
        if (name == "supplier.dat") return dump<SupplierRecord>(path, out);
        if (name == "reminder.dat") return dump<ReminderRecord>(path, out);
    } catch (const FileError& e) {
        err << "Cannot read " << file << ": " << e.description() << " (error " << e.number() << ")\n";
        return 1;
    }
    err << "Unknown record file " << file
        << ": expected landlord.dat, Property.dat, Tenant.dat, History.dat, history.old, expenses.dat, "
           "Supplier.dat or reminder.dat\n";
    return 2;
}

}  // namespace kestrane::cli
