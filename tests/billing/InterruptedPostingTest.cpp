// A posting whose write fails part-way, as on a full disk: the process may not grow any file
// beyond a set size, so the ledger takes part of the bill's lines and then refuses the rest.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "billing/BillingFixture.h"
#include "billing/BillingRun.h"

using namespace kestrane;
using test::ledgerLine;

namespace {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{static_cast<rlim_t>(bytes), old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

class InterruptedPosting : public test::BillingFixture {
protected:
    void SetUp() override {
        PropertyRecord a = rented("A1", "T1");
        a.ChargeDesc[4] = "Keys";
        a.ChargeAmount[4] = 20;
        a.PropertyMessage = "Once only";
        writeRecords<PropertyRecord>("Property.dat", {a, rented("B2", "T2")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Sam Lee"), test::tenant("T2", "Kim Ode")});
        // Forty lines, and a partial line at the end that an append writes over.
        writeRecords<HistoryRecord>("History.dat",
                                    std::vector<HistoryRecord>(40, ledgerLine("Z9", "T9", "01/01/2010", "Rent", 1)));
        test::writeBytes(myBus("History.dat"), bytesOf("History.dat") + "partial");
        ledgerBefore = bytesOf("History.dat");
        propertyBefore = bytesOf("Property.dat");
    }
    // The ledger may grow by one line and a half: the bill's three lines do not fit.
    FileSizeLimit roomForALineAndAHalf() { return FileSizeLimit(40 * 170 + 170 + 85); }

    std::string ledgerBefore;
    std::string propertyBefore;
};

TEST_F(InterruptedPosting, LeavesTheLedgerAndThePropertyAsTheyWereAndSaysSo) {
    PostResult posted;
    {
        const auto limit = roomForALineAndAHalf();
        posted = billing.post(1, {2010, 3, 1}, {}, "cmdPost_Click");
    }
    EXPECT_EQ(posted.outcome, Posting::NotWritten);
    EXPECT_EQ(bytesOf("History.dat"), ledgerBefore);
    EXPECT_EQ(bytesOf("Property.dat"), propertyBefore);
    // What the billing screen tells the person, and why.
    EXPECT_EQ(notPostedText(posted), "The bill of property A1 was not posted; the ledger and the property are as they were.");
    EXPECT_FALSE(posted.why.empty());
    EXPECT_TRUE(logHas("BillsPostfrm_cmdPost_Click"));

    // Once there is room again the same bill posts whole.
    EXPECT_EQ(billing.post(1, {2010, 3, 1}, {}, "cmdPost_Click").outcome, Posting::Posted);
    EXPECT_EQ(ledgerLines().size(), 43u);
}

TEST_F(InterruptedPosting, StopsARunAtThePropertyThatFailedAndTellsWhichWereBilled) {
    bool done = true;
    {
        const auto limit = roomForALineAndAHalf();
        done = updateLedgerWithoutPrinting(window, {2010, 3, 1}, "");
    }
    EXPECT_FALSE(done);
    EXPECT_EQ(bytesOf("History.dat"), ledgerBefore);
    EXPECT_EQ(bytesOf("Property.dat"), propertyBefore);
    const auto texts = ui.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "The billing run has stopped: property 1 of 2 and the ones after it have not been billed.");
}

}  // namespace
