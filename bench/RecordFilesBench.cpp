// Record files at the capacity of the format (32,767 records each): counting, reading every
// record, and summing each property's balance in one pass over the ledger.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/files/DataStore.h"
#include "core/files/LedgerFile.h"
#include "core/files/PropertyFile.h"
#include "core/files/RecordStore.h"
#include "core/files/TenantFile.h"
#include "core/platform/FileSystem.h"
#include "core/records/RecordCodec.h"

using namespace kestrane;

namespace {

// Writes the three files once per run into a folder under /tmp.
class Fixture {
public:
    Fixture() {
        char pattern[] = "/tmp/kestrane-bench-XXXXXX";
        // mkdtemp replaces the XXXXXX in the pattern in place, giving a new folder for each
        // process.
        folder_ = mkdtemp(pattern);
        std::filesystem::create_directory(folder_ / "MyBus");
        // Every file gets kMaxRecords records, the format's capacity.
        const int n = kMaxRecords;
        std::string properties, tenants, ledger;
        for (int i = 0; i < n; ++i) {
            PropertyRecord p;
            // Property ids repeat every 500 records, so 500 ids are shared across 32,767
            // properties, while tenant codes T0 to T32766 are all distinct.
            p.PropertyId = "P" + std::to_string(i % 500);
            p.TenantCode = "T" + std::to_string(i);
            p.PropertyName = "Unit " + std::to_string(i);
            p.ChargeAmount[1] = 1200.5f;
            properties += encodeRecord(p);
            TenantRecord t;
            t.TenantCode = "T" + std::to_string(i);
            t.TenantName = "Tenant " + std::to_string(i);
            tenants += encodeRecord(t);
            HistoryRecord h;
            // Ledger lines are spread over the same 500 ids, so the one-pass balance produces 500
            // groups.
            h.PropId = "P" + std::to_string(i % 500);
            h.TenantId = t.TenantCode;
            h.EntryDate = "01/03/2010";
            // Every third line, starting at i = 0, is a receipt of 12.3 with no tax. The other two
            // are rent charged at 12.3 with 1.23 tax.
            h.Description = i % 3 == 0 ? "Receipt" : "Rent";
            (i % 3 == 0 ? h.Receipts : h.Charges) = 12.3f;
            h.Tax = i % 3 == 0 ? 0.f : 1.23f;
            ledger += encodeRecord(h);
        }
        fsys::replaceFile(folder_ / "MyBus" / "Property.dat", properties);
        fsys::replaceFile(folder_ / "MyBus" / "Tenant.dat", tenants);
        fsys::replaceFile(folder_ / "MyBus" / "History.dat", ledger);
        // The store is created only after all three files exist, with its data folder given in the
        // backslash form "MyBus\\".
        store_ = std::make_unique<DataStore>(folder_);
        store_->setDataFolder("MyBus\\");
    }
    ~Fixture() {
        // The store is destroyed before the folder, and the error_code overload of remove_all
        // keeps a failed removal from throwing in the destructor.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    DataStore& store() { return *store_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<DataStore> store_;
};

Fixture& fixture() {
    // Built once, on first use, and shared by every benchmark in this file, so the files are
    // written only once per process.
    static Fixture f;
    return f;
}

void BM_CountRecords(benchmark::State& state) {
    PropertyFile properties(fixture().store());
    TenantFile tenants(fixture().store());
    LedgerFile ledger(fixture().store());
    // The files are opened outside the loop, so only the counts are timed.
    properties.open();
    tenants.open();
    ledger.open();
    for (auto _ : state) {
        benchmark::DoNotOptimize(properties.count() + tenants.count() + ledger.count());
    }
}
BENCHMARK(BM_CountRecords);

void BM_ReadEveryProperty(benchmark::State& state) {
    PropertyFile properties(fixture().store());
    properties.open();
    for (auto _ : state) benchmark::DoNotOptimize(properties.readAll().size());
    // Items processed are iterations times 32,767, so the library reports records per second.
    state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_ReadEveryProperty)->Unit(benchmark::kMillisecond);

void BM_ReadEveryTenant(benchmark::State& state) {
    TenantFile tenants(fixture().store());
    tenants.open();
    for (auto _ : state) benchmark::DoNotOptimize(tenants.readAll().size());
    state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_ReadEveryTenant)->Unit(benchmark::kMillisecond);

void BM_ReadEveryLedgerLine(benchmark::State& state) {
    LedgerFile ledger(fixture().store());
    ledger.open();
    for (auto _ : state) benchmark::DoNotOptimize(ledger.readAll().size());
    state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_ReadEveryLedgerLine)->Unit(benchmark::kMillisecond);

void BM_BalancesInOnePass(benchmark::State& state) {
    LedgerFile ledger(fixture().store());
    ledger.open();
    // One pass over the ledger yields the 500 property balances.
    for (auto _ : state) benchmark::DoNotOptimize(balancesByProperty(ledger).size());
    state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_BalancesInOnePass)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines the program's main, which runs every benchmark registered with BENCHMARK.
BENCHMARK_MAIN();
