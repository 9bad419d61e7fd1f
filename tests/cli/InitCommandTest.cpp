#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TempFolder.h"

using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

namespace {

struct CliRun {
    int status;
    std::string out;
};

// Runs kestrane-cli in `folder`, its program folder.
CliRun cli(const std::filesystem::path& folder, const std::string& args) {
    const char* exe = std::getenv("KESTRANE_CLI");
    if (!exe) return {-1, "KESTRANE_CLI is not set"};
    const std::string command = "cd '" + folder.string() + "' && '" + exe + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

}  // namespace

TEST(InitCommand, SetsUpAnEmptyFolderOnceWithoutAnyWindow) {
    TempFolder dir;
    CliRun first = cli(dir.path(), "--today 2010-03-01 init");
    ASSERT_EQ(first.status, 0) << first.out;
    for (auto name : {"landlord.dat", "Property.dat", "Tenant.dat", "History.dat", "Supplier.dat", "Global.dat"})
        EXPECT_TRUE(std::filesystem::exists(dir / "MyBus" / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(dir / "Rprtdata.lst"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Backup"));

    CliRun landlord = cli(dir.path(), "records MyBus/landlord.dat");
    EXPECT_NE(landlord.out.find("\"DataVersion\":\"6.1\""), std::string::npos) << landlord.out;
    EXPECT_NE(landlord.out.find("\"PropertyTerm\":\"Property\""), std::string::npos);

    CliRun again = cli(dir.path(), "init");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.out.find("already set up"), std::string::npos);
}

TEST(InitCommand, DataTooOldIsRefusedWithTheProgramsMessage) {
    TempFolder dir;
    writeBytes(dir / "landlord.dat", std::string(1800, ' '));
    CliRun run = cli(dir.path(), "init");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Your present data cannot be upgraded to this version"), std::string::npos) << run.out;
}
