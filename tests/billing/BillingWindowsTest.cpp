// The small windows of a billing run.
#include <gtest/gtest.h>

#include "billing/ProcessingBillsfrm.h"
#include "billing/UpdatingLedgerInfoFrm.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;

namespace {
class BillingWindows : public test::MainWindowFixture {};
}  // namespace

TEST_F(BillingWindows, TheLedgerNoticeCanBeSwitchedOffForGood) {
    // Run once without ticking the box and once ticking it: the landlord record keeps 0, then -1.
    for (bool tick : {false, true}) {
        auto& notice = app.window<UpdatingLedgerInfoFrm>();
        notice.show();
        EXPECT_EQ(notice.caption(), "Updating Ledger");
        if (tick) notice.dontShowAgain.click();
        notice.okButton.click();
        EXPECT_FALSE(notice.loaded());
        EXPECT_EQ(storedLandlord().HideLedgerNotice, tick ? -1 : 0);
    }
}

TEST_F(BillingWindows, TheProgressRunsFromZeroToTheNumberOfProperties) {
    auto& processing = app.window<ProcessingBillsfrm>();
    processing.show();
    // begin() sets the maximum to the number of properties and the value to 0; at() moves it to
    // that bill.
    processing.begin(3);
    EXPECT_EQ(processing.progress.value(), 0);
    EXPECT_EQ(processing.progress.max(), 3);
    processing.at(2);
    EXPECT_EQ(processing.progress.value(), 2);
}
