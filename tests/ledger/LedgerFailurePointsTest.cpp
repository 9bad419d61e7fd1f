// Every failure point of the ledger's rewrites (an edited line saved, a line deleted, the sort
// and the archive), tried one by one on a program folder: each leaves the ledger and the archive
// as they were, and says so, or as the whole operation leaves them.
#include <gtest/gtest.h>

#include "ledger/PropertyHistoryFrm.h"
#include "ledger/SortLedgerFrm.h"
#include "support/LedgerLines.h"
#include "support/MainWindowFixture.h"
#include "support/WindowFailurePoints.h"

using namespace kestrane;
using forms::MsgAnswer;
using test::ledgerLine;
using test::ProgramRun;

namespace {

struct LedgerRewrite {
    const char* name;
    std::function<void(ProgramRun&, PropertyHistoryFrm&)> act;
};

const LedgerRewrite rewrites[] = {
    {"ledger line saved",
     [](ProgramRun&, PropertyHistoryFrm& w) {
         w.list.userSelect(1);
         w.charges.setText("325.50");
         w.saveButton.click();
     }},
    {"ledger line deleted",
     [](ProgramRun& run, PropertyHistoryFrm& w) {
         w.list.userSelect(1);
         run.ui.answer({MsgAnswer::Yes});
         w.deleteButton.click();
     }},
    {"ledger sort",
     [](ProgramRun& run, PropertyHistoryFrm& w) {
         run.ui.onModal<SortLedgerFrm>("SortLedgerFrm", [](SortLedgerFrm& s) {
             s.byProperty.setValue(true);
             s.okButton.click();
         });
         w.sortItem.click();
     }},
    {"ledger archive",
     [](ProgramRun& run, PropertyHistoryFrm& w) {
         w.sendToArchiveItem.click();
         w.list.userSelect(2);
         run.ui.answer({MsgAnswer::Yes});
         w.archiveOkButton.click();
     }},
    {"ledger line added",
     [](ProgramRun&, PropertyHistoryFrm& w) { w.addItem.click(); }},
};

class LedgerFailurePoints : public test::MainWindowFixture, public ::testing::WithParamInterface<LedgerRewrite> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("B2", "Zephyr Flats", "T2"), property("A1", "Alder Court", "T1")});
        writeRecords<HistoryRecord>("History.dat", {ledgerLine("B2", "T2", "01/02/2010", "Rent", 300),
                                                    ledgerLine("A1", "T1", "01/02/2010", "Rent", 400, 40),
                                                    ledgerLine("A1", "T1", "05/02/2010", "Receipt", 0, 0, 440, "CHQ1"),
                                                    ledgerLine("B2", "T2", "01/03/2010", "Rent", 300)});
        writeRecords<HistoryRecord>("history.old", {ledgerLine("A1", "T1", "01/01/2010", "Rent", 400)});
    }
};

TEST_P(LedgerFailurePoints, LeaveTheOldLedgerSaidOrTheNewOne) {
    const LedgerRewrite c = GetParam();
    test::WindowOperation op{c.name, [](ProgramRun& run) { run.app.window<PropertyHistoryFrm>().show(); },
                             [act = c.act](ProgramRun& run) { act(run, run.app.window<PropertyHistoryFrm>()); },
                             {"History.dat", "history.old"}};
    // The ledger screen finishes or undoes an archive that a crash cut short as it opens.
    op.reopen = [&] {
        ProgramRun run(dir.path());
        LedgerService(run.session.store, run.session.dateForm).recover();
    };
    test::tryAtEveryFailurePoint(dir.path(), op);
}

INSTANTIATE_TEST_SUITE_P(LedgerScreen, LedgerFailurePoints, ::testing::ValuesIn(rewrites),
                         [](const auto& c) { return test::testName(c.param.name); });

}  // namespace
