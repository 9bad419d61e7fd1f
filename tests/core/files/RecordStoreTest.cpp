/*
 * Tests the layer beneath the data files: recordCount, and RecordStore's fixed-length records on a
 * channel of a shared Channels table. It also tests that table itself, DataStore's lookup of data
 * files and SupplierFile's delete. RecordStore pads short records with NUL bytes and cuts long
 * ones to the record length. It refuses appends past kMaxRecords and rewrites through a work file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "core/files/DataStore.h"
#include "core/files/RecordStore.h"
#include "core/files/SimpleFiles.h"
#include "support/TempFolder.h"

using namespace kestrane;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

// The record count is file length over record length, rounded half to even. 85/170 = 0.5 gives 0,
// 255/170 = 1.5 gives 2 and 425/170 = 2.5 gives 2, while 896/1791, just over a half, gives 1.
TEST(RecordCount, LengthOverRecordLengthRoundedHalfToEven) {
    struct Case {
        std::uintmax_t length;
        std::size_t record;
        std::int64_t count;
    } cases[] = {
        {0, 170, 0},   {170, 170, 1},  {84, 170, 0},    {85, 170, 0},  {86, 170, 1},  {255, 170, 2},
        {425, 170, 2}, {595, 170, 4},  {3582, 1791, 2}, {2687, 1791, 2}, {1, 1791, 0}, {896, 1791, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(recordCount(c.length, c.record), c.count) << c.length << "/" << c.record;
}

TEST(RecordStore, NewFileCountsZeroAndAppendWritesRecordOne) {
    TempFolder dir;
    Channels channels;
    // The third argument is the record length, 10 bytes: "abc" is padded with seven NULs and
    // "defghijklmnop" is cut to "defghijklm".
    RecordStore store(channels, 7, 10);
    store.open(dir / "x.dat");
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(store.append("abc"), 1);
    EXPECT_EQ(store.append("defghijklmnop"), 2);
    EXPECT_EQ(readBytes(dir / "x.dat"), std::string("abc\0\0\0\0\0\0\0defghijklm", 20));
    EXPECT_EQ(store.count(), 2);
    EXPECT_EQ(store.read(2), "defghijklm");
}

TEST(RecordStore, PartialLastRecordReadsAsFarAsItGoesAndReadsPastTheEndFail) {
    TempFolder dir;
    // 16 bytes at record length 10 is 1.6 records, which counts as 2.
    writeBytes(dir / "x.dat", "0123456789abcdef");  // one and a bit over half a record
    Channels channels;
    RecordStore store(channels, 1, 10);
    store.open(dir / "x.dat", false);
    EXPECT_EQ(store.count(), 2);
    // Record 2 reads the six bytes present and NULs for the rest; records 3 and 0 are out of range
    // and throw.
    EXPECT_EQ(store.read(2), std::string("abcdef\0\0\0\0", 10));
    EXPECT_THROW(store.read(3), FileError);
    try {
        store.read(0);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), 63);
    }
}

TEST(RecordStore, MissingFileIsNotCreatedWhenNotAsked) {
    TempFolder dir;
    Channels channels;
    RecordStore store(channels, 1, 10);
    try {
        // With false as the second argument the file is opened without being created: a missing
        // file fails with error 53 and leaves nothing behind.
        store.open(dir / "none.dat", false);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), 53);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "none.dat"));
}

TEST(RecordStore, AppendBeyondCapacityIsRefusedAndWritesNothing) {
    TempFolder dir;
    const auto file = dir / "reminder.dat";
    // The failing truncate shows the file does not exist yet. It is then created empty and
    // extended to exactly kMaxRecords records of 110 bytes.
    ASSERT_EQ(truncate(file.c_str(), 0), -1);  // missing
    writeBytes(file, "");
    ASSERT_EQ(truncate(file.c_str(), static_cast<off_t>(kMaxRecords) * 110), 0);
    Channels channels;
    RecordStore store(channels, 20, 110);
    store.open(file);
    EXPECT_EQ(store.count(), kMaxRecords);
    try {
        // The refusal comes before any byte is written, so the file size stays at capacity.
        store.append(std::string(110, 'x'));
        FAIL() << "append beyond capacity";
    } catch (const CapacityError& e) {
        EXPECT_NE(e.description().find("reminder.dat already holds 32767 records"), std::string::npos);
    }
    EXPECT_EQ(std::filesystem::file_size(file), static_cast<std::uintmax_t>(kMaxRecords) * 110);
}

TEST(RecordStore, RewriteReplacesTheFileAndAFailedOneLeavesItWhole) {
    TempFolder dir;
    Channels channels;
    RecordStore store(channels, 2, 4);
    store.open(dir / "a.dat");
    store.append("1111");
    store.append("2222");
    // rewrite writes all records to the work file a.tmp, puts it in place of a.dat and removes it.
    // The store stays open with the new count.
    store.rewrite({"3333"}, dir / "a.tmp");
    EXPECT_EQ(readBytes(dir / "a.dat"), "3333");
    EXPECT_FALSE(std::filesystem::exists(dir / "a.tmp"));
    EXPECT_EQ(store.count(), 1);
    EXPECT_TRUE(store.isOpen());

    // A work file that cannot be written: the old file stays as it was.
    EXPECT_THROW(store.rewrite({"4444", "5555"}, dir / "no-such-folder" / "a.tmp"), FileError);
    // After the failed rewrite the store still reads the old record.
    EXPECT_EQ(readBytes(dir / "a.dat"), "3333");
    EXPECT_EQ(store.read(1), "3333");
}

TEST(Channels, AFileIsNeverOpenTwiceAndCloseAllClosesEverything) {
    TempFolder dir;
    Channels channels;
    channels.open(2, dir / "Property.dat", true);
    // Opening Property.dat on channel 5 while channel 2 holds it closes channel 2 first.
    channels.open(5, dir / "Property.dat", true);
    EXPECT_FALSE(channels.isOpen(2));
    EXPECT_TRUE(channels.isOpen(5));
    // Reopening channel 5 on another file replaces what it held, so only channels 5 and 3 stay
    // open.
    channels.open(5, dir / "Other.dat", true);
    channels.open(3, dir / "Tenant.dat", true);
    EXPECT_EQ(channels.openCount(), 2u);
    channels.closeAll();
    EXPECT_EQ(channels.openCount(), 0u);
}

TEST(DataStore, DataFilesAreFoundIgnoringLetterCase) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "MyBus");
    writeBytes(dir / "MyBus" / "history.dat", std::string(170, ' '));
    DataStore store(dir.path());
    // The data folder is given in lower case. An existing file resolves to its on-disk spelling; a
    // missing one keeps the asked name inside the folder as spelled on disk.
    store.setDataFolder("mybus\\");
    EXPECT_EQ(store.dataFile("History.dat"), dir / "MyBus" / "history.dat");
    EXPECT_EQ(store.dataFile("Property.dat"), dir / "MyBus" / "Property.dat");
    // companyName is the data folder text without its trailing backslash, in the case it was set.
    EXPECT_EQ(store.companyName(), "mybus");
}

TEST(SupplierFile, DeletingTheOnlySupplierLeavesAnEmptyFile) {
    TempFolder dir;
    // With no data folder set, the supplier file lives directly in the store's root.
    DataStore store(dir.path());
    SupplierFile suppliers(store);
    suppliers.open();
    SupplierRecord s;
    s.SupplierName = "Plumber";
    suppliers.append(s);
    // The searched name is trimmed before matching.
    EXPECT_EQ(suppliers.findByName(" Plumber "), 1);
    suppliers.remove(1);
    EXPECT_EQ(std::filesystem::file_size(dir / "Supplier.dat"), 0u);
    EXPECT_EQ(suppliers.count(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Supplier.tmp"));
}
