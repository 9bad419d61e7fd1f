#include <gtest/gtest.h>

#include "core/files/SimpleFiles.h"
#include "core/records/RecordCodec.h"
#include "core/security/Passwords.h"
#include "support/TempFolder.h"

using namespace kestrane;
using kestrane::test::readBytes;
using kestrane::test::TempFolder;

TEST(Passwords, AreStoredAsHashesAndComparedTrimmedWithCase) {
    LandlordRecord r = defaultLandlordRecord("\\x");
    passwords::set(r, " Boss1 ", "clerk");
    const std::string bytes = encodeRecord(r);
    EXPECT_EQ(bytes.substr(1558, 12), std::string(12, ' '));
    EXPECT_EQ(bytes.find("Boss1"), std::string::npos);
    EXPECT_EQ(bytes.find("clerk"), std::string::npos);
    EXPECT_NE(bytes.substr(874, 552).find("$argon2"), std::string::npos);

    struct Case {
        const char* typed;
        bool level1;
        bool level2;
    } cases[] = {{"Boss1", true, false}, {"  Boss1  ", true, false}, {"boss1", false, false},
                 {"clerk", false, true}, {"", false, false}};
    const LandlordRecord back = decodeRecord<LandlordRecord>(bytes);
    for (const auto& c : cases) {
        EXPECT_EQ(passwords::isLevel1(back, c.typed), c.level1) << c.typed;
        EXPECT_EQ(passwords::isLevel2(back, c.typed), c.level2) << c.typed;
    }
}

TEST(Passwords, AnEmptyPasswordIsAPasswordToo) {
    LandlordRecord r = defaultLandlordRecord("\\x");
    passwords::set(r, "Boss1", "");
    EXPECT_TRUE(passwords::isLevel2(r, "  "));
    EXPECT_FALSE(passwords::isLevel1(r, ""));
    // A record that never had passwords: both are empty.
    const LandlordRecord fresh = defaultLandlordRecord("\\x");
    EXPECT_TRUE(passwords::isLevel1(fresh, ""));
}

TEST(Passwords, ClearPasswordsFromAnotherInstallationMoveToHashesWhenWritten) {
    TempFolder dir;
    LandlordRecord r = defaultLandlordRecord("\\x");
    r.PasswordLevel1 = "abc";
    r.PasswordLevel2 = "xyz";
    EXPECT_TRUE(passwords::isLevel1(r, "abc"));
    EXPECT_TRUE(passwords::isLevel2(r, "xyz"));

    DataStore store(dir.path());
    LandlordFile file(store);
    file.write(r);
    const std::string bytes = readBytes(dir / "landlord.dat");
    EXPECT_EQ(bytes.substr(1558, 12), std::string(12, ' '));
    const LandlordRecord back = file.read();
    EXPECT_TRUE(passwords::isLevel1(back, "abc"));
    EXPECT_TRUE(passwords::isLevel2(back, "xyz"));
    EXPECT_FALSE(passwords::isLevel1(back, "xyz"));
}
