// The fault seam of the file-system edge, and what each kind of write does when a step of it
// fails part-way: nothing of it stays behind.
#include <gtest/gtest.h>

#include <functional>

#include "core/files/RecordStore.h"
#include "core/platform/FileError.h"
#include "core/platform/FileFaults.h"
#include "core/platform/FileSystem.h"
#include "support/TempFolder.h"

using namespace kestrane;
using fsys::Fault;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

namespace {

// Disarms the shared fault seam when a test ends, even one that fails early, so no armed fault
// reaches the next test.
struct Disarmed {
    ~Disarmed() { fsys::faults::disarm(); }
};

// Runs f and returns the number of the FileError it throws, or 0 when it throws none.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(FileFaults, CountsTheStepsOfAReplaceAndStrikesTheOneArmed) {
    TempFolder dir;
    writeBytes(dir / "a.lst", "old");
    Disarmed guard;
    // Arming step 0 strikes nothing and only counts the steps.
    fsys::faults::arm(0, Fault::None);
    fsys::replaceFile(dir / "a.lst", "new");
    // The write, the flush of the file, the rename and the flush of the folder.
    EXPECT_EQ(fsys::faults::steps(), 4);
    EXPECT_FALSE(fsys::faults::struck());

    // By that count, step 3 is the rename. The failure keeps the old contents and leaves no work
    // file a.lst.new.
    fsys::faults::arm(3, Fault::IoError);
    EXPECT_EQ(errorOf([&] { fsys::replaceFile(dir / "a.lst", "newer"); }), err::DeviceIoError);
    EXPECT_TRUE(fsys::faults::struck());
    EXPECT_EQ(readBytes(dir / "a.lst"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir / "a.lst.new"));
}

// Each write met by a full disk half-way (error 61) or a device error (57) at its first step:
// the file holds what it held before.
struct PartWrite {
    const char* name;
    std::function<void(const std::filesystem::path& file)> write;
};

// Each case pairs one kind of write with one fault.
class FailedWrites : public ::testing::TestWithParam<std::tuple<PartWrite, Fault>> {};

TEST_P(FailedWrites, LeaveTheFileAsItWas) {
    const PartWrite& w = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam());
    TempFolder dir;
    const auto file = dir / "a.dat";
    // 15 bytes at record length 4 count as 4 records, the last partial, so writing record 6 goes
    // past the end.
    writeBytes(file, "11112222partial");
    Disarmed guard;
    // Step 1 strikes the first counted step of every write.
    fsys::faults::arm(1, fault);
    // A full disk must surface as the disk-full number, any other fault as the device error.
    EXPECT_EQ(errorOf([&] { w.write(file); }), fault == Fault::DiskFull ? err::DiskFull : err::DeviceIoError);
    EXPECT_TRUE(fsys::faults::struck());
    EXPECT_EQ(readBytes(file), "11112222partial");
}

const PartWrite partWrites[] = {
    {"record_over_another",
     [](const std::filesystem::path& file) {
         Channels channels;
         RecordStore store(channels, 2, 4);
         store.open(file);
         store.write(2, "3333");
     }},
    {"record_past_the_end",
     [](const std::filesystem::path& file) {
         Channels channels;
         RecordStore store(channels, 2, 4);
         store.open(file);
         store.write(6, "3333");
     }},
    {"records_appended",
     [](const std::filesystem::path& file) {
         Channels channels;
         RecordStore store(channels, 2, 4);
         store.open(file);
         store.appendAll({"3333", "4444", "5555"});
     }},
    {"text_appended", [](const std::filesystem::path& file) { fsys::appendToFile(file, "a line\r\n"); }},
    {"copied_over",
     [](const std::filesystem::path& file) {
         // b.dat gives copyFile other bytes to put over a.dat.
         writeBytes(file.parent_path() / "b.dat", "other bytes");
         fsys::copyFile(file.parent_path() / "b.dat", file);
     }},
};

// Five writes times two faults make ten cases, each named by its write plus a disk_full or
// device_error suffix.
INSTANTIATE_TEST_SUITE_P(FileFaults, FailedWrites,
                         ::testing::Combine(::testing::ValuesIn(partWrites),
                                            ::testing::Values(Fault::DiskFull, Fault::IoError)),
                         [](const auto& c) {
                             return std::string(std::get<0>(c.param).name) +
                                    (std::get<1>(c.param) == Fault::DiskFull ? "_disk_full" : "_device_error");
                         });
