// The program through its Qt front end on the offscreen platform, on a folder whose ledger is at
// its capacity: the start to the main window shown.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchFolder.h"
#include "QtApplication.h"
#include "core/records/LandlordRecord.h"
#include "core/settings/SettingsFile.h"
#include "property/PropertyEditFrm.h"
#include "qt/ProgramWindows.h"
#include "qt/QtUi.h"

using namespace kestrane;

namespace {

bench::LedgerFolder& folder() {
    static bench::LedgerFolder f;
    static const bool set = [] {
        f.write("landlord.dat", encodeRecord(defaultLandlordRecord("C:\\Kestrane")));
        SettingsFile(f.path() / SettingsFile::Name)
            .writeDefault({2010, 1, 1}, {2010, 3, 31}, ShortDateForm(DateOrder::DayMonthYear, '/'));
        return true;
    }();
    (void)set;
    return f;
}

// A run of the program with the Qt windows, as main starts it.
struct QtRun {
    QtRun()
        : clock(DateTime{Date{2010, 3, 31}, 9, 0, 0}),
          session(folder().path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/')), ui(session.dateForm),
          app(session, ui) {
        app.useWindowTypes(qt::programWindows());
    }
    FixedClock clock;
    Session session;
    qt::QtUi ui;
    App app;
};

void BM_StartToMainWindow(benchmark::State& state) {
    bench::qtApplication();
    for (auto _ : state) {
        auto run = std::make_unique<QtRun>();
        run->app.start<PropertyEditFrm>();
        QApplication::processEvents();
        if (!run->app.window<PropertyEditFrm>().visible()) {
            state.SkipWithError("the main window was not shown");
            break;
        }
        run.reset();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
