// The overview, driven as a person would from the main window.
#include <gtest/gtest.h>

#include "ledger/PropertyHistoryFrm.h"
#include "reports/OverviewFrm.h"
#include "support/LedgerLines.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;

namespace {

// Registers the report and ledger windows. It seeds three properties, two tenants and four ledger
// lines, and later figures are checked against these.
class OverviewWindow : public test::SubsystemFixture {
protected:
    OverviewWindow() : SubsystemFixture({addReportWindows, addLedgerWindows}) {}

    void SetUp() override {
        SubsystemFixture::SetUp();
        // C3 is written without a tenant, so it can never appear among those behind.
        writeRecords<PropertyRecord>("Property.dat",
                                     {property("A1", "Harbour View", "T1"), property("B2", "Flat Two", "T2"), property("C3", "Shop")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Ann Smith"), test::tenant("T2", "Bob Jones")});
        writeRecords<HistoryRecord>(
            "History.dat",
            {test::ledgerLine("A1", "T1", "01/02/2010", "Rent", 100, 10), test::ledgerLine("B2", "T2", "01/02/2010", "Rent", 50),
             test::ledgerLine("A1", "T1", "05/02/2010", "Receipt", 0, 0, 60, "CHQ1"),
             test::ledgerLine("B2", "T2", "01/03/2010", "Rent", 200)});
    }

    // Runs `act` in the overview opened from the main window's View menu.
    void inOverview(const std::function<void(OverviewFrm&)>& act) {
        // Without this flag, a modal that never opened would skip every expectation inside `act`
        // and the test would still pass.
        bool ran = false;
        ui.onModal<OverviewFrm>("OverviewFrm", [&](OverviewFrm& w) {
            ran = true;
            act(w);
        });
        // The modal handler runs inside this click, so `act` has finished before the check below.
        open().menus.overviewItem.click();
        EXPECT_TRUE(ran);
    }
};

// Reads exactly the first five captions, so the array must hold at least five labels.
std::vector<std::string> captions(const forms::ControlArray<forms::Label>& labels) {
    std::vector<std::string> texts;
    for (int i = 0; i < 5; ++i) texts.push_back(labels[i].caption());
    return texts;
}

TEST_F(OverviewWindow, OpensOnThisMonthAndGoesBackAMonth) {
    inOverview([&](OverviewFrm& w) {
        EXPECT_EQ(w.monthLabel.caption(), "March 2010");
        EXPECT_FALSE(w.nextButton.enabled()) << "nothing is known of the months to come";
        // The third figure is 300. February billed 160 (100 + 10 on A1 and 50 on B2) and received
        // 60, and March adds B2's 200: 160 - 60 + 200 = 300.
        EXPECT_EQ(captions(w.figureValues), (std::vector<std::string>{"$ 200.00", "$ 0.00", "$ 300.00", "$ 0.00", "1"}));
        EXPECT_EQ(w.monthsChart.data().categories.size(), 12u);
        // Twelve months ending with March 2010 begin with April 2009.
        EXPECT_EQ(w.monthsChart.data().categories.front(), "Apr '09");
        ASSERT_EQ(w.behindChart.data().categories.size(), 2u);
        // B2 owes 250 (50 + 200) against A1's 50 (110 - 60), so Bob Jones is listed first.
        EXPECT_EQ(w.behindChart.data().categories[0], "Bob Jones (B2)");

        w.previousButton.click();
        EXPECT_EQ(w.monthLabel.caption(), "February 2010");
        EXPECT_TRUE(w.nextButton.enabled());
        // February alone gives 160 billed, the 60 cheque received and 100 outstanding.
        EXPECT_EQ(captions(w.figureValues), (std::vector<std::string>{"$ 160.00", "$ 60.00", "$ 100.00", "$ 0.00", "1"}));
    });
}

TEST_F(OverviewWindow, ClickingWhoIsBehindOpensTheLedgerOnThatProperty) {
    std::string listed;
    ui.onModal<PropertyHistoryFrm>("PropertyHistoryFrm", [&](PropertyHistoryFrm& l) { listed = l.property.text(); });
    inOverview([&](OverviewFrm& w) {
        // Bar 1 is the second bar, A1, so the ledger opens on A1 and the session selection moves
        // with it.
        w.behindChart.clickBar(1);
        EXPECT_EQ(listed, "A1");
        EXPECT_EQ(session.properties.selected, 1);
    });
}

TEST_F(OverviewWindow, SavingAChartAsksForAFileAndSaysWhenItCouldNotBeSaved) {
    // The answer has no extension and points into a folder that does not exist, so the save must
    // fail.
    ui.saveFiles.answers = {std::string("/nowhere/chart")};
    inOverview([&](OverviewFrm& w) {
        std::string asked;
        // Records the file the chart is asked to save to at the moment its picture changes, which
        // shows the ".png" that was added to the answer.
        w.monthsChart.observe([&](forms::Control&, forms::Property p) {
            if (p == forms::Property::Picture && w.monthsChart.saveFile()) asked = *w.monthsChart.saveFile();
        });
        w.saveMonthsButton.click();
        EXPECT_EQ(asked, "/nowhere/chart.png");
    });
    ASSERT_EQ(ui.saveFiles.asked.size(), 1u);
    // The suggested name is built from the month shown and the chart's name.
    EXPECT_EQ(ui.saveFiles.asked[0].fileName, "Overview 2010-03 months.png");
    EXPECT_EQ(ui.messageTexts().back(), "The chart could not be saved to /nowhere/chart.png.");
}

}  // namespace
