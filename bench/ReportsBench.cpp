// The reports at the format's capacity: a ledger of 32,767 lines over 1,000 properties and
// 32,766 expenses with about 200 descriptions. The status report, each kind of income report
// (tenant or property; charges and receipts, charges, receipts), each form of the expenses report
// (by property or description; in detail or totals only) and the combined report, as the report
// screen builds them from the files; and the same section totals computed as the first design did,
// one scan of the ledger or of the expenses per group (LiteralReports.h). Before it is timed, the
// literal build's totals are checked against ours on a smaller folder, and after, on this one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFolder.h"
#include "LiteralReports.h"
#include "reports/OverviewFigures.h"
#include "reports/ReportService.h"

using namespace kestrane;
using namespace kestrane::reports;

namespace {

const std::string Today = "31-December-2010";

bench::ReportsFolder& fullFolder() {
    static bench::ReportsFolder f(kMaxRecords, kMaxRecords - 1, 1000);
    return f;
}

bench::ReportsFolder& smallFolder() {
    static bench::ReportsFolder f(3000, 2000, 120);
    return f;
}

struct Run : bench::BenchRun {
    explicit Run(const bench::BenchFolder& folder) : BenchRun(folder.path(), Date{2010, 12, 31}) {}
    ReportService service{session.store, session.dateForm};
};

ReportChoice choiceOf(ReportType type, ReportGrouping by, bool charges, bool receipts, bool totalsOnly) {
    ReportChoice choice{type, by, charges, receipts, totalsOnly, Date{2010, 1, 1}, Date{2010, 12, 31}};
    choice.followType();
    return choice;
}

ReportChoice income(ReportGrouping by, bool charges, bool receipts) {
    return choiceOf(ReportType::Income, by, charges, receipts, false);
}
ReportChoice expenses(ReportGrouping by, bool totalsOnly) {
    return choiceOf(ReportType::Expenses, by, false, false, totalsOnly);
}
ReportChoice combined(bool totalsOnly) {
    return choiceOf(ReportType::IncomeExpenses, ReportGrouping::Property, false, true, totalsOnly);
}

// Whether the literal build's totals are ours; the benchmark is skipped when not, or when there
// is nothing to compare.
bool same(benchmark::State& state, const bench::SectionTotals& literal, const bench::SectionTotals& ours,
          const std::string& folder) {
    if (ours.empty()) {
        state.SkipWithError(("no section totals to compare on the " + folder + " folder").c_str());
        return false;
    }
    if (literal == ours) return true;
    std::size_t at = 0;
    while (at < literal.size() && at < ours.size() && literal[at] == ours[at]) ++at;
    const std::string message = "the literal totals differ from ours on the " + folder + " folder at section " +
                                std::to_string(at) + ": " + (at < literal.size() ? literal[at] : "(none)") +
                                " against " + (at < ours.size() ? ours[at] : "(none)");
    state.SkipWithError(message.c_str());
    return false;
}

bench::SectionTotals ourTotals(Run& run, const ReportChoice& choice) {
    return bench::sectionTotals(run.service.build(choice, false, true, false).text);
}

bench::SectionTotals ourStatus(Run& run) {
    std::vector<Unread> unread;
    return bench::statusTotals(run.service.status(false, Today, false, true, unread));
}

void BM_StatusReportFromFiles(benchmark::State& state) {
    Run run(fullFolder());
    std::vector<Unread> unread;
    for (auto _ : state) benchmark::DoNotOptimize(run.service.status(false, Today, false, true, unread));
    if (!unread.empty()) state.SkipWithError(("unread: " + unread.front().file).c_str());
}
BENCHMARK(BM_StatusReportFromFiles)->Unit(benchmark::kMillisecond);

void BM_StatusReportFromSources(benchmark::State& state) {
    Run run(fullFolder());
    const ReportSources sources = run.service.read(ReportType::Income);
    for (auto _ : state) benchmark::DoNotOptimize(buildStatusReport(sources, false, Today, false));
}
BENCHMARK(BM_StatusReportFromSources)->Unit(benchmark::kMillisecond);

void BM_LiteralStatusReportFromFiles(benchmark::State& state) {
    {
        Run small(smallFolder());
        if (!same(state, bench::literalStatus(small.service.read(ReportType::Income)), ourStatus(small), "small"))
            return;
    }
    Run run(fullFolder());
    bench::SectionTotals literal;
    for (auto _ : state) literal = bench::literalStatus(run.service.read(ReportType::Income));
    same(state, literal, ourStatus(run), "full");
}
BENCHMARK(BM_LiteralStatusReportFromFiles)->Unit(benchmark::kMillisecond)->Iterations(2);

// The overview's figures of December 2010 as its window shows them: the files read once, then
// one pass over the ledger and one over the expenses.
void BM_OverviewFromFiles(benchmark::State& state) {
    Run run(fullFolder());
    for (auto _ : state) {
        const ReportSources sources = run.service.read(ReportType::IncomeExpenses);
        if (!sources.unread.empty()) {
            state.SkipWithError(("unread: " + sources.unread.front().file).c_str());
            break;
        }
        benchmark::DoNotOptimize(overviewFigures(sources, Month{2010, 12}).outstanding);
    }
}
BENCHMARK(BM_OverviewFromFiles)->Unit(benchmark::kMillisecond);

void BM_OverviewFromSources(benchmark::State& state) {
    Run run(fullFolder());
    const ReportSources sources = run.service.read(ReportType::IncomeExpenses);
    for (auto _ : state) benchmark::DoNotOptimize(overviewFigures(sources, Month{2010, 12}).outstanding);
}
BENCHMARK(BM_OverviewFromSources)->Unit(benchmark::kMillisecond);

// A report as the report screen builds it, from the files, for the screen.
void BM_ReportFromFiles(benchmark::State& state, ReportChoice choice) {
    Run run(fullFolder());
    for (auto _ : state) {
        BuiltReport report = run.service.build(choice, false, false);
        if (!report.unread.empty()) {
            state.SkipWithError(("unread: " + report.unread.front().file).c_str());
            break;
        }
        benchmark::DoNotOptimize(report.text.lines.size());
    }
}

// The same report built from the sources read once beforehand: the build without the reads.
void BM_ReportFromSources(benchmark::State& state, ReportChoice choice) {
    Run run(fullFolder());
    const ReportSources sources = run.service.read(choice.type);
    for (auto _ : state) benchmark::DoNotOptimize(buildReport(choice, sources, false).text.lines.size());
}

// The section totals of the report with one scan per group, from the files.
void BM_LiteralReportFromFiles(benchmark::State& state, ReportChoice choice) {
    {
        Run small(smallFolder());
        if (!same(state, bench::literalReport(choice, small.service.read(choice.type)), ourTotals(small, choice),
                  "small"))
            return;
    }
    Run run(fullFolder());
    bench::SectionTotals literal;
    for (auto _ : state) literal = bench::literalReport(choice, run.service.read(choice.type));
    same(state, literal, ourTotals(run, choice), "full");
}

#define REPORT_BENCHMARKS(name, choice)                                                              \
    BENCHMARK_CAPTURE(BM_ReportFromFiles, name, choice)->Unit(benchmark::kMillisecond);              \
    BENCHMARK_CAPTURE(BM_ReportFromSources, name, choice)->Unit(benchmark::kMillisecond);            \
    BENCHMARK_CAPTURE(BM_LiteralReportFromFiles, name, choice)->Unit(benchmark::kMillisecond)->Iterations(2)

REPORT_BENCHMARKS(income1_tenant_both, income(ReportGrouping::Tenant, true, true));
REPORT_BENCHMARKS(income2_tenant_charges, income(ReportGrouping::Tenant, true, false));
REPORT_BENCHMARKS(income3_tenant_receipts, income(ReportGrouping::Tenant, false, true));
REPORT_BENCHMARKS(income4_property_both, income(ReportGrouping::Property, true, true));
REPORT_BENCHMARKS(income5_property_charges, income(ReportGrouping::Property, true, false));
REPORT_BENCHMARKS(income6_property_receipts, income(ReportGrouping::Property, false, true));
REPORT_BENCHMARKS(expensesA_property_detail, expenses(ReportGrouping::Property, false));
REPORT_BENCHMARKS(expensesB_property_totals, expenses(ReportGrouping::Property, true));
REPORT_BENCHMARKS(expensesC_description_detail, expenses(ReportGrouping::Description, false));
REPORT_BENCHMARKS(expensesD_description_totals, expenses(ReportGrouping::Description, true));
REPORT_BENCHMARKS(combined_detail, combined(false));
REPORT_BENCHMARKS(combined_totals, combined(true));

}  // namespace
