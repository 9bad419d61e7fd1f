// A billing run over 1,000 properties whose ledger reaches its capacity of 32,767 lines: the
// update-ledger run (each property's four lines appended in one write and its one-time charge
// taken off), in the program and as a whole `kestrane-cli bill --mode update` process, and the
// bill of every property computed from one reading of the ledger.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Window.h"
#include "billing/BillingRun.h"
#include "billing/BillReads.h"
#include "core/files/RecordStore.h"
#include "core/platform/FileSystem.h"
#include "core/records/LandlordRecord.h"
#include "core/records/RecordCodec.h"
#include "core/settings/SettingsFile.h"
#include "forms/ScriptedUi.h"

using namespace kestrane;

namespace {

constexpr int kProperties = 1000;
constexpr int kLinesPerBill = 4;  // rent, rates, a one-time charge and the marker

class BillingFolder {
public:
    BillingFolder() {
        char pattern[] = "/tmp/kestrane-bench-billing-XXXXXX";
        folder_ = mkdtemp(pattern);
        std::filesystem::create_directory(folder_ / "MyBus");
        for (int i = 0; i < kProperties; ++i) {
            PropertyRecord p;
            p.PropertyId = "P" + std::to_string(i);
            p.TenantCode = "T" + std::to_string(i);
            p.PropertyName = "Unit " + std::to_string(i);
            p.ChargeDesc[1] = "Rent";
            p.ChargeAmount[1] = 1200.5f;
            p.ChargeTaxPct[1] = 10;
            p.ChargeDesc[2] = "Rates";
            p.ChargeAmount[2] = 80.25f;
            p.ChargeDesc[4] = "Keys";
            p.ChargeAmount[4] = 20;
            properties_ += encodeRecord(p);
            TenantRecord t;
            t.TenantCode = p.TenantCode;
            t.TenantName = "Tenant " + std::to_string(i);
            tenants_ += encodeRecord(t);
        }
        // The run fills the ledger to its capacity.
        for (int i = 0; i < kMaxRecords - kProperties * kLinesPerBill; ++i) {
            HistoryRecord h;
            h.PropId = "P" + std::to_string(i % kProperties);
            h.TenantId = "T" + std::to_string(i % kProperties);
            h.EntryDate = "01/03/2010";
            h.Description = i % 3 == 0 ? "Receipt" : i % 3 == 1 ? "Rent" : "..    Bill Processed";
            if (i % 3 == 0) h.Receipts = 1320.55f;
            if (i % 3 == 1) h.Charges = 1200.5f;
            ledger_ += encodeRecord(h);
        }
        fsys::replaceFile(folder_ / "MyBus" / "landlord.dat", encodeRecord(defaultLandlordRecord("C:\\Kestrane")));
        SettingsFile(folder_ / SettingsFile::Name).writeDefault({2010, 1, 1}, {2010, 3, 31}, ShortDateForm());
        restore();
        session_ = std::make_unique<Session>(folder_, clock_);
        session_->store.setDataFolder("MyBus\\");
        app_ = std::make_unique<App>(*session_, ui_);
        window_ = std::make_unique<Window>(*app_, "BillsPostfrm");
    }
    ~BillingFolder() {
        window_.reset();
        app_.reset();
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // The files as they were before any run.
    void restore() {
        fsys::replaceFile(folder_ / "MyBus" / "Property.dat", properties_);
        fsys::replaceFile(folder_ / "MyBus" / "Tenant.dat", tenants_);
        fsys::replaceFile(folder_ / "MyBus" / "History.dat", ledger_);
    }
    Window& window() { return *window_; }
    const std::filesystem::path& path() const { return folder_; }
    std::uintmax_t ledgerLength() { return std::filesystem::file_size(folder_ / "MyBus" / "History.dat"); }

private:
    std::filesystem::path folder_;
    std::string properties_, tenants_, ledger_;
    FixedClock clock_{Date{2010, 3, 1}};
    forms::ScriptedUi ui_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Window> window_;
};

BillingFolder& folder() {
    static BillingFolder f;
    return f;
}

void BM_UpdateLedgerRun(benchmark::State& state) {
    BillingFolder& f = folder();
    for (auto _ : state) {
        state.PauseTiming();
        f.restore();
        f.window().session.store.closeAll();
        state.ResumeTiming();
        if (!updateLedgerWithoutPrinting(f.window(), {2010, 3, 1}, "")) state.SkipWithError("the run stopped");
    }
    if (f.ledgerLength() != static_cast<std::uintmax_t>(kMaxRecords) * HistoryRecord::kSize)
        state.SkipWithError("the ledger did not reach its capacity");
}
BENCHMARK(BM_UpdateLedgerRun)->Unit(benchmark::kMillisecond);

// The same run as the command line makes it, the whole process from its start to its end.
void BM_UpdateLedgerProcess(benchmark::State& state) {
    BillingFolder& f = folder();
    // KESTRANE_CLI in the environment names another build of the program to compare.
    const char* program = std::getenv("KESTRANE_CLI") ? std::getenv("KESTRANE_CLI") : KESTRANE_CLI;
    const std::string command =
        "cd '" + f.path().string() + "' && " + program + " --today 2010-03-01 bill --mode update >/dev/null 2>&1";
    for (auto _ : state) {
        state.PauseTiming();
        f.restore();
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("the run failed");
    }
    if (f.ledgerLength() != static_cast<std::uintmax_t>(kMaxRecords) * HistoryRecord::kSize)
        state.SkipWithError("the ledger did not reach its capacity");
}
BENCHMARK(BM_UpdateLedgerProcess)->Unit(benchmark::kMillisecond);

void BM_BillOfEveryProperty(benchmark::State& state) {
    BillingFolder& f = folder();
    f.restore();
    BillReads billing(f.window());
    const BillRequest request{{2010, 3, 1}, "April  2010", true, {}};
    for (auto _ : state) {
        const BillSources sources = billing.readSources("Form_Load");
        for (int n = 1; n <= kProperties; ++n) benchmark::DoNotOptimize(billing.bill(n, request, sources, "Form_Load"));
    }
}
BENCHMARK(BM_BillOfEveryProperty)->Unit(benchmark::kMillisecond);

}  // namespace
