// Every failure point of a backup and of a restore, tried one by one: each file they copy is
// left whole, as it was or as the copy makes it, and a copy that failed is said.
#include <gtest/gtest.h>

#include <memory>

#include "admin/BackUpfrm2.h"
#include "admin/CompanyRestore.h"
#include "admin/Restorefrm.h"
#include "support/FailurePoints.h"
#include "support/MainWindowFixture.h"
#include "support/ProgramRun.h"

using namespace kestrane;
using test::Messages;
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
    // Runs `press` on the window of type W opened on a fresh run, at each failure point.
    template <class W>
    void tryEachPoint(const std::string& name, const std::filesystem::path& copies, void (*press)(W&),
                      const std::vector<std::string>& files = kCopied, bool apart = true,
                      std::function<void()> reopen = {}) {
        test::FolderOperation op{
            name,
            [&] {
                auto run = std::make_shared<ProgramRun>(dir.path());
                return std::function<Messages()>([run, press] {
                    auto& w = run->app.window<W>();
                    w.show();
                    press(w);
                    return run->ui.messageTexts();
                });
            },
            [&] { return test::fileState(copies, files); },
            apart,
            apart,
            reopen,
        };
        const auto tally = test::tryEveryFailurePoint(dir.path(), op);
        std::cout << "[ failure points ] " << name << ": " << tally.steps << " steps, " << tally.tried << " runs with a fault\n";
    }
};

TEST_F(BackupFailurePoints, ABackupLeavesEveryCopyWholeAndSaysWhichFailed) {
    tryEachPoint<BackUpfrm2>("backup", dir / "Backup" / "MyBus", [](BackUpfrm2& b) { b.cmdBackup2.click(); });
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
    tryEachPoint<Restorefrm>(
        "restore", dir / "MyBus", [](Restorefrm& r) { r.restore(); }, files, false, [this] {
            ProgramRun run(dir.path());
            CompanyRestore(run.session.store).undoCutShort();
        });
}

}  // namespace
