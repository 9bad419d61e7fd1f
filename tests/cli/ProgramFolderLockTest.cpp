// kestrane-cli keeps off a program folder another copy has open, and works on KESTRANE_HOME
// when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cli/CliProcess.h"
#include "core/platform/ProgramFolder.h"
#include "support/TempFolder.h"

using kestrane::test::CliRun;
using kestrane::test::runCli;
using kestrane::test::TempFolder;

namespace fs = std::filesystem;

TEST(ProgramFolderLock, ACommandOnAFolderInUseIsRefusedAndRunsOnceItIsFree) {
    TempFolder top;
    const fs::path program = top / "program";
    fs::create_directory(program);
    {
        // The test takes the folder lock itself, as another open copy would. The block's end
        // releases it before the final `init`.
        kestrane::FolderLock open(program);
        ASSERT_TRUE(open.held());
        const CliRun refused = runCli(program, "--today 2010-03-01 init");
        // Status 3 marks a folder in use, apart from the status 1 the other refusals in these
        // tests return.
        EXPECT_EQ(refused.status, 3) << refused.both();
        EXPECT_NE(refused.err.find("The program folder " + program.string() + " is in use"), std::string::npos)
            << refused.err;
        // The refused command wrote nothing into the folder.
        EXPECT_FALSE(fs::exists(program / "Rprtdata.lst"));
        // Reading one named file takes no lock.
        const CliRun read = runCli(program, "records MyBus/Tenant.dat");
        EXPECT_EQ(read.err.find("in use"), std::string::npos) << read.err;
    }
    const CliRun init = runCli(program, "--today 2010-03-01 init");
    EXPECT_EQ(init.status, 0) << init.both();
    EXPECT_TRUE(fs::exists(program / "Rprtdata.lst"));
}

TEST(ProgramFolderLock, KestraneHomeIsWorkedOnWhereverTheCommandStarts) {
    TempFolder top;
    const fs::path elsewhere = top / "elsewhere";
    const fs::path home = top / "rentals";
    fs::create_directory(elsewhere);
    ::setenv("KESTRANE_HOME", home.c_str(), 1);
    const CliRun tenants = runCli(elsewhere, "tenants");
    const CliRun init = runCli(elsewhere, "--today 2010-03-01 init");
    ::unsetenv("KESTRANE_HOME");
    // `tenants` runs before `init`, while the home folder does not exist yet, so it is refused.
    EXPECT_EQ(tenants.status, 1);
    EXPECT_NE(tenants.err.find("which is no folder"), std::string::npos) << tenants.err;
    EXPECT_EQ(init.status, 0) << init.both();
    EXPECT_EQ(init.out, "Set up MyBus in " + home.string() + "\n");
    EXPECT_TRUE(fs::exists(home / "Rprtdata.lst"));
    // Both commands ran from `elsewhere` yet left nothing in it.
    EXPECT_TRUE(fs::is_empty(elsewhere));
}
