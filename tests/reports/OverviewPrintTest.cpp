// The overview's charts on paper: one sound page each, on A4 and on Letter.
#include <gtest/gtest.h>

#include "print/PageCheck.h"
#include "print/PrintRecord.h"
#include "print/RecordingSurface.h"
#include "reports/OverviewPrint.h"

namespace kestrane::reports {
namespace {

using forms::ChartData;
using namespace print;

// Twelve months of three series with a "$" prefix. The first label is "Apr '09" and the rest run
// "Month1" to "Month11". Billed climbs from 0 at m=0 to 123456.78 at m=11 (123456.78 * 11 / 11).
// Received is 0 in months 0, 3, 6 and 9 and 98000.5 otherwise. Expenses is 1500 except -20 at m=5,
// so zeros, a negative and six-figure values all have to fit.
ChartData upright() {
    ChartData data;
    data.valuePrefix = "$";
    data.series = {{"Billed", 0, {}}, {"Received", 0, {}}, {"Expenses", 0, {}}};
    for (int m = 0; m < 12; ++m) {
        data.categories.push_back(m == 0 ? "Apr '09" : "Month" + std::to_string(m));
        data.series[0].values.push_back(123456.78 * m / 11);
        data.series[1].values.push_back(m % 3 == 0 ? 0 : 98000.5);
        data.series[2].values.push_back(m == 5 ? -20 : 1500);
    }
    return data;
}

// Ten horizontal bars with a "€" prefix and names far longer than a label can show. Values fall
// from 99999.99 at i=0 to about 9999.999 at i=9 (99999.99 / 10).
ChartData across() {
    ChartData data;
    data.bars = ChartData::Bars::Across;
    data.valuePrefix = "€";
    data.series = {{"Owing", 0, {}}};
    for (int i = 0; i < 10; ++i) {
        data.categories.push_back("The Very Long Name Of A Family Renting A Flat (UNIT" + std::to_string(i) + ")");
        data.series[0].values.push_back(99999.99 / (i + 1));
    }
    return data;
}

// Horizontal bars with no categories and no series, only the text to print in their place.
ChartData empty() {
    ChartData data;
    data.bars = ChartData::Bars::Across;
    data.empty = "Nobody owes anything at the end of March 2010.";
    return data;
}

// Gathers the text of every PrintedText mark on the first page and skips every other kind of mark.
// The caller asserts there is exactly one page before calling, because front() on no pages is not
// allowed.
std::vector<std::string> texts(const PrintRecord& record) {
    std::vector<std::string> found;
    for (const auto& mark : record.pages().front().marks)
        if (const auto* t = std::get_if<PrintedText>(&mark)) found.push_back(t->text);
    return found;
}

TEST(OverviewPrint, EachChartIsOneSoundPageUnderItsHeading) {
    // Three charts on two paper sizes make six runs. SCOPED_TRACE names the chart and paper of any
    // failure.
    const std::pair<const char*, ChartData> charts[] = {{"twelve months", upright()}, {"who is behind", across()}, {"nobody behind", empty()}};
    for (const auto& [name, data] : charts)
        for (const Size paper : {A4Paper, LetterPaper}) {
            SCOPED_TRACE(std::string(name) + (paper == A4Paper ? " on A4" : " on Letter"));
            RecordingSurface s(paper, kPageMargin);
            PrintRecord record;
            s.recordInto(&record);
            printChart(s, {"Harbourside Lettings", "Who is behind", "March 2010"}, data);
            EXPECT_EQ(pageProblems(record), std::vector<std::string>{});
            ASSERT_EQ(record.pages().size(), 1u);
            const auto printed = texts(record);
            for (const std::string wanted : {"Harbourside Lettings", "Who is behind", "March 2010"})
                EXPECT_NE(std::find(printed.begin(), printed.end(), wanted), printed.end()) << wanted;
            // A category counts as printed when some non-empty printed text, cut to its first four
            // characters, begins the category. A label shortened after "The " still matches "The
            // Very Long Name…".
            for (const auto& category : data.categories)
                EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const std::string& t) {
                    return !t.empty() && category.starts_with(t.substr(0, 4));
                })) << category;
            // Only the empty chart has no categories, and then its message must appear as one
            // whole printed text.
            if (data.categories.empty()) {
                EXPECT_NE(std::find(printed.begin(), printed.end(), data.empty), printed.end());
            }
        }
}

}  // namespace
}  // namespace kestrane::reports
