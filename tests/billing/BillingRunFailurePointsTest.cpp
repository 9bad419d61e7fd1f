// A billing run posts all its bills as one posting (one journal, one write of their lines, then
// the one-time items taken off): every failure point of it leaves the ledger and the properties
// as before, the person told, or with every bill whole; a run cut short is finished or undone
// when the folder is next opened.
#include <gtest/gtest.h>

#include <memory>

#include "billing/BillingFixture.h"
#include "billing/BillingRun.h"
#include "core/files/PostingJournal.h"
#include "core/settings/SettingsFile.h"
#include "property/PropertyEditFrm.h"
#include "support/FailurePoints.h"
#include "support/LedgerLines.h"
#include "support/ProgramRun.h"

using namespace kestrane;
using test::ledgerLine;

namespace {

class RunOfSeveralBills : public test::BillingFixture {
protected:
    void SetUp() override {
        SettingsFile(dir / SettingsFile::Name).writeDefault({2010, 1, 1}, {2010, 3, 1}, session.dateForm);
        PropertyRecord a = rented("A1", "T1");
        a.ChargeDesc[4] = "Keys";
        a.ChargeAmount[4] = 20;
        PropertyRecord b = rented("B2", "T2");
        b.PropertyMessage = "Once only";
        b.MessageMode = 1;
        PropertyRecord c = rented("C3", "NOBODY");
        PropertyRecord d = rented("D4", "T4");
        d.ChargeDesc[5] = "Cleaning";
        d.ChargeAmount[5] = 35.5f;
        writeRecords<PropertyRecord>("Property.dat", {a, b, c, d});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Sam Lee"), test::tenant("T2", "Kim Ode"),
                                                  test::tenant("T4", "Jo Ray")});
        writeRecords<HistoryRecord>("History.dat", {ledgerLine("A1", "T1", "01/02/2010", "Rent", 100, 10),
                                                    ledgerLine("A1", "T1", "01/02/2010", ledger::BillProcessed)});
    }
};

TEST_F(RunOfSeveralBills, EveryFailurePointLeavesTheOldStateSaidOrEveryBillWhole) {
    const auto folder = dir / "MyBus";
    struct Run {
        explicit Run(const std::filesystem::path& f) : run(f), w(run.app, "BillsPostfrm") {}
        test::ProgramRun run;
        Window w;
    };
    const test::FolderOperation op{
        "billing run of several bills",
        [&] {
            auto run = std::make_shared<Run>(dir.path());
            return std::function<test::Messages()>([run] {
                updateLedgerWithoutPrinting(run->w, {2010, 3, 1}, "");
                return run->run.ui.messageTexts();
            });
        },
        [&] { return test::fileState(folder, {"History.dat", "Property.dat"}); },
        // Bills in the ledger whose one-time items could not be taken off, as the person is told.
        true,
        false,
        // The main window opens the folder and finishes a run cut short.
        [&] {
            test::ProgramRun again(dir.path());
            again.app.window<PropertyEditFrm>().show();
        },
    };
    test::tryEveryFailurePoint(dir.path(), op);
}

TEST_F(RunOfSeveralBills, AJournalOfARunIsFinishedOrUndoneAtTheNextOpening) {
    const std::vector<HistoryRecord> lines = {ledgerLine("A1", "T1", "01/03/2010", "Keys", 20),
                                              ledgerLine("A1", "T1", "01/03/2010", ledger::BillProcessed),
                                              ledgerLine("D4", "T4", "01/03/2010", "Cleaning", 35.5f),
                                              ledgerLine("D4", "T4", "01/03/2010", ledger::BillProcessed)};
    PropertyRecord a = rented("A1", "T1");
    a.ChargeDesc[4] = "Keys";
    PropertyRecord d = rented("D4", "T4");
    d.ChargeDesc[5] = "Cleaning";
    const std::string ledgerBefore = bytesOf("History.dat");
    const std::string propertiesBefore = bytesOf("Property.dat");
    PostingJournal journal(session.store);

    // The lines cut short as they were written: the ledger goes back, the records stay.
    journal.begin(3, lines, {{1, a}, {4, d}});
    test::writeBytes(myBus("History.dat"), ledgerBefore + encoded(lines).substr(0, 2 * HistoryRecord::kSize + 9));
    EXPECT_FALSE(journal.finish());
    EXPECT_EQ(bytesOf("History.dat"), ledgerBefore);
    EXPECT_EQ(bytesOf("Property.dat"), propertiesBefore);
    EXPECT_FALSE(std::filesystem::exists(myBus(PostingJournal::Name)));

    // Every line in the ledger: every record is written as it was to be.
    journal.begin(3, lines, {{1, a}, {4, d}});
    test::writeBytes(myBus("History.dat"), ledgerBefore + encoded(lines));
    EXPECT_TRUE(journal.finish());
    const std::string properties = bytesOf("Property.dat");
    EXPECT_EQ(properties.substr(0, PropertyRecord::kSize), encodeRecord(a));
    EXPECT_EQ(properties.substr(3 * PropertyRecord::kSize), encodeRecord(d));
    EXPECT_EQ(properties.substr(PropertyRecord::kSize, 2 * PropertyRecord::kSize),
              propertiesBefore.substr(PropertyRecord::kSize, 2 * PropertyRecord::kSize));
    EXPECT_FALSE(std::filesystem::exists(myBus(PostingJournal::Name)));
}

}  // namespace
