// A second run for a billing period: the properties billed for it already are counted before
// anything is posted, and billed again only when the person says so.
#include <gtest/gtest.h>

#include "billing/BilledBefore.h"
#include "billing/BillingFixture.h"
#include "billing/BillingRun.h"

using namespace kestrane;
using test::ledgerLine;
using forms::MsgAnswer;

namespace {

// Three rented properties: A1 and B2 have tenants, and C3's tenant code matches no tenant record.
class BillingTwice : public test::BillingFixture {
protected:
    BillingTwice() {
        writeRecords<PropertyRecord>("Property.dat", {rented("A1", "T1"), rented("B2", "T2"), rented("C3", "NOBODY")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Sam Lee"), test::tenant("T2", "Jo Smith")});
    }
    // The marker of a bill posted for `period` on `date`.
    static HistoryRecord marker(const std::string& prop, const std::string& date, const std::string& period) {
        // The marker keeps the billing period in Filler, which is what a later run compares.
        HistoryRecord m = ledgerLine(prop, "T", date, "..    Bill Processed");
        m.Filler = period;
        return m;
    }
    std::size_t markersOf(const std::string& prop) {
        std::size_t n = 0;
        // Counts only the markers of the given property, comparing the trimmed property id.
        for (const auto& l : ledgerLines()) n += trimmed(l.PropId) == prop && isBillMarker(l) ? 1 : 0;
        return n;
    }
};

TEST_F(BillingTwice, TheMarkerKeepsTheBillingPeriod) {
    // The blanks around the period are trimmed before it is kept in the marker.
    ASSERT_TRUE(updateLedgerWithoutPrinting(window, {2010, 3, 1}, " March  2010 "));
    const auto lines = ledgerLines();
    // Rent and marker for A1 and for B2; C3 is skipped for lack of a tenant.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].Description, "..    Bill Processed");
    EXPECT_EQ(trimmed(lines[1].Filler), "March  2010");
    EXPECT_EQ(trimmed(lines[0].Filler), "");  // the charge lines keep theirs blank
}

TEST_F(BillingTwice, ASecondRunAsksOnceAndNoLeavesTheBilledPropertiesOut) {
    // A1 was billed for March twice, the later on 15 February; B2 for February only; C3 has no tenant.
    writeRecords<HistoryRecord>("History.dat", {marker("A1", "15/02/2010", "March  2010"),
                                                marker("A1", "01/02/2010", "march 2010"),
                                                marker("B2", "20/02/2010", "February  2010"),
                                                marker("C3", "25/02/2010", "March  2010")});
    const std::string before = bytesOf("History.dat");

    ASSERT_TRUE(updateLedgerWithoutPrinting(window, {2010, 3, 1}, "March  2010"));

    ASSERT_FALSE(ui.messages.asked.empty());
    // Only A1 counts: its two March markers name one property, the later date is named whatever
    // the order, B2's marker is for February, and C3 has no tenant.
    EXPECT_EQ(ui.messages.asked[0],
              (forms::Message{"1 properties were already billed for March  2010 (last on 15/02/2010). Bill them again?",
                              forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2}));
    EXPECT_EQ(ui.messageTexts().back(), "Ledger has been Updated");
    // The earlier lines are left as they were; new ones are only appended.
    EXPECT_EQ(bytesOf("History.dat").substr(0, before.size()), before);
    EXPECT_EQ(markersOf("A1"), 2u);  // left out
    EXPECT_EQ(markersOf("B2"), 2u);  // billed for March now
}

TEST_F(BillingTwice, YesBillsThemAgainAndAnotherPeriodAsksNothing) {
    ASSERT_TRUE(updateLedgerWithoutPrinting(window, {2010, 3, 1}, "March  2010"));
    ui.messages.asked.clear();
    ui.answer({MsgAnswer::Yes});
    ASSERT_TRUE(updateLedgerWithoutPrinting(window, {2010, 3, 2}, "March  2010"));
    EXPECT_EQ(ui.messageTexts().front(),
              "2 properties were already billed for March  2010 (last on 01/03/2010). Bill them again?");
    EXPECT_EQ(markersOf("A1"), 2u);
    EXPECT_EQ(markersOf("B2"), 2u);

    ui.messages.asked.clear();
    ASSERT_TRUE(updateLedgerWithoutPrinting(window, {2010, 4, 1}, "April  2010"));
    EXPECT_EQ(ui.messageTexts().back(), "Ledger has been Updated");
    // The run asks nothing about billing twice, because the periods differ.
    EXPECT_EQ(ui.messages.asked.size(), 2u);  // C3 without a tenant, and the end
    EXPECT_EQ(markersOf("A1"), 3u);
}

TEST_F(BillingTwice, MarkersThatKeepNoPeriodAndABlankPeriodNeverCount) {
    writeRecords<HistoryRecord>("History.dat", {marker("A1", "15/02/2010", ""), marker("B2", "15/02/2010", "March  2010")});
    // A blank period for the run and markers without a period never match, so both properties are
    // billed with no question.
    ASSERT_TRUE(updateLedgerWithoutPrinting(window, {2010, 3, 1}, ""));
    EXPECT_EQ(markersOf("A1"), 2u);
    EXPECT_EQ(markersOf("B2"), 2u);
    EXPECT_EQ(ui.messageTexts().back(), "Ledger has been Updated");
    EXPECT_EQ(ui.messages.asked.size(), 2u);
}

TEST(BillingPeriods, AreTheSameWhateverTheBlanksAndTheLetterCase) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"March  2010", "March  2010", true}, {"March  2010", " march 2010 ", true},
                 {"March  2010", "April  2010", false}, {"5-Mar-2010", "5-Mar-2010", true},
                 {"", "", false}, {"  ", "", false}, {"March  2010", "March  20100", false}};
    // The blanks and the letter case are ignored, but a period made only of blanks matches
    // nothing, not even another blank one.
    for (const auto& c : cases) EXPECT_EQ(sameBillingPeriod(c.a, c.b), c.same) << c.a << " | " << c.b;
}

}  // namespace
