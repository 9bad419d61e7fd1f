// expenses.dat at its capacity of 32,767 expenses: each of the expenses window's three views
// filled, a save with its date sort and rewrite, and the printed list.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "core/files/RecordStore.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "expenses/ExpenseReport.h"
#include "expenses/ExpensesFrm.h"
#include "BenchFolder.h"
#include "forms/ScriptedUi.h"
#include "print/RecordingSurface.h"

using namespace kestrane;

namespace {

// Writes one expense fewer than kMaxRecords, over the 1,000 properties BenchFolder creates.
// BM_ExpenseSave passes kMaxRecords to save, so the file reaches the capacity only after that
// save.
class ExpenseFolder : public bench::BenchFolder {
public:
    ExpenseFolder() : BenchFolder("expenses", 1000) {
        for (int i = 0; i < kMaxRecords - 1; ++i) {
            ExpenseRecord e;
            e.PropertyId = "P" + std::to_string(i % 1000);
            // Dates are day first, to match BenchRun's DayMonthYear form. Day and month cycle
            // independently, so i = 13 gives "14/2/2010".
            e.ExpenseDate = std::to_string(1 + i % 28) + "/" + std::to_string(1 + i % 12) + "/2010";
            e.ExpenseText = "Repairs " + std::to_string(i % 40);
            e.Cost = 99.95f;
            e.PayTo = "Supplier " + std::to_string(i % 50);
            expenses_ += encodeRecord(e);
        }
        restore();
    }
    // Rewrites expenses.dat from the bytes kept in memory, so a benchmark that changed the file
    // starts again from the same expenses.
    void restore() { write("expenses.dat", expenses_); }

private:
    std::string expenses_;
};

ExpenseFolder& folder() {
    // A function-local static, built on the first call and shared by every benchmark in this file.
    // Its destructor removes the folder when the program exits.
    static ExpenseFolder f;
    return f;
}

struct Run : bench::BenchRun {
    // Each benchmark gets its own Session and App over the shared files, with today pinned to 31
    // December 2010.
    Run() : BenchRun(folder().path(), Date{2010, 12, 31}) {}
};

void BM_ExpensesViews(benchmark::State& state) {
    Run run;
    auto& w = run.app.window<ExpensesFrm>();
    w.show();
    forms::MenuItem* views[] = {&w.byPropertyItem, &w.byCodeItem, &w.byDateItem};
    for (auto _ : state) {
        // Arg 0, 1 and 2 pick the by-property, by-code and by-date views. Each click fills the
        // list again, and reading its count keeps that work from being optimised away.
        views[state.range(0)]->click();
        benchmark::DoNotOptimize(w.list.listCount());
    }
}
BENCHMARK(BM_ExpensesViews)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ExpenseSave(benchmark::State& state) {
    Run run;
    ExpenseService expenses(run.session.store, run.session.dateForm);
    for (auto _ : state) {
        // The restore is left out of the timing, so every save starts from the same 32,766
        // expenses.
        state.PauseTiming();
        folder().restore();
        state.ResumeTiming();
        expenses.save(kMaxRecords, {"P1", Date{2010, 6, 15}, "Repairs 1", "Supplier 1", "12.50"});
    }
}
BENCHMARK(BM_ExpenseSave)->Unit(benchmark::kMillisecond);

void BM_ExpenseReport(benchmark::State& state) {
    Run run;
    // The expenses are read once, outside the loop, so only the printing is timed.
    const auto all = ExpenseService(run.session.store, run.session.dateForm).all();
    LandlordRecord landlord;
    landlord.HeadingName = "Landlord";
    for (auto _ : state) {
        // A fresh surface each iteration keeps recorded operations from piling up across
        // iterations.
        print::RecordingSurface surface;
        printExpenseReport(surface, landlord, ExpenseView::ByProperty, "31/12/2010", all);
        benchmark::DoNotOptimize(surface.ops().size());
    }
}
BENCHMARK(BM_ExpenseReport)->Unit(benchmark::kMillisecond);

}  // namespace
