/*
 * Tests the property details tab of PropertyEditFrm through the fixture's window and scripted
 * message boxes: what the boxes show, what Save refuses, how add, cancel and delete change the
 * file and the record count, when paging asks to save, and how password protection blocks writes.
 * Each test starts from two tenants and three properties, A1 and C3 rented to T1 and B2 to T2, and
 * open() shows the first property. Answers queued with ui.answer supply the replies to the
 * questions that follow, and ui records every message shown.
 */
#include <gtest/gtest.h>

#include "core/files/PropertyFile.h"
#include "core/files/SimpleFiles.h"
#include "core/records/TenantRecord.h"
#include "property/PropertyEditFrm.h"
#include "support/MainWindowFixture.h"
#include "support/Records.h"

using namespace kestrane;
using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

namespace {

// Every property gets the same Address1 so the fill test can check a field that is not the key;
// the tenant defaults to T1.
PropertyRecord rented(const std::string& id, const std::string& name, const std::string& tenant = "T1") {
    PropertyRecord p;
    p.PropertyId = id;
    p.PropertyName = name;
    p.TenantCode = tenant;
    p.Address1 = "1 Main St";
    return p;
}

using test::tenant;

class DetailsTabTest : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<TenantRecord>("Tenant.dat", {tenant("T1", "Jones"), tenant("T2", "Smith")});
        writeRecords<PropertyRecord>("Property.dat", {rented("A1", "Unit 1"), rented("B2", "Unit 2", "T2"),
                                                      rented("C3", "Unit 3")});
    }
};

}  // namespace

TEST_F(DetailsTabTest, FillShowsTheFieldsAndTheTenantsName) {
    auto& w = open();
    EXPECT_EQ(w.details.propertyName.text(), "Unit 1");
    EXPECT_EQ(w.details.address1.text(), "1 Main St");
    EXPECT_EQ(w.details.tenantCode.text(), "T1");
    EXPECT_EQ(w.details.tenantName.caption(), "Jones");
    w.nextButton.click();
    EXPECT_EQ(w.details.tenantName.caption(), "Smith");
}

TEST_F(DetailsTabTest, SaveChecksTheCodeTheNameAndDuplicates) {
    auto& w = open();
    // The cases run in order on the same window and first record: the three refused saves leave
    // the stored name Unit 1, and the last two each write Unit One, the first of them with an
    // empty tenant code, which is saved after a warning.
    struct Case {
        std::string code, name, tenantCode;
        std::vector<std::string> messages;
        bool written;
    } cases[] = {
        {"", "Unit 1", "T1", {"Can't Save without a Property ID Code"}, false},
        {"A1", "", "T1", {"Can't Save without a Property Name"}, false},
        {"B2", "Unit 1", "T1", {"This Property Code ALREADY IN USE. Select another code."}, false},
        {"A1", "Unit One", "",
         {"No Tenant Code Entered. This can be done later, after Tenant info is entered...."}, true},
        {"A1", "Unit One", "T1", {}, true},
    };
    for (const auto& c : cases) {
        // Only this case's messages are compared.
        ui.messages.asked.clear();
        w.details.code.setText(c.code);
        w.details.propertyName.setText(c.name);
        w.details.tenantCode.setText(c.tenantCode);
        w.details.saveButton.click();
        EXPECT_EQ(ui.messageTexts(), c.messages) << c.code << "/" << c.name;
        EXPECT_EQ(trimmed(storedProperties()[0].PropertyName), c.written ? "Unit One" : "Unit 1") << c.code << "/" << c.name;
        if (c.written) {
            EXPECT_EQ(trimmed(storedProperties()[0].TenantCode), c.tenantCode);
        }
    }
}

TEST_F(DetailsTabTest, AddSaveCountsTheNewPropertyAndCancelLeavesNoBlankRecord) {
    auto& w = open();
    w.details.addButton.click();
    EXPECT_TRUE(w.adding());
    // While adding, the position counts the unsaved record: 4 of 3, because the count stays 3
    // until the save.
    EXPECT_EQ(w.position.text(), "   Record  4 of  3");
    EXPECT_EQ(storedProperties().size(), 3u);  // nothing is written before the first save
    w.details.code.setText("D4");
    w.details.propertyName.setText("Unit 4");
    w.details.tenantCode.setText("T2");
    w.details.saveButton.click();
    EXPECT_FALSE(w.adding());
    EXPECT_EQ(session.properties.count, 4);
    ASSERT_EQ(storedProperties().size(), 4u);
    EXPECT_EQ(trimmed(storedProperties()[3].PropertyId), "D4");
    EXPECT_EQ(storedProperties()[3].MessageMode, 1);
    EXPECT_EQ(w.details.code.listCount(), 4);

    // A cancelled add shows the property before the last and leaves the file as it was.
    w.details.addButton.click();
    w.details.cancelButton.click();
    EXPECT_FALSE(w.adding());
    EXPECT_EQ(session.properties.current, 3);
    EXPECT_EQ(storedProperties().size(), 4u);
    EXPECT_EQ(w.details.propertyName.text(), "Unit 3");
}

// Pages to B2 first, so a wrong delete would show as A1 or C3 missing; the No answer leaves all
// three, the Yes removes B2, and both questions are recorded.
TEST_F(DetailsTabTest, DeleteAsksAndKeepsTheOthersInOrder) {
    auto& w = open();
    w.nextButton.click();
    ui.answer({MsgAnswer::No});
    w.details.deleteButton.click();
    EXPECT_EQ(storedProperties().size(), 3u);
    ui.answer({MsgAnswer::Yes});
    w.details.deleteButton.click();
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Delete this Property?", "Delete this Property?"}));
    const auto left = storedProperties();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(trimmed(left[0].PropertyId), "A1");
    EXPECT_EQ(trimmed(left[1].PropertyId), "C3");
    EXPECT_EQ(session.properties.count, 2);
    EXPECT_EQ(w.details.code.listCount(), 2);
}

// Three changed fields with three No answers give three questions and no write, one question for
// each changed field; in the second half one Yes ends the asking, saves the name to record 1 and
// moves on to record 2.
TEST_F(DetailsTabTest, PagingAsksOnceForEachChangedFieldUntilAYes) {
    auto& w = open();
    w.details.propertyName.setText("Changed");
    w.details.address1.setText("Changed");
    w.details.address3.setText("Changed");
    ui.answer({MsgAnswer::No, MsgAnswer::No, MsgAnswer::No});
    w.nextButton.click();
    EXPECT_EQ(ui.messages.asked.size(), 3u);
    EXPECT_EQ(trimmed(storedProperties()[0].PropertyName), "Unit 1");

    w.previousButton.click();
    w.details.propertyName.setText("Changed");
    w.details.address1.setText("Changed");
    ui.messages.asked.clear();
    ui.answer({MsgAnswer::Yes});
    w.nextButton.click();
    EXPECT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0], (forms::Message{"Save Changes ?", MsgButtons::YesNo, MsgIcon::Question, 1, ""}));
    EXPECT_EQ(trimmed(storedProperties()[0].PropertyName), "Changed");
    EXPECT_EQ(session.properties.current, 2);
}

TEST_F(DetailsTabTest, AnUnknownTenantCodeSendsThePersonToTheTenantEditor) {
    auto& w = open();
    w.details.tenantCode.setFocus();
    w.details.tenantCode.setText("ZZ");
    // Moving focus away from the tenant code box is what runs the check on the typed code ZZ,
    // which no tenant has.
    w.details.propertyName.setFocus();
    EXPECT_EQ(ui.messages.asked.size(), 1u);
    EXPECT_EQ(ui.messages.asked[0],
              (forms::Message{"Tenant is not yet recorded. Please do so now.  ", MsgButtons::OKCancel, MsgIcon::Critical, 1, ""}));
}

// Protection is set on the landlord before opening and the password is put in force after, so both
// the Save button and the save tried on leaving the tab meet it; each refusal adds a message and
// the stored name stays Unit 1.
TEST_F(DetailsTabTest, AProtectedSaveIsRefusedAndSoIsASaveByLeavingTheTab) {
    changeLandlord([](LandlordRecord& r) { r.ProtectEditing = {-1, -1, -1}; });
    auto& w = open();
    session.password.inForce = true;
    w.details.propertyName.setText("Changed");
    w.details.saveButton.click();
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Access Denied - PassWord Protected"}));
    w.tabs.userSelect(PropertyEditFrm::TabRental);
    EXPECT_EQ(ui.messages.asked.size(), 2u);
    EXPECT_EQ(trimmed(storedProperties()[0].PropertyName), "Unit 1");
}
