// Printing a run of 100 bills into one PDF through the Qt printing surface, on the offscreen
// platform: the layout, the font measuring and the PDF writing together.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "QtApplication.h"
#include "billing/BillLayout.h"
#include "core/log/EventLog.h"
#include "core/platform/Clock.h"
#include "print/SampleBill.h"
#include "qt/QtPrintSurface.h"

using namespace kestrane;

namespace {

void BM_HundredBillsToPdf(benchmark::State& state) {
    bench::qtApplication();
    char pattern[] = "/tmp/kestrane-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    FixedClock clock{Date{2010, 3, 1}};
    EventLog log{folder / "KT.log", clock};
    const LandlordRecord landlord = test::sampleLandlord();
    const BillSheet sheet = test::sampleBill(landlord);
    const BillPrinter printer(landlord, folder, log);
    for (auto _ : state) {
        auto surface = qt::QtPrintSurface::pdfFile(folder / "bills.pdf", print::Paper::A4);
        for (int i = 0; i < 100; ++i) printer.print(*surface, sheet);
        surface->close();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_HundredBillsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
