// Damaged and hostile data: the main window opens on a folder holding it, says what it cannot
// use, goes on with what it can read, and writes over no file it could not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/files/TextFile.h"
#include "property/TenantFrm.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;

namespace {

// Builds n pseudo-random bytes from a fixed seed, so every run damages a file with the same bytes;
// each byte is bits 16 to 23 of the running value.
std::string garbage(std::size_t n) {
    std::string bytes(n, '\0');
    unsigned x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return bytes;
}

// One kind of damage: the file, relative to the program folder, that make changes in place, and
// told, the start of the single message expected, or nullptr when the windows must open with no
// message at all.
struct Damage {
    const char* name;
    const char* file;  // of the program folder
    std::function<void(const std::filesystem::path& file)> make;
    const char* told;  // the beginning of the one message shown, or nothing shown
};

// The posting-journal case writes Posting.tmp beside Property.dat, so its unchanged check is on
// Property.dat itself; the truncated case keeps the first PropertyRecord::kSize + 700 bytes of
// what SetUp wrote.
const Damage damages[] = {
    {"truncated_records", "MyBus/Property.dat",
     [](const auto& f) { test::writeBytes(f, test::readBytes(f).substr(0, PropertyRecord::kSize + 700)); }, nullptr},
    {"garbage_properties", "MyBus/Property.dat", [](const auto& f) { test::writeBytes(f, garbage(3 * PropertyRecord::kSize + 11)); },
     nullptr},
    {"garbage_tenants", "MyBus/Tenant.dat", [](const auto& f) { test::writeBytes(f, garbage(5000)); }, nullptr},
    {"garbage_ledger", "MyBus/History.dat", [](const auto& f) { test::writeBytes(f, garbage(4000)); }, nullptr},
    {"settings_of_100000_lines", "Rprtdata.lst",
     [](const auto& f) {
         // The one useful setting comes after 100000 junk lines, so it is found only if the whole
         // file is read.
         std::vector<std::string> lines(100000, "Junk=line");
         lines.push_back("DefaultCompany=MyBus\\");
         textfile::writeLines(f, lines);
     },
     nullptr},
    {"settings_that_are_a_folder", "Rprtdata.lst",
     [](const auto& f) {
         // The file is replaced by an empty folder of the same name, so opening it as a file
         // fails.
         std::filesystem::remove(f);
         std::filesystem::create_directory(f);
     },
     "The settings file Rprtdata.lst could not be used ("},
    {"comments_with_an_unclosed_record", "MyBus/comments.dat", [](const auto& f) { test::writeBytes(f, "T1\r\nQuiet\r\nT2"); },
     nullptr},
    {"property_file_that_is_a_folder", "MyBus/Property.dat",
     [](const auto& f) {
         std::filesystem::remove(f);
         std::filesystem::create_directory(f);
     },
     nullptr},
    {"posting_journal_of_garbage", "MyBus/Property.dat",
     [](const auto& f) { test::writeBytes(f.parent_path() / "Posting.tmp", "1 1 3\r\n" + garbage(2000)); }, nullptr},
    {"global_message_of_garbage", "MyBus/Global.dat", [](const auto& f) { test::writeBytes(f, garbage(300)); }, nullptr},
};

class DamagedFolder : public test::MainWindowFixture, public ::testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "Alder Court", "T1"), property("B2", "Zephyr Flats")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Abbot")});
    }
    // Gives a fixed marker for a folder, so the cases that turn a file into a folder can be
    // compared before and after too.
    static std::string contents(const std::filesystem::path& file) {
        return std::filesystem::is_directory(file) ? "(a folder)" : test::readBytes(file);
    }
};

TEST_P(DamagedFolder, OpensSaysWhatItCannotUseAndWritesOverNothing) {
    const Damage d = GetParam();
    const auto file = dir / d.file;
    d.make(file);
    // Taken after the damage, so the check below shows that opening both windows wrote nothing
    // over the damaged file.
    const std::string before = contents(file);
    auto& w = app.window<PropertyEditFrm>();
    w.show();
    EXPECT_TRUE(w.visible());
    app.window<TenantFrm>().show();
    const auto texts = ui.messageTexts();
    if (d.told) {
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].starts_with(d.told)) << texts[0];
    } else {
        // texts.front() in the failure message is only evaluated when the expectation fails, that
        // is when texts is not empty.
        EXPECT_TRUE(texts.empty()) << texts.front();
    }
    EXPECT_EQ(contents(file), before);
    // Every case, the unusable settings file included, must leave the data folder at MyBus\\.
    EXPECT_EQ(session.store.dataFolder(), "MyBus\\");
}

INSTANTIATE_TEST_SUITE_P(DamagedFolder, DamagedFolder, ::testing::ValuesIn(damages),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
