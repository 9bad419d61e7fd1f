// `archive` when history.old cannot take the lines: the refusal names the file and says why.
#include <gtest/gtest.h>

#include <string>

#include "cli/CliProcess.h"
#include "support/TempFolder.h"

using kestrane::test::CliRun;
using kestrane::test::runCli;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

namespace {

// A ledger line of 170 bytes: property id, tenant, date, description and blank amounts.
std::string line(const std::string& prop) {
    std::string r = prop + std::string(10 - prop.size(), ' ') + "T1        01/02/2010Rent";
    r.resize(60, ' ');
    r += std::string(20, '\0');
    r.resize(170, ' ');
    return r;
}

}  // namespace

TEST(ArchiveCommand, AFullArchiveIsRefusedWithItsFileAndWhy) {
    TempFolder dir;
    ASSERT_EQ(runCli(dir.path(), "--today 2010-03-01 init").status, 0);
    writeBytes(dir / "MyBus" / "History.dat", line("A1") + line("A1"));
    writeBytes(dir / "MyBus" / "history.old", std::string(32767 * 170, ' '));
    const CliRun run = runCli(dir.path(), "--today 2010-03-01 archive --through 2");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "The lines were not archived; the ledger and the archive are as they were.\n"
              "history.old holds 32767 records and cannot take 2 more: it holds at most 32767. Nothing was written. "
              "Send fewer lines to the archive, or move history.old out of the company's folder and keep it elsewhere "
              "(a new archive then starts).\n");
    EXPECT_EQ(readBytes(dir / "MyBus" / "History.dat"), line("A1") + line("A1"));
}
