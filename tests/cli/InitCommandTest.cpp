#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <sys/wait.h>

#include "core/records/HistoryRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "core/records/ReminderRecord.h"
#include "support/TempFolder.h"

using namespace kestrane;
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

TEST(RecordsCommand, PrintsEveryRecordAsOneJsonObjectPerLine) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "MyBus");
    PropertyRecord p;
    p.PropertyId = "A1";
    p.PropertyName = "Caf\u00e9 Flat";
    p.ChargeAmount[1] = 1200.5f;
    HistoryRecord h;
    h.PropId = "A1";
    h.EntryDate = "25/12/2009";
    h.Description = "Rent";
    h.Charges = 12.3f;
    ReminderRecord r;
    r.ReminderDate = 40179;
    r.ReminderText = "Review";
    writeBytes(dir / "MyBus" / "Property.dat", encodeRecord(p) + encodeRecord(p));
    writeBytes(dir / "MyBus" / "history.dat", encodeRecord(h));
    writeBytes(dir / "MyBus" / "reminder.dat", encodeRecord(r));

    CliRun props = cli(dir.path(), "records 'MyBus\\Property.dat'");
    ASSERT_EQ(props.status, 0) << props.out;
    ASSERT_EQ(std::count(props.out.begin(), props.out.end(), '\n'), 2);
    EXPECT_NE(props.out.find("\"PropertyName\":\"Caf\u00e9 Flat\""), std::string::npos) << props.out;
    EXPECT_NE(props.out.find("\"ChargeAmount\":[0,1200.5,0,0,0,0,0]"), std::string::npos);

    CliRun ledger = cli(dir.path(), "--today 2010-03-01 records MyBus/History.dat");
    ASSERT_EQ(ledger.status, 0) << ledger.out;
    EXPECT_NE(ledger.out.find("\"EntryDate\":\"25/12/2009\""), std::string::npos) << ledger.out;
    EXPECT_NE(ledger.out.find("\"Charges\":12.3,"), std::string::npos);

    CliRun reminders = cli(dir.path(), "records MyBus/reminder.dat");
    EXPECT_NE(reminders.out.find("\"ReminderDate\":40179,"), std::string::npos) << reminders.out;
}

TEST(RecordsCommand, AFileItCannotReadGivesAMessageAndAFailure) {
    TempFolder dir;
    CliRun missing = cli(dir.path(), "records MyBus/Tenant.dat");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("Cannot read MyBus/Tenant.dat"), std::string::npos) << missing.out;

    CliRun unknown = cli(dir.path(), "records notes.txt");
    EXPECT_EQ(unknown.status, 2);
    CliRun usage = cli(dir.path(), "");
    EXPECT_EQ(usage.status, 2);
}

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
