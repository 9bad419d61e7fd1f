// Every failure point of the reminder list's rewrites (a reminder deleted, the sort, a reminder
// saved), tried one by one on a program folder: reminder.dat is left as it was, and the person
// told, or as the operation leaves it; no reminder is ever lost.
#include <gtest/gtest.h>

#include "reminders/ReminderEditFrmNew.h"
#include "reminders/ReminderViewFrm.h"
#include "support/MainWindowFixture.h"
#include "support/WindowFailurePoints.h"

using namespace kestrane;
using test::ProgramRun;

namespace {

struct ReminderRewrite {
    const char* name;
    std::function<void(ProgramRun&, ReminderViewFrm&)> act;
};

const ReminderRewrite rewrites[] = {
    {"reminder deleted",
     [](ProgramRun&, ReminderViewFrm& w) {
         w.list.userSelect(1);
         w.deleteButton.click();
     }},
    {"reminder sort", [](ProgramRun&, ReminderViewFrm& w) { w.sortButton.click(); }},
    {"reminder saved",
     [](ProgramRun& run, ReminderViewFrm& w) {
         run.ui.onModal<ReminderEditFrmNew>("ReminderEditFrmNew", [](ReminderEditFrmNew& e) {
             e.message.setText("Changed");
             e.saveButton.click();
         });
         w.list.userSelect(0);
         w.editButton.click();
     }},
};

class ReminderFailurePoints : public test::MainWindowFixture, public ::testing::WithParamInterface<ReminderRewrite> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<ReminderRecord>("reminder.dat", {test::reminder({2010, 6, 1}, ReminderRecord::EveryYear, 3, "June"),
                                                      test::reminder({2009, 4, 1}, ReminderRecord::EveryMonth, 3, "April"),
                                                      test::reminder({2010, 5, 9}, ReminderRecord::EveryYear, 3, "May")});
    }
};

TEST_P(ReminderFailurePoints, LeaveTheRemindersAsTheyWereSaidOrAsTheOperationLeavesThem) {
    const ReminderRewrite c = GetParam();
    test::tryAtEveryFailurePoint(dir.path(), {c.name, [](ProgramRun& run) { run.app.window<ReminderViewFrm>().show(); },
                                              [act = c.act](ProgramRun& run) { act(run, run.app.window<ReminderViewFrm>()); },
                                              {"reminder.dat"}});
}

INSTANTIATE_TEST_SUITE_P(ReminderList, ReminderFailurePoints, ::testing::ValuesIn(rewrites),
                         [](const auto& c) { return test::testName(c.param.name); });

}  // namespace
