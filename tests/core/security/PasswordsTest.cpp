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

TEST(Passwords, ReservedBytesWithoutAWellFormedHashLeaveTheClearPasswordsOfTheEarlierProgram) {
    // The earlier program left its reserved bytes blank, or NUL, and kept its passwords in the
    // clear; only a slot of this program's own form holds a hash.
    const std::string blanks(552, ' ');
    const std::string markerThenBlanks = "KPW1" + std::string(548, ' ');
    const std::string markerWithALengthTooLong = std::string("KPW1") + char(97) + "$argon2id$" + std::string(537, ' ');
    for (const std::string& spare : {blanks, std::string(552, '\0'), markerThenBlanks, markerWithALengthTooLong}) {
        SCOPED_TRACE(spare.substr(0, 12));
        LandlordRecord r = defaultLandlordRecord("\\x");
        r.SpareTable.bytes = spare;
        r.PasswordOn = -1;
        r.PasswordLevel1 = "abc";
        r.PasswordLevel2 = "xyz";
        const LandlordRecord back = decodeRecord<LandlordRecord>(encodeRecord(r));
        EXPECT_TRUE(passwords::isLevel1(back, "abc"));
        EXPECT_TRUE(passwords::isLevel2(back, "xyz"));
        EXPECT_FALSE(passwords::isLevel1(back, ""));

        // Written again, the passwords are hashes and the clear fields blank.
        TempFolder dir;
        DataStore store(dir.path());
        LandlordFile file(store);
        file.write(back);
        const std::string bytes = readBytes(dir / "landlord.dat");
        EXPECT_EQ(bytes.substr(1558, 12), std::string(12, ' '));
        EXPECT_EQ(bytes.find("abc"), std::string::npos);
        const LandlordRecord hashed = file.read();
        EXPECT_TRUE(passwords::isLevel1(hashed, "abc"));
        EXPECT_TRUE(passwords::isLevel2(hashed, "xyz"));
        EXPECT_FALSE(passwords::isLevel1(hashed, "xyz"));
    }
}

TEST(Passwords, HashesStoredWithoutMarkerByTheFirstBuildsStillGuardTheCompany) {
    // The first builds stored each argon2 text at the start of a slot of its own size, NULs to
    // its end, and blanked the clear fields: such a company keeps its passwords.
    LandlordRecord marked = defaultLandlordRecord("\\x");
    passwords::set(marked, "abc", "xyz");
    const std::string& bytes = marked.SpareTable.bytes;
    // Each marked slot: "KPW1", the length byte, the hash text.
    const auto markedHash = [&](std::size_t at) { return bytes.substr(at + 5, static_cast<unsigned char>(bytes[at + 4])); };
    const std::string level1 = markedHash(0);
    const std::string level2 = markedHash(bytes.find("KPW1", 1));
    std::string unmarked(552, '\0');
    unmarked.replace(0, level1.size(), level1);
    unmarked.replace(128, level2.size(), level2);  // the old slots were 128 bytes each

    LandlordRecord r = defaultLandlordRecord("\\x");
    r.SpareTable.bytes = unmarked;
    r.PasswordOn = -1;
    const LandlordRecord back = decodeRecord<LandlordRecord>(encodeRecord(r));
    EXPECT_TRUE(passwords::isLevel1(back, "abc"));
    EXPECT_TRUE(passwords::isLevel2(back, "xyz"));
    EXPECT_FALSE(passwords::isLevel1(back, ""));
    EXPECT_FALSE(passwords::isLevel2(back, ""));
}
