// The ledger at its capacity of 32,767 lines over 1,000 properties: the ledger screen filled with
// every line, one property's lines and balance, the sort by date and an archive of half the
// ledger.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/Window.h"
#include "billing/BillReads.h"
#include "core/files/LedgerFile.h"
#include "core/records/LandlordRecord.h"
#include "core/files/RecordStore.h"
#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "BenchFolder.h"
#include "forms/ScriptedUi.h"
#include "ledger/LedgerService.h"
#include "ledger/PropertyHistoryFrm.h"

using namespace kestrane;

namespace {

// Kept equal to the folder's count, so the property ids P0 to P999 below match the ledger.
constexpr int kProperties = bench::LedgerFolder::kProperties;

bench::LedgerFolder& folder() {
    // Built on the first call, with all kMaxRecords ledger lines, and shared by every benchmark in
    // this file.
    static bench::LedgerFolder f;
    return f;
}

struct Run : bench::BenchRun {
    // Today is pinned to 31 March 2010, the end of the month the ledger's dates fall in.
    Run() : BenchRun(folder().path(), Date{2010, 3, 31}) {}
};

void BM_LedgerScreenEveryLine(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        // The screen is shown and unloaded in every iteration, so each show fills the list from
        // scratch.
        auto& screen = run.app.window<PropertyHistoryFrm>();
        screen.show();
        // Fewer items than kMaxRecords means not every line was listed. Any messages the scripted
        // UI recorded are reported before the run stops.
        if (screen.list.listCount() < kMaxRecords) {
            for (const auto& m : run.ui.messageTexts()) state.SkipWithError(m.c_str());
            state.SkipWithError("the ledger screen did not fill");
            break;
        }
        screen.unload();
    }
}
BENCHMARK(BM_LedgerScreenEveryLine)->Unit(benchmark::kMillisecond);

void BM_LedgerScreenOneProperty(benchmark::State& state) {
    Run run;
    auto& screen = run.app.window<PropertyHistoryFrm>();
    screen.show();
    int which = 0;
    for (auto _ : state) {
        // Alternating between P517 and P3 makes each selection change the property. With ids taken
        // as i % 1000, each of the two has 33 lines.
        screen.property.userSelect(screen.property.findItem(which++ % 2 == 0 ? "P517" : "P3"));
        benchmark::DoNotOptimize(screen.list.item(screen.list.listCount() - 2));
    }
}
BENCHMARK(BM_LedgerScreenOneProperty)->Unit(benchmark::kMillisecond);

void BM_LedgerSortByDate(benchmark::State& state) {
    Run run;
    LedgerService ledger(run.session.store, run.session.dateForm);
    for (auto _ : state) {
        // restoreLedger also removes history.old, so every timed sort starts from the same
        // unsorted file.
        state.PauseTiming();
        folder().restoreLedger();
        state.ResumeTiming();
        ledger.sort(LedgerSortKey::Date);
    }
}
BENCHMARK(BM_LedgerSortByDate)->Unit(benchmark::kMillisecond);

void BM_LedgerArchiveHalf(benchmark::State& state) {
    Run run;
    LedgerService ledger(run.session.store, run.session.dateForm);
    std::vector<std::string> ids;
    // Passes every property id, P0 to P999.
    for (int i = 0; i < kProperties; ++i) ids.push_back("P" + std::to_string(i));
    for (auto _ : state) {
        state.PauseTiming();
        folder().restoreLedger();
        state.ResumeTiming();
        // kMaxRecords / 2 is 16,383 lines.
        ledger.archive(kMaxRecords / 2, ids);
    }
}
BENCHMARK(BM_LedgerArchiveHalf)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One read of the whole ledger, block by block, as every reader of it reads it.
void BM_LedgerReadOnce(benchmark::State& state) {
    Run run;
    LedgerFile ledger(run.session.store);
    // The file is opened once, outside the loop, so only the pass over its lines is timed.
    ledger.open();
    for (auto _ : state) {
        std::size_t bytes = 0;
        // Summing the line sizes gives the pass a result that DoNotOptimize can keep alive.
        ledger.store().forEach([&](int, std::string_view line) { bytes += line.size(); });
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_LedgerReadOnce)->Unit(benchmark::kMillisecond);

void BM_BalancesOfEveryProperty(benchmark::State& state) {
    Run run;
    LedgerFile ledger(run.session.store);
    ledger.open();
    for (auto _ : state) benchmark::DoNotOptimize(balancesByProperty(ledger));
}
BENCHMARK(BM_BalancesOfEveryProperty)->Unit(benchmark::kMillisecond);

// The bill of one property as the billing screen shows it, everything read afresh.
void BM_OneBillSheet(benchmark::State& state) {
    // LedgerFolder writes no landlord.dat, so one is written into the shared folder before the run
    // is built.
    folder().write("landlord.dat", encodeRecord(defaultLandlordRecord("C:\\Kestrane")));
    Run run;
    Window window(run.app, "BillsPostfrm");
    BillReads billing(window);
    const BillRequest request{{2010, 3, 31}, "April  2010", true, {}};
    for (auto _ : state) benchmark::DoNotOptimize(billing.bill(517, request, "Form_Load"));
}
BENCHMARK(BM_OneBillSheet)->Unit(benchmark::kMillisecond);

}  // namespace
