/*
 * Tests SettingsFile, a CRLF line file of key=value settings. writeDefault writes 39 lines, with
 * dates formatted by the given ShortDateForm. defaultCompany takes the last DefaultCompany line,
 * while firstValue takes the first line with a key. replace rewrites every line with the key and
 * returns how many it changed; it never adds a line. append adds lines at the end. A rewrite that
 * hits a fault at any step must keep the old lines and report it.
 */
#include <gtest/gtest.h>

#include "core/platform/FileError.h"
#include "core/settings/SettingsFile.h"
#include "support/FailurePoints.h"
#include "support/TempFolder.h"

using namespace kestrane;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

namespace {
// Day first with '/', so 2009-07-01 is written as DateStart=01/07/2009.
const ShortDateForm kDayFirst(DateOrder::DayMonthYear, '/');
}

TEST(SettingsFile, DefaultFileHasItsThirtyNineLinesWithCrLf) {
    TempFolder dir;
    SettingsFile settings(dir / "Rprtdata.lst");
    EXPECT_FALSE(settings.exists());
    settings.writeDefault(Date{2009, 7, 1}, Date{2010, 3, 1}, kDayFirst);
    const auto lines = settings.readLines();
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[0], ";Rprtdata.lst");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[10], "DateStart=01/07/2009");
    EXPECT_EQ(lines[11], "DateEnd=01/03/2010");
    EXPECT_EQ(lines[17], "ReportExpensesBy=Description");
    EXPECT_EQ(lines[29], "Company1=MyBus\\");
    EXPECT_EQ(lines[37], "Company9=");
    EXPECT_EQ(lines[38], "DefaultCompany=MyBus\\");
    const std::string bytes = readBytes(dir / "Rprtdata.lst");
    EXPECT_EQ(bytes.substr(0, 17), ";Rprtdata.lst\r\n\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 23), "DefaultCompany=MyBus\\\r\n");
    EXPECT_EQ(settings.defaultCompany(), "MyBus\\");
}

// The first DefaultCompany line has leading blanks and still matches. replace writes the line back
// without those blanks.
TEST(SettingsFile, LastDefaultCompanyWinsAndAChangeRewritesEveryOneOfThem) {
    TempFolder dir;
    writeBytes(dir / "Rprtdata.lst",
               ";Rprtdata.lst\r\n\r\n[Companies]\r\nCompany1=MyBus\\\r\n  DefaultCompany=First\\\r\n"
               "Company2=Other\\\r\nDefaultCompany=Other\\\r\n");
    SettingsFile settings(dir / "Rprtdata.lst");
    EXPECT_EQ(settings.defaultCompany(), "Other\\");
    EXPECT_EQ(settings.firstValue("DefaultCompany="), "First\\");
    EXPECT_EQ(settings.replace("DefaultCompany=", "Third\\"), 2);
    EXPECT_EQ(readBytes(dir / "Rprtdata.lst"),
              ";Rprtdata.lst\r\n\r\n[Companies]\r\nCompany1=MyBus\\\r\nDefaultCompany=Third\\\r\n"
              "Company2=Other\\\r\nDefaultCompany=Third\\\r\n");
    // A key the file does not hold is not added.
    EXPECT_EQ(settings.replace("ReceiptsPerPage=", "2"), 0);
    EXPECT_FALSE(settings.firstValue("ReceiptsPerPage=").has_value());
}

// The 39 default lines plus 3 appended ones make 42. lineHasKey skips leading blanks but compares
// the key case-sensitively.
TEST(SettingsFile, AppendedLinesGoAtTheEnd) {
    TempFolder dir;
    SettingsFile settings(dir / "Rprtdata.lst");
    settings.writeDefault(Date{2010, 1, 1}, Date{2010, 1, 1}, kDayFirst);
    settings.append({" ", "[Backup]", "BackupOption=1"});
    const auto lines = settings.readLines();
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[39], " ");
    EXPECT_EQ(lines[41], "BackupOption=1");
    EXPECT_EQ(settings.firstValue("BackupOption="), "1");
    EXPECT_TRUE(lineHasKey("  Tenant=no", "Tenant="));
    EXPECT_FALSE(lineHasKey("tenant=no", "Tenant="));
}

TEST(SettingsFile, ARewriteThatFailsAnywhereLeavesTheOldLinesAndSaysSo) {
    TempFolder dir;
    SettingsFile(dir / "Rprtdata.lst").writeDefault(Date{2009, 7, 1}, Date{2010, 3, 1}, kDayFirst);
    // The operation returns a FileError's text as its messages, so a failed rewrite is reported
    // instead of thrown. fileState gives the state of Rprtdata.lst for tryEveryFailurePoint to
    // examine.
    const test::FolderOperation change{
        "a change of the company in use",
        [&] {
            return std::function<test::Messages()>([&]() -> test::Messages {
                try {
                    SettingsFile(dir / "Rprtdata.lst").replace(SettingsFile::DefaultCompanyKey, "Other\\");
                } catch (const FileError& e) {
                    return {e.what()};
                }
                return {};
            });
        },
        [&] { return test::fileState(dir.path(), {"Rprtdata.lst"}); },
    };
    const auto tally = test::tryEveryFailurePoint(dir.path(), change);
    // Prints how many steps the rewrite took and how many runs had a fault.
    std::cout << "[ failure points ] settings: " << tally.steps << " steps, " << tally.tried << " runs with a fault\n";
}
