/*
 * Drives the login asked for as the main window loads, against a landlord record protected by two
 * passwords, and checks which access the session gets and which menus and buttons then refuse.
 * protect rewrites the stored landlord with the passwords and an optional guard flag. start
 * registers a handler that types into the login box and presses Command1, then shows the main
 * window, so protect must come first. Full access lifts the guards, a level-two login hides the
 * Edit menu and refuses only ticked items, a wrong password ends the program, and restore depends
 * on ProtectManager.
 */
#include <gtest/gtest.h>

#include "admin/BackUpfrm2.h"
#include "admin/PassWordFrm.h"
#include "admin/Restorefrm.h"
#include "core/files/SimpleFiles.h"
#include "core/security/Passwords.h"
#include "property/PropertyEditFrm.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

class Login : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "Unit 1")});
    }
    // item, when given, points at one of the landlord's 16-bit guard flags and sets it to -1, the
    // same value PasswordOn uses for on.
    void protect(const std::string& level1, const std::string& level2, std::int16_t LandlordRecord::*item = nullptr) {
        changeLandlord([&](LandlordRecord& r) {
            r.PasswordOn = -1;
            passwords::set(r, level1, level2);
            if (item) r.*item = -1;
        });
    }
    // Opens the main window and types `password` at the login.
    PropertyEditFrm& start(const std::string& password) {
        // The handler answers the modal login raised while the main window is shown; password is
        // captured by copy.
        ui.onModal<PassWordFrm>("PassWordFrm", [password](PassWordFrm& f) {
            f.PassWordTxt.userType(password);
            f.Command1.click();
        });
        auto& w = app.window<PropertyEditFrm>();
        w.show();
        return w;
    }
};

}  // namespace

TEST_F(Login, TheFullAccessPasswordLiftsEveryGuard) {
    protect("Boss1", "clerk", &LandlordRecord::ProtectLedger);
    // The blanks around Boss1 do not prevent the match. Full access leaves inForce false, so the
    // ticked ledger guard does not refuse and the button reaches its "not available yet" message
    // instead.
    auto& w = start(" Boss1 ");
    EXPECT_TRUE(session.password.fullAccess);
    EXPECT_FALSE(session.password.inForce);
    EXPECT_TRUE(w.menus.editMenu.visible());
    w.menus.ledgerButton.click();
    EXPECT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_NE(ui.messages.asked[0].text.find("not available yet"), std::string::npos);
}

TEST_F(Login, ALevelTwoRunHidesTheEditMenuAndRefusesOnlyTheTickedItems) {
    protect("Boss1", "clerk", &LandlordRecord::ProtectReceipts);
    // Only ProtectReceipts is ticked, so receipts is refused while billing, ledger and expenses
    // each give exactly one "not available yet" message.
    auto& w = start("clerk");
    EXPECT_TRUE(session.password.levelTwo);
    EXPECT_TRUE(session.password.inForce);
    EXPECT_FALSE(w.menus.editMenu.visible());
    w.menus.receiptsButton.click();
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Access Denied - PassWord Protected"}));
    ui.messages.asked.clear();
    for (auto* button : {&w.menus.billingButton, &w.menus.ledgerButton, &w.menus.expensesButton}) {
        button->click();
        ASSERT_EQ(ui.messages.asked.size(), 1u);
        EXPECT_NE(ui.messages.asked[0].text.find("not available yet"), std::string::npos);
        ui.messages.asked.clear();
    }
    // Guard test C refuses the message in every level-2 run.
    w.tabs.userSelect(PropertyEditFrm::TabRental);
    // Messages from the tab switch are dropped so that only the button's refusal is compared.
    ui.messages.asked.clear();
    w.rental.changeMessageButton.click();
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Access Denied - PassWord Protected"}));
}

TEST_F(Login, AnEmptyBoxMatchesAnEmptyPassword) {
    // The stored level-two password is empty, so an empty entry matches it and gives level two,
    // not full access.
    protect("Boss1", "");
    start("");
    EXPECT_TRUE(session.password.levelTwo);
    EXPECT_FALSE(session.password.fullAccess);
}

TEST_F(Login, AWrongPasswordEndsTheProgramAtOnce) {
    protect("Boss1", "clerk");
    // The queued OK answers the Illegal Password message. "boss1" differs from "Boss1" only in
    // case, yet it fails and the program ends.
    ui.answer({MsgAnswer::OK});
    start("boss1");
    EXPECT_TRUE(app.ended());
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0], (forms::Message{"Illegal Password", forms::MsgButtons::OKCancel, forms::MsgIcon::Critical, 2,
                                                    "Password Message"}));
}

TEST_F(Login, RestoreNeedsFullAccessWhenTheCompanyDetailsAreProtected) {
    struct Case {
        const char* password;
        bool managerProtected;
        bool restoreOpen;
    } cases[] = {{"clerk", true, false}, {"Boss1", true, true}, {"clerk", false, true}};
    auto& b = app.window<BackUpfrm2>();
    b.show();
    // A backup is made once before the cases, so the restore window has one to ask about where it
    // is allowed.
    b.cmdBackup2.click();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.password) + (c.managerProtected ? ", manager protected" : ""));
        changeLandlord([&](LandlordRecord& r) {
            r.PasswordOn = -1;
            passwords::set(r, "Boss1", "clerk");
            r.ProtectManager = c.managerProtected ? std::int16_t{-1} : std::int16_t{0};
        });
        auto& w = start(c.password);
        EXPECT_EQ(w.menus.restoreItem.enabled(), c.restoreOpen);
        EXPECT_TRUE(w.menus.backupItem.enabled());
        // The restore window refuses as well, whoever opens it.
        const auto landlord = test::readBytes(myBus("landlord.dat"));
        ui.messages.asked.clear();
        auto& r = app.window<Restorefrm>();
        r.show();
        // A queued No declines the restore question wherever it is asked, so landlord.dat keeps
        // its bytes in every case.
        ui.answer({MsgAnswer::No});
        r.cmdRestoreUp.click();
        if (!c.restoreOpen) EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Access Denied - PassWord Protected"}));
        else EXPECT_NE(ui.messageTexts().at(0).find("Restore the backup of"), std::string::npos);
        EXPECT_EQ(test::readBytes(myBus("landlord.dat")), landlord);
        // Both windows are unloaded so that the next case logs in afresh.
        r.unload();
        w.unload();
    }
}
