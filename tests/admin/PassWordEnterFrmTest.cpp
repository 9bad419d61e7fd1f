// The window where the passwords are set.
#include <gtest/gtest.h>

#include "admin/PassWordEnterFrm.h"
#include "core/security/Passwords.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;
using forms::Message;
using forms::MsgButtons;
using forms::MsgIcon;

namespace {

class Passwords : public test::MainWindowFixture {
protected:
    // Opens the window, types the two passwords and presses "Save"; whether it saved.
    bool save(const std::string& level1, const std::string& level2) {
        // The handler runs when open() shows the window modally. A refused Save leaves the window
        // visible, so Cancel closes it and open() reports false.
        ui.onModal<PassWordEnterFrm>("PassWordEnterFrm", [&](PassWordEnterFrm& p) {
            p.TextLevel1.setTextFromUser(level1);
            p.TextLevel2.setTextFromUser(level2);
            p.Command1.click();
            if (p.visible()) p.CancelCmd.click();
        });
        return app.window<PassWordEnterFrm>().open();
    }
};

TEST_F(Passwords, SavingBothSwitchesProtectionOnWithHashesOnly) {
    const LandlordRecord before = storedLandlord();
    // " Boss1 " is seven characters, so the box keeps " Boss1", yet the stored hash checks true
    // for "Boss1" without blanks. Only hashes are kept: the plain fields stay blank, PasswordOn
    // becomes -1, and the session's protection is put in force.
    EXPECT_TRUE(save(" Boss1 ", "clerk"));
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(r.PasswordOn, -1);
    EXPECT_TRUE(session.password.inForce);
    EXPECT_TRUE(passwords::isLevel1(r, "Boss1"));
    EXPECT_TRUE(passwords::isLevel2(r, "clerk"));
    EXPECT_EQ(trimmed(r.PasswordLevel1), "");
    EXPECT_EQ(trimmed(r.PasswordLevel2), "");
    // Only the switch and the passwords changed.
    EXPECT_EQ(r.HeadingName, before.HeadingName);
    EXPECT_EQ(r.DestinationBackupFolder, before.DestinationBackupFolder);
    // The window stays loaded with what was saved; it opens again with the boxes as they were.
    EXPECT_TRUE(app.window<PassWordEnterFrm>().loaded());
    EXPECT_EQ(app.window<PassWordEnterFrm>().TextLevel1.text(), " Boss1");  // six characters at most
}

// With nothing stored, a level-two password alone is refused with a critical OK/Cancel message
// defaulting to its second button. The typed text stays in its box and PasswordOn stays 0.
TEST_F(Passwords, ALevelTwoPasswordAloneIsRefusedAndTheWindowStaysOpen) {
    bool stayedOpen = false;
    ui.onModal<PassWordEnterFrm>("PassWordEnterFrm", [&](PassWordEnterFrm& p) {
        p.TextLevel2.setTextFromUser("clerk");
        p.Command1.click();
        stayedOpen = p.visible();
        EXPECT_EQ(p.TextLevel2.text(), "clerk");
        p.CancelCmd.click();
    });
    EXPECT_FALSE(app.window<PassWordEnterFrm>().open());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(ui.messages.asked.at(0),
              (Message{"Passwords MUST be entered in Both boxes", MsgButtons::OKCancel, MsgIcon::Critical, 2, ""}));
    EXPECT_EQ(storedLandlord().PasswordOn, 0);
}

TEST_F(Passwords, BothBoxesEmptySwitchProtectionOffAndKeepThePasswords) {
    // The first save stores both passwords, and unloading makes the second save open a fresh
    // window. Two empty boxes turn protection off but leave both stored hashes matching.
    save("Boss1", "clerk");
    app.window<PassWordEnterFrm>().unload();
    EXPECT_TRUE(save("", ""));
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(r.PasswordOn, 0);
    EXPECT_FALSE(session.password.inForce);
    EXPECT_TRUE(passwords::isLevel1(r, "Boss1"));
    EXPECT_TRUE(passwords::isLevel2(r, "clerk"));
}

TEST_F(Passwords, AnEmptyBoxKeepsItsStoredPassword) {
    // An empty level-two box keeps "clerk" while level one changes to "Chief".
    save("Boss1", "clerk");
    app.window<PassWordEnterFrm>().unload();
    EXPECT_TRUE(save("Chief", ""));
    const LandlordRecord r = storedLandlord();
    EXPECT_TRUE(passwords::isLevel1(r, "Chief"));
    EXPECT_TRUE(passwords::isLevel2(r, "clerk"));
}

TEST_F(Passwords, TheLevelTwoPasswordChangesAloneWhenALevelOnePasswordIsStored) {
    // With a level-one hash already stored, an empty level-one box is accepted: no message,
    // protection stays on, and only the level-two hash changes.
    save("Boss1", "clerk");
    app.window<PassWordEnterFrm>().unload();
    EXPECT_TRUE(save("", "temp2"));
    EXPECT_EQ(ui.messages.asked, std::vector<Message>{});
    const LandlordRecord r = storedLandlord();
    EXPECT_EQ(r.PasswordOn, -1);
    EXPECT_TRUE(passwords::isLevel1(r, "Boss1"));
    EXPECT_TRUE(passwords::isLevel2(r, "temp2"));
    EXPECT_FALSE(passwords::isLevel2(r, "clerk"));
}

// Cancel leaves landlord.dat byte for byte as it was and unloads the window, whereas Save keeps it
// loaded.
TEST_F(Passwords, CancelWritesNothing) {
    const auto before = test::readBytes(myBus("landlord.dat"));
    ui.onModal<PassWordEnterFrm>("PassWordEnterFrm", [](PassWordEnterFrm& p) {
        p.TextLevel1.setTextFromUser("Boss1");
        p.CancelCmd.click();
    });
    EXPECT_FALSE(app.window<PassWordEnterFrm>().open());
    EXPECT_EQ(test::readBytes(myBus("landlord.dat")), before);
    EXPECT_FALSE(app.window<PassWordEnterFrm>().loaded());
}

}  // namespace
