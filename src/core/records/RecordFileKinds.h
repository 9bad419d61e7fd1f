#pragma once
// Which record each record file holds, found by the file's name in any letter case.
#include <string>
#include <string_view>
#include <tuple>

#include "core/records/ExpenseRecord.h"
#include "core/records/HistoryRecord.h"
#include "core/records/LandlordRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/ReminderRecord.h"
#include "core/records/SupplierRecord.h"
#include "core/records/TenantRecord.h"
#include "core/text/LetterCase.h"

namespace kestrane {

template <class R>
struct RecordFileKind {
    using Record = R;
    const char* name;
};

inline constexpr std::tuple kRecordFileKinds{
    RecordFileKind<LandlordRecord>{"landlord.dat"}, RecordFileKind<PropertyRecord>{"Property.dat"},
    RecordFileKind<TenantRecord>{"Tenant.dat"},     RecordFileKind<HistoryRecord>{"History.dat"},
    RecordFileKind<HistoryRecord>{"history.old"},   RecordFileKind<ExpenseRecord>{"expenses.dat"},
    RecordFileKind<SupplierRecord>{"Supplier.dat"}, RecordFileKind<ReminderRecord>{"reminder.dat"}};

// Calls visit(kind) with the RecordFileKind of the file named `fileName` (a name without its
// folder) and returns true; false when no record file has that name.
template <class Visit>
bool visitRecordFileKind(std::string_view fileName, Visit&& visit) {
    return std::apply(
        [&](const auto&... kind) { return ((sameIgnoringCase(fileName, kind.name) && (visit(kind), true)) || ...); },
        kRecordFileKinds);
}

// "landlord.dat, Property.dat, ... or reminder.dat": every name visitRecordFileKind knows.
std::string recordFileNames();

}  // namespace kestrane
