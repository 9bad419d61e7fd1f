// The ledger at its capacity of 32,767 lines over 1,000 properties: the ledger screen filled with
// every line, one property's lines and balance, the sort by date and an archive of half the
// ledger.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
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

constexpr int kProperties = 1000;

class LedgerFolder : public bench::BenchFolder {
public:
    LedgerFolder() : BenchFolder("ledger", kProperties) {
        for (int i = 0; i < kMaxRecords; ++i) {
            HistoryRecord h;
            h.PropId = "P" + std::to_string(i % kProperties);
            h.TenantId = "T" + std::to_string(i % kProperties);
            h.EntryDate = std::to_string(1 + (kMaxRecords - i) % 28) + "/03/2010";
            h.Description = i % 2 == 0 ? "Receipt" : "Rent";
            (i % 2 == 0 ? h.Receipts : h.Charges) = 1200.55f;
            ledger_ += encodeRecord(h);
        }
        restoreLedger();
    }

    void restoreLedger() {
        write("History.dat", ledger_);
        std::filesystem::remove(path() / "MyBus" / "history.old");
    }

private:
    std::string ledger_;
};

LedgerFolder& folder() {
    static LedgerFolder f;
    return f;
}

struct Run : bench::BenchRun {
    Run() : BenchRun(folder().path(), Date{2010, 3, 31}) {}
};

void BM_LedgerScreenEveryLine(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        auto& screen = run.app.window<PropertyHistoryFrm>();
        screen.show();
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
        screen.property.userSelect(screen.property.findItem(which++ % 2 == 0 ? "P517" : "P3"));
        benchmark::DoNotOptimize(screen.list.item(screen.list.listCount() - 2));
    }
}
BENCHMARK(BM_LedgerScreenOneProperty)->Unit(benchmark::kMillisecond);

void BM_LedgerSortByDate(benchmark::State& state) {
    Run run;
    LedgerService ledger(run.session.store, run.session.dateForm);
    for (auto _ : state) {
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
    for (int i = 0; i < kProperties; ++i) ids.push_back("P" + std::to_string(i));
    for (auto _ : state) {
        state.PauseTiming();
        folder().restoreLedger();
        state.ResumeTiming();
        ledger.archive(kMaxRecords / 2, ids);
    }
}
BENCHMARK(BM_LedgerArchiveHalf)->Unit(benchmark::kMillisecond);

}  // namespace
