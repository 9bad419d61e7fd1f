/*
 * Runs the start-up check for earlier data against a temporary program folder and checks what it
 * builds or takes over. Each test places earlier-version files in the folder, calls run, and reads
 * the results back: the MyBus company folder, Backup, the Rprtdata.lst settings and the landlord
 * record. run builds a FirstRun on the shared session and collects every message it gives into
 * told. The fixed clock of 1 March 2010 with day-month-year dates makes a start date that falls
 * back to today read 01/03/2010.
 */
#include <gtest/gtest.h>

#include "app/FirstRun.h"
#include "core/files/TextFile.h"
#include "core/platform/FileSystem.h"
#include "core/records/HistoryRecord.h"
#include "core/records/LandlordRecord.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "core/records/SupplierRecord.h"
#include "core/settings/SettingsFile.h"
#include "support/LedgerLines.h"
#include "support/TempFolder.h"

using namespace kestrane;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

namespace {

class FirstRunTest : public ::testing::Test {
protected:
    FirstRunTest()
        : clock(DateTime{Date{2010, 3, 1}, 9, 0, 0}),
          session(dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/')) {}

    // Returns what checkForEarlierVersion returned, with each message recorded in order.
    bool run() {
        FirstRun firstRun(session, [this](const std::string& m) { told.push_back(m); });
        return firstRun.checkForEarlierVersion();
    }
    std::filesystem::path myBus(const std::string& name) const { return dir / "MyBus" / name; }
    LandlordRecord landlord() const { return decodeRecord<LandlordRecord>(readBytes(myBus("landlord.dat"))); }

    TempFolder dir;
    FixedClock clock;
    Session session;
    std::vector<std::string> told;
};

// Gives a ledger line for P1 with the given date and description.
HistoryRecord line(const std::string& date, const std::string& description) {
    return test::ledgerLine("P1", "", date, description);
}

}  // namespace

TEST_F(FirstRunTest, AnEmptyProgramFolderGetsTheFirstCompanyWithItsTwelveFiles) {
    // A fresh start sets firstRun and gives no message. It puts each company file under MyBus and
    // none in the program folder, creates no paytocodes.dat, and makes Backup.
    ASSERT_TRUE(run());
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(session.firstRun);
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
    for (const auto& name : FirstRun::companyFiles()) {
        EXPECT_TRUE(std::filesystem::exists(myBus(name))) << name;
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "paytocodes.dat"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Backup"));

    SettingsFile settings(dir / "Rprtdata.lst");
    const auto lines = settings.readLines();
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[10], "DateStart=01/03/2010");  // no ledger lines: today

    // The new landlord record holds data version 6.1 and the default terms, and its backup folder
    // is the absolute program folder in stored form plus "\Backup". It is written as 1800 bytes,
    // while Property.dat is empty.
    const LandlordRecord r = landlord();
    EXPECT_EQ(trimmed(r.DataVersion), "6.1");
    EXPECT_EQ(trimmed(r.PropertyTerm), "Property");
    EXPECT_EQ(trimmed(r.TenantTerm), "Tenant");
    EXPECT_EQ(trimmed(r.TaxDescription), "Tax");
    EXPECT_EQ(trimmed(r.ChargedBy), "Month");
    EXPECT_EQ(r.ShowTaxColumn, -1);
    EXPECT_EQ(r.ShowGettingStarted, -1);
    EXPECT_EQ(r.BillCopies, 1);
    EXPECT_EQ(trimmed(r.LogoFile), "");
    const std::string here = fsys::storedPath(std::filesystem::absolute(dir.path()).lexically_normal());
    EXPECT_EQ(trimmed(r.DestinationBackupFolder), here + "\\Backup");
    EXPECT_EQ(std::filesystem::file_size(myBus("landlord.dat")), 1800u);
    EXPECT_EQ(std::filesystem::file_size(myBus("Property.dat")), 0u);
}

TEST_F(FirstRunTest, DataLeftByAnEarlierVersionIsTakenOver) {
    PropertyRecord p;
    p.PropertyId = "S1";
    writeBytes(dir / "propertysample.tmp", encodeRecord(p));
    writeBytes(dir / "history.dat", encodeRecord(line("15/07/2009", "Rent")) + encodeRecord(line("15/08/2009", "Rent")) +
                                        encodeRecord(line("01/09/2009", "Prev. Balance B/Fwd.")) +
                                        encodeRecord(line("16/08/2009", " Water")));
    writeBytes(dir / "paytocodes.dat", "\"Plumber\",\"Smith, J\"\r\nCouncil\r\n");
    writeBytes(dir / "descriptions.dat", "Rent\r\n  Water rates \r\nCaf\xE9\r\n\xE9t\xE9 " + std::string(31, 'x') + "\r\n");
    writeBytes(dir / "T1.cmt", "\"Pays late, always\",Nice\r\n");
    writeBytes(dir / "chargesdesc.dat", "Rent\r\nRent \r\nGas\r\n");

    ASSERT_TRUE(run());
    // The sample becomes Property.dat, but propertysample.tmp itself stays.
    EXPECT_EQ(readBytes(myBus("Property.dat")), encodeRecord(p));
    EXPECT_TRUE(std::filesystem::exists(dir / "propertysample.tmp"));
    // All four ledger lines move at 170 bytes each, and DateStart takes the first line's date,
    // 15/07/2009.
    EXPECT_EQ(std::filesystem::file_size(myBus("History.dat")), 4 * 170u);
    EXPECT_EQ(SettingsFile(dir / "Rprtdata.lst").firstValue("DateStart="), "15/07/2009");

    // paytocodes.dat is read as comma-separated fields: "Plumber", then "Smith, J" kept whole by
    // its quotes, then "Council". That gives three 150-byte supplier records at offsets 0, 150 and
    // 300, and the source file is removed.
    const std::string suppliers = readBytes(myBus("Supplier.dat"));
    ASSERT_EQ(suppliers.size(), 3 * 150u);
    EXPECT_EQ(decodeRecord<SupplierRecord>(suppliers.substr(150)).SupplierName, "Smith, J");
    EXPECT_EQ(decodeRecord<SupplierRecord>(suppliers.substr(300)).SupplierName, "Council");
    // The 20 bytes at offset 20 of the first supplier record are left blank.
    EXPECT_EQ(suppliers.substr(20, 20), std::string(20, ' '));
    EXPECT_FALSE(std::filesystem::exists(dir / "paytocodes.dat"));

    // Descriptions are trimmed and right-aligned in 33 characters: "Rent" gets 29 blanks, and the
    // trimmed "Water rates" (11 characters) gets 22. A longer value keeps its last 33 characters,
    // so the 35-character fourth value loses its first two.
    EXPECT_EQ(textfile::readLines(myBus("descriptions.dat")),
              (std::vector<std::string>{std::string(29, ' ') + "Rent", std::string(22, ' ') + "Water rates",
                                        std::string(29, ' ') + "Caf\u00e9", "\u00e9 " + std::string(31, 'x')}));
    // Each comma-separated field of T1.cmt becomes a pair of lines in comments.dat, "T1" followed
    // by that comment; the .cmt file is then removed.
    EXPECT_EQ(textfile::readLines(myBus("comments.dat")),
              (std::vector<std::string>{"T1", "Pays late, always", "T1", "Nice"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "T1.cmt"));
    // Existing charge descriptions are trimmed and repeats dropped, so "Rent " merges with "Rent".
    EXPECT_EQ(textfile::readLines(myBus("chargesdesc.dat")), (std::vector<std::string>{"Rent", "Gas"}));
}

TEST_F(FirstRunTest, ChargeDescriptionsAreBuiltFromTheLedgerWhenMissing) {
    // With no charge description file, descriptions are gathered from the ledger: trimmed, repeats
    // dropped, and the brought-forward balance line left out. The first line's date "x" cannot be
    // read, which the last check relies on.
    writeBytes(dir / "History.dat", encodeRecord(line("x", "Rent")) + encodeRecord(line("01/09/2009", "Prev. Balance B/Fwd.")) +
                                        encodeRecord(line("16/08/2009", " Rent ")) + encodeRecord(line("16/08/2009", "Water")));
    ASSERT_TRUE(run());
    EXPECT_EQ(textfile::readLines(myBus("chargesdesc.dat")), (std::vector<std::string>{"Rent", "Water"}));
    // A first line whose date cannot be read: the settings start today.
    EXPECT_EQ(SettingsFile(dir / "Rprtdata.lst").firstValue("DateStart="), "01/03/2010");
}

TEST_F(FirstRunTest, ALandlordFileWithoutSettingsIsTooOldAndNothingMoves) {
    // A blank 1800-byte landlord.dat with no settings file is refused. run returns false, gives
    // one message and asks the session to end, and it creates neither settings nor MyBus while
    // leaving the file as it was.
    writeBytes(dir / "landlord.dat", std::string(1800, ' '));
    EXPECT_FALSE(run());
    EXPECT_EQ(told, (std::vector<std::string>{"Your present data cannot be upgraded to this version"}));
    EXPECT_TRUE(session.endRequested);
    EXPECT_FALSE(std::filesystem::exists(dir / "Rprtdata.lst"));
    EXPECT_FALSE(std::filesystem::exists(dir / "MyBus"));
    EXPECT_EQ(readBytes(dir / "landlord.dat"), std::string(1800, ' '));
}

TEST_F(FirstRunTest, ACompanyFolderThatHoldsDataIsNeverOverwritten) {
    // The settings file was lost, the company's data was not.
    std::filesystem::create_directory(dir / "MyBus");
    PropertyRecord p;
    p.PropertyId = "KEEP";
    writeBytes(myBus("Property.dat"), encodeRecord(p));
    LandlordRecord mine = defaultLandlordRecord("\\x");
    // The heading is set so that any rewrite of the landlord record would show.
    mine.HeadingName = "My Real Business";
    writeBytes(myBus("landlord.dat"), encodeRecord(mine));

    // The existing company files are kept as they were, nothing is copied into the program folder,
    // and only the settings file is created.
    ASSERT_TRUE(run());
    EXPECT_EQ(readBytes(myBus("Property.dat")), encodeRecord(p));
    EXPECT_EQ(trimmed(landlord().HeadingName), "My Real Business");
    EXPECT_FALSE(std::filesystem::exists(dir / "landlord.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Property.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Rprtdata.lst"));
}
