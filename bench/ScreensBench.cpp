// The program through its Qt front end on the offscreen platform, on a folder whose ledger is at
// its capacity: the start to the main window shown, and the ledger window shown with every line.
#include <benchmark/benchmark.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "BenchFolder.h"
#include "QtApplication.h"
#include "core/records/LandlordRecord.h"
#include "core/settings/SettingsFile.h"
#include "ledger/PropertyHistoryFrm.h"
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

// Above 880 lines the ledger window warns of the ledger's size in a modal message, which nothing
// answers offscreen: this answers each one shown, as the person would, with its own button.
class MessageAnswerer {
public:
    MessageAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    if (QPushButton* button = box->defaultButton()) button->click();
                    else box->reject();
                }
        });
        timer_.start(0);
    }

private:
    QTimer timer_;
};

void BM_LedgerWindowEveryLine(benchmark::State& state) {
    bench::qtApplication();
    QtRun run;
    run.session.store.setDataFolder("MyBus\\");
    MessageAnswerer answerer;
    for (auto _ : state) {
        auto& screen = run.app.window<PropertyHistoryFrm>();
        screen.show();
        QApplication::processEvents();
        if (screen.list.listCount() < kMaxRecords) {
            state.SkipWithError("the ledger window did not fill");
            break;
        }
        screen.unload();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LedgerWindowEveryLine)->Unit(benchmark::kMillisecond);

}  // namespace
