// Every failure point of what billing and receipts write, tried one by one (see
// support/FailurePoints.h): the ledger and the property are left as they were, and the person
// is told, or as the whole posting leaves them.
#include <gtest/gtest.h>

#include "billing/BillingFixture.h"
#include "billing/BillingRun.h"
#include "billing/ReceiptEntering.h"
#include "core/settings/SettingsFile.h"
#include "property/PropertyEditFrm.h"
#include "support/WindowFailurePoints.h"

using namespace kestrane;
using test::ledgerLine;
using test::ProgramRun;

namespace {

struct PostingCase {
    const char* name;
    const char* window;
    std::function<void(Window&)> act;
};

const PostingCase cases[] = {
    {"billing run", "BillsPostfrm", [](Window& w) { updateLedgerWithoutPrinting(w, {2010, 3, 1}, ""); }},
    {"receipt with a late fee", "ReceiptsFrm",
     [](Window& w) {
         ReceiptEntry e;
         e.propertyId = "A1";
         e.date = Date{2010, 3, 20};
         e.amount = "400";
         e.reference = "chq 12";
         e.feeShown = "15";
         e.taxRatePct = "10";
         ReceiptService receipts = receiptServiceOf(w);
         postReceipt(w, receipts, e, "cmdProcess_Click");
     }},
};

class PostingFailurePoints : public test::BillingFixture, public ::testing::WithParamInterface<PostingCase> {
protected:
    void SetUp() override {
        SettingsFile(dir / SettingsFile::Name).writeDefault({2010, 1, 1}, {2010, 3, 1}, session.dateForm);
        PropertyRecord a = rented("A1", "T1");
        a.ChargeDesc[4] = "Keys";
        a.ChargeAmount[4] = 20;
        a.PropertyMessage = "Once only";
        a.MessageMode = 1;
        a.LateFeeApplies = "yes";
        a.LateFeeEnabled = -1;
        a.LateFeeAmount = "15";
        writeRecords<PropertyRecord>("Property.dat", {a});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Sam Lee")});
        writeRecords<HistoryRecord>("History.dat", {ledgerLine("A1", "T1", "01/02/2010", "Rent", 100, 10),
                                                    ledgerLine("A1", "T1", "01/02/2010", ledger::BillProcessed)});
    }
};

TEST_P(PostingFailurePoints, LeaveTheOldStateSaidOrTheNewState) {
    const PostingCase c = GetParam();
    test::WindowOperation op{c.name, {},
                             // With one window of the billing screens open.
                             [act = c.act, window = c.window](ProgramRun& run) {
                                 Window w(run.app, window);
                                 act(w);
                             },
                             {"History.dat", "Property.dat"}};
    // A bill in the ledger whose one-time items could not be taken off, as the person is told.
    op.filesApart = true;
    // The main window opens the folder and finishes a posting cut short.
    op.reopen = [&] {
        ProgramRun again(dir.path());
        again.app.window<PropertyEditFrm>().show();
    };
    test::tryAtEveryFailurePoint(dir.path(), op);
}

INSTANTIATE_TEST_SUITE_P(Billing, PostingFailurePoints, ::testing::ValuesIn(cases), [](const auto& c) { return test::testName(c.param.name); });

}  // namespace
