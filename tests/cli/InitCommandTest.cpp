/*
 * Runs the real kestrane-cli as a process on a temporary folder to check `init`. The first run
 * creates the MyBus company folder with its data files, plus Rprtdata.lst and Backup beside it.
 * `records` then reads the new landlord.dat back to check its version and term, and a second
 * `init` must be refused. A folder holding an old-style landlord.dat is refused with the program's
 * upgrade message.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/CliProcess.h"
#include "support/TempFolder.h"

using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

using kestrane::test::CliRun;
using kestrane::test::runCli;

TEST(InitCommand, SetsUpAnEmptyFolderOnceWithoutAnyWindow) {
    TempFolder dir;
    CliRun first = runCli(dir.path(), "--today 2010-03-01 init");
    ASSERT_EQ(first.status, 0) << first.both();
    for (auto name : {"landlord.dat", "Property.dat", "Tenant.dat", "History.dat", "Supplier.dat", "Global.dat"})
        EXPECT_TRUE(std::filesystem::exists(dir / "MyBus" / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(dir / "Rprtdata.lst"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Backup"));

    CliRun landlord = runCli(dir.path(), "records MyBus/landlord.dat");
    EXPECT_NE(landlord.out.find("\"DataVersion\":\"6.1\""), std::string::npos) << landlord.out;
    EXPECT_NE(landlord.out.find("\"PropertyTerm\":\"Property\""), std::string::npos);

    CliRun again = runCli(dir.path(), "init");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.both().find("already set up"), std::string::npos);
}

TEST(InitCommand, DataTooOldIsRefusedWithTheProgramsMessage) {
    TempFolder dir;
    // A 1800-byte blank landlord.dat at the folder's top level is data from before this version.
    writeBytes(dir / "landlord.dat", std::string(1800, ' '));
    CliRun run = runCli(dir.path(), "init");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.both().find("Your present data cannot be upgraded to this version"), std::string::npos) << run.both();
}
