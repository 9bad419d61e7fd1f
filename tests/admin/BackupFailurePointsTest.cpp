// Every failure point of a backup and of a restore, tried one by one: each file they copy is
// left whole, as it was or as the copy makes it, and a copy that failed is said.
#include <gtest/gtest.h>

#include "admin/BackUpfrm2.h"
#include "admin/CompanyRestore.h"
#include "admin/Restorefrm.h"
#include "support/MainWindowFixture.h"
#include "support/WindowFailurePoints.h"

using namespace kestrane;
using test::ProgramRun;

namespace {

const std::vector<std::string> kCopied = {"Property.dat", "Tenant.dat", "History.dat", "landlord.dat"};

class BackupFailurePoints : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1"), property("B2", "Unit 2")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Jo Smith")});
    }
    // Shows the window of type W on a fresh run and runs `press` on it, at each failure point.
    template <class W>
    static std::function<void(ProgramRun&)> showAndPress(void (*press)(W&)) {
        return [press](ProgramRun& run) {
            auto& w = run.app.window<W>();
            w.show();
            press(w);
        };
    }
};

TEST_F(BackupFailurePoints, ABackupLeavesEveryCopyWholeAndSaysWhichFailed) {
    test::tryAtEveryFailurePoint(dir.path(), {"backup", {}, showAndPress<BackUpfrm2>([](BackUpfrm2& b) { b.cmdBackup2.click(); }),
                                              kCopied, "Backup/MyBus", true, true});
}

TEST_F(BackupFailurePoints, ARestoreLeavesEveryDataFileWholeAndSaysWhichFailed) {
    {
        ProgramRun run(dir.path());
        auto& b = run.app.window<BackUpfrm2>();
        b.show();
        b.cmdBackup2.click();
    }
    writeRecords<PropertyRecord>("Property.dat", {property("C3", "Changed since")});
    writeRecords<TenantRecord>("Tenant.dat", {});
    test::writeBytes(dir / "MyBus" / "history.old", "archived since");  // not in the backup: moved aside
    // The company's files are all as before or all as the backup holds; a restore cut short is
    // undone when the company is next opened.
    std::vector<std::string> files = kCopied;
    files.push_back("history.old");
    files.push_back(CompanyRestore::Journal);
    test::tryAtEveryFailurePoint(dir.path(), {"restore", {}, showAndPress<Restorefrm>([](Restorefrm& r) { r.restore(); }), files,
                                              "MyBus", false, false, [this] {
                                                  ProgramRun run(dir.path());
                                                  CompanyRestore(run.session.store).undoCutShort();
                                              }});
}

}  // namespace
