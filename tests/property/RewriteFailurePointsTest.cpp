// Every failure point of the rewrites of the property and tenant windows, tried one by one on a
// program folder through its first run (see support/FailurePoints.h): each leaves the folder
// as it was, and says so, or as the whole operation leaves it.
#include <gtest/gtest.h>

#include "core/files/TextFile.h"
#include "property/GlobalEditFrm.h"
#include "property/PropertyEditFrm.h"
#include "property/TenantFrm.h"
#include "property/TenantSortOptions.h"
#include "support/MainWindowFixture.h"
#include "support/Records.h"
#include "support/WindowFailurePoints.h"

using namespace kestrane;
using forms::MsgAnswer;
using test::Messages;
using test::ProgramRun;

namespace {

struct RewriteCase {
    const char* name;
    // The files of MyBus it changes; each may be left as it was alone, as the person is told (a
    // record saved and the comments saved after it not).
    std::vector<std::string> files;
    // Opens the window where the person starts, on a fresh run of the program.
    void (*open)(ProgramRun&);
    // What the person then does.
    std::function<void(ProgramRun&)> act;
};

void mainWindow(ProgramRun& run) { run.app.window<PropertyEditFrm>().show(); }
void tenantWindow(ProgramRun& run) { run.app.window<TenantFrm>().show(); }
void globalMessageWindow(ProgramRun& run) { run.app.window<GlobalEditFrm>().show(); }

const RewriteCase cases[] = {
    {"property delete", {"Property.dat"}, mainWindow,
     [](ProgramRun& run) {
         run.ui.answer({MsgAnswer::Yes});
         run.app.window<PropertyEditFrm>().details.deleteButton.click();
     }},
    {"property sort", {"Property.dat"}, mainWindow,
     [](ProgramRun& run) {
         auto& w = run.app.window<PropertyEditFrm>();
         w.menus.sortItem.click();
         w.sort.keys[1].setValue(true);
         w.sort.okButton.click();
     }},
    {"tenant delete", {"Tenant.dat"}, tenantWindow,
     [](ProgramRun& run) {
         run.ui.answer({MsgAnswer::Yes});
         run.app.window<TenantFrm>().deleteButton.click();
     }},
    {"tenant sort", {"Tenant.dat"}, tenantWindow,
     [](ProgramRun& run) {
         run.ui.onModal<TenantSortOptions>("TenantSortOptions", [](TenantSortOptions& o) {
             o.keys[1].setValue(true);
             o.okButton.click();
         });
         run.app.window<TenantFrm>().sortItem.click();
     }},
    {"tenant comments", {"Tenant.dat", "comments.dat"}, tenantWindow,
     [](ProgramRun& run) {
         auto& f = run.app.window<TenantFrm>();
         f.comments.setTextFromUser("Pays by card\r\nHas a dog");
         f.saveButton.click();
     }},
    {"rental comments", {"Property.dat", "RentalComments.dat"}, mainWindow,
     [](ProgramRun& run) {
         auto& w = run.app.window<PropertyEditFrm>();
         w.tabs.userSelect(PropertyEditFrm::TabRental);
         w.rental.comments.setText("Fence fixed\r\nPaint due");
         w.rental.saveButton.click();
     }},
    {"charge descriptions", {"Property.dat", "descriptions.dat"}, mainWindow,
     [](ProgramRun& run) {
         auto& w = run.app.window<PropertyEditFrm>();
         w.charges.oneTime3.userSelect(0);
         w.charges.saveButton.click();
     }},
    {"global message", {"Global.dat"}, globalMessageWindow,
     [](ProgramRun& run) {
         auto& g = run.app.window<GlobalEditFrm>();
         g.message.setTextFromUser("Rents rise in May");
         g.saveButton.click();
     }},
};

class RewriteFailurePoints : public test::MainWindowFixture, public ::testing::WithParamInterface<RewriteCase> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("B2", "Zephyr Flats", "T2"), property("A1", "Alder Court", "T1"),
                                                      property("C3", "Mews", "")});
        TenantRecord young = test::tenant("T2", "Young"), abbot = test::tenant("T1", "Abbot");
        young.Address1 = "2 Zephyr Flats";
        abbot.Address1 = "1 Alder Court";
        young.Address3 = abbot.Address3 = "Riverton";
        writeRecords<TenantRecord>("Tenant.dat", {young, abbot});
        textfile::writeLines(myBus("RentalComments.dat"), {"Mews", "Gate sticks"});
        textfile::writeLines(myBus("comments.dat"), {"T1", "Quiet"});
        // The empty description stands in the list already, so that a save adds nothing to it.
        textfile::writeLines(myBus("descriptions.dat"), {"Water", "", "Cleaning"});
        textfile::writeLines(myBus("Global.dat"), {"\"Happy new year\""});
    }
};

TEST_P(RewriteFailurePoints, LeaveTheOldStateSaidOrTheNewState) {
    const RewriteCase c = GetParam();
    test::tryAtEveryFailurePoint(dir.path(), {c.name, c.open, c.act, c.files, "MyBus", true, true});
}

INSTANTIATE_TEST_SUITE_P(PropertyAndTenantWindows, RewriteFailurePoints, ::testing::ValuesIn(cases),
[](const auto& c) { return test::testName(c.param.name); });

}  // namespace

namespace {

// The past one-off reminders the main window drops as it opens: a failure keeps every reminder
// and is written to the event log, which is what the person has of it at start-up.
TEST_F(RewriteFailurePoints, TheRemindersDroppedAtStartUp) {
    writeRecords<ReminderRecord>("reminder.dat", {test::reminder({2010, 1, 5}, ReminderRecord::RemoveWhenPast, 0),
                                                  test::reminder({2010, 6, 1}, ReminderRecord::EveryYear, 3),
                                                  test::reminder({2009, 2, 1}, ReminderRecord::RemoveWhenPast, 0)});
    test::WindowOperation op{"reminder delete at start-up", {}, mainWindow, {"reminder.dat"}};
    op.told = [log = dir / "KT.log"](ProgramRun& run) {
        Messages shown = run.ui.messageTexts();
        for (const auto& line : textfile::readLines(log))
            if (line.find("Disk full") != std::string::npos || line.find("Device I/O error") != std::string::npos)
                shown.push_back(line);
        return shown;
    };
    test::tryAtEveryFailurePoint(dir.path(), op);
}

}  // namespace

namespace {

TEST_F(RewriteFailurePoints, AFailedDeleteSaysWhatWasNotDoneAndWhy) {
    ProgramRun run(dir.path());
    auto& f = run.app.window<TenantFrm>();
    f.show();
    run.forgetMessages();
    run.ui.answer({MsgAnswer::Yes});
    fsys::faults::arm(1, fsys::Fault::DiskFull);
    f.deleteButton.click();
    fsys::faults::disarm();
    EXPECT_EQ(run.ui.messageTexts(), (Messages{"Delete this Tenant?", "The tenant was not deleted; Tenant.dat is as it was.\nDisk full"}));
    EXPECT_EQ(run.ui.messages.asked.back().icon, forms::MsgIcon::Critical);
    EXPECT_EQ(f.code.listCount(), 2);
}

}  // namespace
