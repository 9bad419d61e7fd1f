/*
 * Tests EventLog, which writes timestamped lines ending in CRLF to a log file, laying items out in
 * 14-column print zones through zoned(). A FixedClock fixes the time, so lines can be compared
 * byte for byte.
 */
#include <gtest/gtest.h>

#include "core/log/EventLog.h"
#include "core/platform/FileError.h"
#include "support/TempFolder.h"

using namespace kestrane;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

TEST(EventLog, ItemsStandInPrintZonesOfFourteenColumns) {
    // Each item but the last is padded to the next multiple of 14 columns. A 14-character item
    // fills its zone exactly, so the next item starts a full zone later, at column 28.
    EXPECT_EQ(EventLog::zoned({"a", "b"}), "a             b");
    EXPECT_EQ(EventLog::zoned({std::string(13, 'x'), "b"}), std::string(13, 'x') + " b");
    EXPECT_EQ(EventLog::zoned({std::string(14, 'x'), "b"}), std::string(14, 'x') + std::string(14, ' ') + "b");
    EXPECT_EQ(EventLog::zoned({"a"}), "a");
}

TEST(EventLog, StartEmptiesTheLogAndEachEntryIsOneLine) {
    TempFolder dir;
    writeBytes(dir / "KT.log", "lines of an earlier run\r\n");
    FixedClock clock(DateTime{Date{2010, 3, 1}, 9, 5, 7});
    EventLog log(dir / "KT.log", clock, ShortDateForm(DateOrder::DayMonthYear, '/'));
    // start() empties a log left by an earlier run.
    log.start();
    EXPECT_EQ(readBytes(dir / "KT.log"), "");
    log.plainEntry("PropertyEditFrm_Form_Load");
    // entry() puts "Open " before the text, plainEntry() writes it as given, and error() adds the
    // error number and its description.
    log.entry("ReminderViewFrm_Form_Load");
    log.error("FirstPageFrm_CheckForEarlierVersion", FileError(53));
    EXPECT_EQ(readBytes(dir / "KT.log"),
              "09:05:07      01/03/2010    PropertyEditFrm_Form_Load\r\n"
              "09:05:07      01/03/2010    Open ReminderViewFrm_Form_Load\r\n"
              "09:05:07      01/03/2010    FirstPageFrm_CheckForEarlierVersion        53           File not found\r\n");
}

TEST(EventLog, ALogThatCannotBeWrittenDoesNotStopTheOperation) {
    TempFolder dir;
    FixedClock clock(Date{2010, 3, 1});
    // The log's folder does not exist, so every write fails without throwing.
    EventLog log(dir / "missing-folder" / "KT.log", clock);
    EXPECT_NO_THROW(log.start());
    EXPECT_NO_THROW(log.entry("X_Y"));
}
