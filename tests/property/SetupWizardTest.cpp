// The setup wizard driven as a person would: its steps on the main window, the clearing of the
// company (after a copy of its files), its steps in the tenant editor, Cancel, and the load of
// the main window that goes on with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "core/files/TenantFile.h"
#include "core/platform/FileFaults.h"
#include "core/records/ExpenseRecord.h"
#include "core/records/HistoryRecord.h"
#include "core/records/ReminderRecord.h"
#include "core/records/SupplierRecord.h"
#include "core/records/TenantRecord.h"
#include "property/TenantFrm.h"
#include "support/ExpenseRecords.h"
#include "support/MainWindowFixture.h"
#include "support/Records.h"

using namespace kestrane;
using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

namespace {

// Name of the folder, beside MyBus under the fixture's directory, that must receive the copy of
// every MyBus file before the clear; the warning hint and the file checks both compare against
// this exact text.
constexpr const char* kKept = "MyBus before setup 2010-03-01 09.00";
// Exact text of the question asked after each charge amount; the tests answer it through queued
// answers, so the wording must match what the window asks.
constexpr const char* kAnotherCharge = "is there another Permanent Charge eg:Rates,Taxes etc?";

// Each test starts with a MyBus folder that holds a record in every file the wizard touches, so
// the clear has something to empty and the files it must keep have something to lose.
class SetupWizardTest : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Two properties, the first rented to T1, so that clearing has both several properties and
        // a linked tenant to remove.
        writeRecords<PropertyRecord>("Property.dat", {property("OLD1", "Old One", "T1"), property("OLD2", "Old Two")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Jo Smith")});
        HistoryRecord line;
        line.PropId = "OLD1";
        line.Description = "Rent";
        writeRecords<HistoryRecord>("History.dat", {line});
        // A reminder tied to OLD1; reminder.dat is one of the six files the clear must leave
        // empty.
        writeRecords<ReminderRecord>("reminder.dat", {test::reminder(Date{2010, 6, 1}, 1, 5, "Insurance", "OLD1")});
        // The expense and its supplier below are the files the clear must leave untouched, as
        // checked after the second Next.
        writeRecords<ExpenseRecord>("expenses.dat", {test::expense("OLD1", "01/02/2010", "Paint", 42.5f, "Hardware")});
        writeRecords<SupplierRecord>("Supplier.dat", {test::supplier("Hardware")});
        // The two text files are written as raw CRLF lines rather than records; both must also end
        // up empty.
        test::writeBytes(session.store.dataFile("comments.dat"), "T1\r\nPays on time\r\n");
        test::writeBytes(session.store.dataFile("global.dat"), "Merry Christmas\r\n");
    }
    // The files of a folder as they stand: each name with the size and a hash of its bytes.
    std::map<std::string, std::pair<std::size_t, std::size_t>> filesOf(const std::filesystem::path& folder) {
        // Maps each regular file's name to its size and a hash of its bytes; comparing two such
        // maps catches a file added, removed or changed, while subfolders are skipped.
        std::map<std::string, std::pair<std::size_t, std::size_t>> out;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file()) {
                const std::string bytes = test::readBytes(entry.path());
                out[entry.path().filename().string()] = {bytes.size(), std::hash<std::string>{}(bytes)};
            }
        return out;
    }
    std::uintmax_t sizeOf(const std::string& name) {
        // A missing file counts as size 0, so a "cleared" check passes whether the wizard
        // truncates a file or removes it.
        return std::filesystem::exists(myBus(name)) ? std::filesystem::file_size(myBus(name)) : 0;
    }
    // From the menu to the property's first box: the company cleared.
    PropertyEditFrm& startAndClear() {
        // The first Next only shows the warning; the second copies and clears, leaving the wizard
        // at the property-code prompt.
        auto& w = open();
        w.menus.setupWizardItem.click();
        // Warning shown; nothing on disk has changed yet.
        w.wizard.nextButton.click();
        // Copy and clear happen on this press.
        w.wizard.nextButton.click();
        return w;
    }
    // Steps 4 to 11 with a property and its rent typed in; the charges tab shown.
    void typeProperty(PropertyEditFrm& w, const std::string& rent = "450") {
        // Each box is typed before the Next that leaves its step; step 7 passes with its box left
        // blank.
        w.details.code.setTextFromUser("UNIT1");
        w.wizard.nextButton.click();  // 4
        w.details.propertyName.setTextFromUser("Unit 1");
        w.wizard.nextButton.click();  // 5
        w.details.address1.setTextFromUser("1 Harbour Street");
        w.wizard.nextButton.click();  // 6
        w.wizard.nextButton.click();  // 7
        w.details.address3.setTextFromUser("Seaview");
        w.wizard.nextButton.click();  // 8: the property is saved
        // The charges steps advance through the charges frame's own Next button, so the charges
        // tab is selected first.
        w.tabs.setSelectedIndex(PropertyEditFrm::TabCharges);
        w.wizard.chargesNextButton.click();  // 9
        w.charges.permanent1.setTextFromUser("Rent");
        w.wizard.chargesNextButton.click();  // 10
        // The default rent of "450" is the value later checked as the stored 450.0f in the first
        // charge amount.
        w.charges.amount1.setTextFromUser(rent);
        w.wizard.chargesNextButton.click();  // 11
    }
};

}  // namespace

TEST_F(SetupWizardTest, TwoNextPressesClearTheCompanyAfterCopyingItsFilesBesideIt) {
    auto& w = open();
    // Snapshot taken before the wizard opens; it is the reference both for "nothing changed yet"
    // and for the copy in the kept folder.
    const auto before = filesOf(dir / "MyBus");
    w.menus.setupWizardItem.click();
    EXPECT_TRUE(w.wizard.frame.visible());
    EXPECT_EQ(w.wizard.hint.caption(), "I will now help you Setup your first property in Kestrane......");
    w.wizard.nextButton.click();
    EXPECT_EQ(w.wizard.hint.caption(),
              std::string("In order to setup a New System, I will Clear the Properties currently recorded. Every file of "
                          "MyBus is copied first into the folder \"") +
                  kKept + "\" in the program folder.");
    EXPECT_EQ(filesOf(dir / "MyBus"), before);  // the warning changes nothing
    w.wizard.nextButton.click();

    // These six files hold the properties, tenants and their linked data; each must be empty or
    // gone after the clear.
    for (const char* cleared : {"Property.dat", "Tenant.dat", "History.dat", "reminder.dat", "comments.dat", "global.dat"})
        EXPECT_EQ(sizeOf(cleared), 0u) << cleared;
    const auto after = filesOf(dir / "MyBus");
    EXPECT_EQ(after.at("expenses.dat"), before.at("expenses.dat"));
    EXPECT_EQ(after.at("Supplier.dat"), before.at("Supplier.dat"));
    EXPECT_EQ(filesOf(dir / kKept), before);  // every file as it was, in the dated folder
    // The session's in-memory counts must match the emptied files, not the old data.
    EXPECT_EQ(session.properties.count, 0);
    EXPECT_EQ(session.tenants.count, 0);
    // After the clear the main window is ready to add a new property, which the next wizard steps
    // fill in.
    EXPECT_TRUE(w.adding());
    EXPECT_TRUE(w.wizard.frame.visible());
    EXPECT_FALSE(w.gettingStarted.frame.visible());
    EXPECT_EQ(w.wizard.hint.caption(),
              "Enter a unique \"Property Code\" to represent this Property. [eg: property1 or unit3 etc.]");
    // The clear succeeds silently: no message box is raised.
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
}

// A copy failure must stop the clear completely, so the company is never emptied without a full
// copy beside it.
TEST_F(SetupWizardTest, ACopyThatFailsClearsNothingAndSaysSo) {
    auto& w = open();
    const auto before = filesOf(dir / "MyBus");
    w.menus.setupWizardItem.click();
    w.wizard.nextButton.click();
    // The disk-full fault is armed only around the press that copies, so the retry below runs
    // without it.
    fsys::faults::arm(1, fsys::Fault::DiskFull);
    w.wizard.nextButton.click();
    fsys::faults::disarm();
    // MyBus is untouched and no partial kept folder is left behind.
    EXPECT_EQ(filesOf(dir / "MyBus"), before);
    EXPECT_FALSE(std::filesystem::exists(dir / kKept));
    ASSERT_EQ(ui.messages.asked.size(), 1u);
    const forms::Message& told = ui.messages.asked[0];
    // rfind with position 0 is a starts-with check: the message must open with this text, while
    // what follows it may vary.
    EXPECT_EQ(told.text.rfind(std::string("The files of MyBus could not be copied into the folder \"") + kKept, 0), 0u)
        << told.text;
    EXPECT_NE(told.text.find("Nothing was cleared; the files of MyBus are as they were."), std::string::npos);
    // The failure is reported with the exclamation icon.
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    // The wizard waits at its warning; "Next" tries again.
    EXPECT_EQ(w.wizard.step(), 2);
    // With the fault gone, the same Next performs the whole copy and then the clear.
    w.wizard.nextButton.click();
    EXPECT_EQ(sizeOf("Property.dat"), 0u);
    EXPECT_EQ(filesOf(dir / kKept), before);
}

TEST_F(SetupWizardTest, NoAtTheFirstChargeQuestionGoesToTheTenantAndTheNextNextToStep23) {
    auto& w = startAndClear();
    typeProperty(w);
    // The property is written at step 8, before any charge is typed, with the defaults the wizard
    // fills in for tenant code and payment due.
    ASSERT_EQ(storedProperties().size(), 1u);
    EXPECT_EQ(trimmed(storedProperty(1).PropertyId), "UNIT1");
    EXPECT_EQ(trimmed(storedProperty(1).TenantCode), "tenant");
    EXPECT_EQ(trimmed(storedProperty(1).PaymentDue), "1st of the Month");
    EXPECT_EQ(w.wizard.chargesHint.caption(), "Enter the Tax % if applicable. Then click \"Next\"");

    // The answer is queued before the click that raises the question; No ends the charges and
    // turns to the tenant.
    ui.answer({MsgAnswer::No});
    w.wizard.chargesNextButton.click();  // 12
    ASSERT_FALSE(ui.messages.asked.empty());
    const auto& question = ui.messages.asked.back();
    EXPECT_EQ(question.text, kAnotherCharge);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Critical);
    // The default button is the second one, No, so pressing Enter does not add another charge.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(w.wizard.chargesHint.caption(), "Click \"Save\" then Click the \"Tenants\" button to enter Tenant info.");
    // Answering No jumps from step 12 straight to step 22.
    EXPECT_EQ(w.wizard.step(), 22);
    // These session flags outlive the main window: the tenant editor shows its own hints while
    // tenantActive is set, and a later load resumes at step 23 while resume is set.
    EXPECT_TRUE(session.wizard.resume);
    EXPECT_TRUE(session.wizard.tenantActive);
    // The first charge is already on file when the question is answered.
    EXPECT_EQ(trimmed(storedProperty(1).ChargeDesc[1]), "Rent");
    EXPECT_EQ(storedProperty(1).ChargeAmount[1], 450.0f);

    // Next from step 22 moves to 23, which uses the main hint and hides the charges frame.
    w.wizard.chargesNextButton.click();
    EXPECT_EQ(w.wizard.step(), 23);
    EXPECT_EQ(w.wizard.hint.caption(),
              "Click 'Save'. You have successfully entered the important info. for the first Property and Tenant.");
    EXPECT_FALSE(w.wizard.chargesFrame.visible());
}

// Each Yes opens one more charge pair; after the third amount no question is asked.
TEST_F(SetupWizardTest, YesAsksForTheNextChargesUntilTheThird) {
    auto& w = startAndClear();
    typeProperty(w);
    ui.answer({MsgAnswer::Yes});
    w.wizard.chargesNextButton.click();  // 12
    EXPECT_EQ(w.wizard.chargesHint.caption(),
              "Enter a description for the next \"Permanent Charge\", eg: Rates, Taxes etc. Then click \"Next\".");
    w.charges.permanent2.setTextFromUser("Rates");
    w.wizard.chargesNextButton.click();  // 13
    w.charges.amount2.setTextFromUser("30");
    w.wizard.chargesNextButton.click();  // 14
    ui.answer({MsgAnswer::Yes});
    // Step 15 asks the same question a second time; Yes opens the third pair.
    w.wizard.chargesNextButton.click();  // 15
    EXPECT_EQ(w.wizard.chargesHint.caption(),
              "Enter a description for the next \"Permanent Charge\", eg: Rubbish Surcharge etc. Then click \"Next\".");
    w.charges.permanent3.setTextFromUser("Rubbish");
    w.wizard.chargesNextButton.click();  // 16
    w.charges.amount3.setTextFromUser("5");
    w.wizard.chargesNextButton.click();  // 17: on to 22
    // After the third amount the wizard stands at step 21, and the next press brings the step-22
    // hint.
    EXPECT_EQ(w.wizard.step(), 21);
    w.wizard.chargesNextButton.click();  // 22
    // This path's hint says "Update and Save", unlike the "Save" hint on the No path.
    EXPECT_EQ(w.wizard.chargesHint.caption(),
              "Click \"Update and Save\" then Click the \"Tenants\" button to enter Tenant info.");
    EXPECT_TRUE(session.wizard.resume);
    EXPECT_TRUE(session.wizard.tenantActive);
    const PropertyRecord p = storedProperty(1);
    EXPECT_EQ(trimmed(p.ChargeDesc[2]), "Rates");
    EXPECT_EQ(trimmed(p.ChargeDesc[3]), "Rubbish");
    EXPECT_EQ(p.ChargeAmount[3], 5.0f);
}

// Cancel at step 22 hides both wizard frames and clears both session flags, so neither the tenant
// editor nor a later load carries the wizard on.
TEST_F(SetupWizardTest, CancelHidesTheFramesAndClearsTheFlags) {
    auto& w = startAndClear();
    typeProperty(w);
    ui.answer({MsgAnswer::No});
    w.wizard.chargesNextButton.click();
    ASSERT_TRUE(w.wizard.chargesFrame.visible());
    w.wizard.chargesCancelButton.click();
    EXPECT_FALSE(w.wizard.frame.visible());
    EXPECT_FALSE(w.wizard.chargesFrame.visible());
    EXPECT_FALSE(session.wizard.resume);
    EXPECT_FALSE(session.wizard.tenantActive);
}

TEST_F(SetupWizardTest, ANewLoadOfTheMainWindowGoesOnAtStep23) {
    // The flag is set before the window loads, as the earlier wizard run leaves it, so the load
    // itself must pick the wizard up.
    session.wizard.resume = true;
    auto& w = open();
    EXPECT_EQ(w.wizard.step(), 23);
    EXPECT_TRUE(w.wizard.frame.visible());
    EXPECT_FALSE(w.wizard.chargesFrame.visible());
    EXPECT_EQ(w.wizard.hint.caption(),
              "Click 'Save'. You have successfully entered the important info. for the first Property and Tenant.");
    // Step 24 asks for any outstanding amount to be entered as a one-time charge.
    w.wizard.nextButton.click();
    EXPECT_EQ(w.wizard.hint.caption(),
              "if there is an Outstanding amount for this Property, it should be entered in the \"One Time Charge\" on "
              "the \"Charges\" tab.");
    w.wizard.nextButton.click();
    // Reaching step 26 ends the wizard: the frame hides and the resume flag is cleared.
    w.wizard.nextButton.click();  // 26: the end
    EXPECT_FALSE(w.wizard.frame.visible());
    EXPECT_FALSE(session.wizard.resume);
    // Without the flag, a load shows no wizard.
    w.unload();
    w.show();
    EXPECT_FALSE(w.wizard.frame.visible());
}

// While tenantActive is set, the tenant editor opened from the main window runs its own hint steps
// for a new tenant.
TEST_F(SetupWizardTest, TheTenantEditorLeadsThroughTheNewTenant) {
    auto& w = startAndClear();
    typeProperty(w);
    ui.answer({MsgAnswer::No});
    w.wizard.chargesNextButton.click();  // 12: on to the tenant
    std::vector<std::string> hints;
    // The handler runs when the Tenants button shows the editor modally; every check inside it
    // happens while the editor is open.
    ui.onModal<TenantFrm>("TenantFrm", [&](TenantFrm& t) {
        EXPECT_TRUE(t.wizard.frame.visible());
        // No cancel button is offered in the editor's hints; leaving goes through Save and Exit.
        EXPECT_FALSE(t.wizard.cancelButton.visible());
        EXPECT_TRUE(t.adding());
        hints.push_back(t.wizard.hint.caption());
        t.code.setTextFromUser("smith");
        t.wizard.nextButton.click();  // 2
        hints.push_back(t.wizard.hint.caption());
        // Each Next moves the focus to the box that the next step asks for.
        EXPECT_EQ(t.activeControl(), &t.name);
        t.name.setTextFromUser("Mr J Smith");
        t.wizard.nextButton.click();  // 3
        EXPECT_EQ(t.activeControl(), &t.address1);
        t.address1.setTextFromUser("65 Watson Parade");
        t.wizard.nextButton.click();  // 4
        t.wizard.nextButton.click();  // 5
        EXPECT_EQ(t.activeControl(), &t.address3);
        t.address3.setTextFromUser("Thistown");
        t.wizard.nextButton.click();  // 6
        EXPECT_EQ(t.activeControl(), &t.postcode);
        t.wizard.nextButton.click();  // 7
        hints.push_back(t.wizard.hint.caption());
        // At the last step Next is hidden, so only Save and Exit move on.
        EXPECT_FALSE(t.wizard.nextButton.visible());
        t.saveButton.click();
        t.exitButton.click();
    });
    w.menus.tenantsButton.click();
    EXPECT_EQ(hints, (std::vector<std::string>{
                         "Tenant Info will now be entered. Input a \"Tenant Code\" to represent this Tenant, (eg: smith or "
                         "ajax etc.)",
                         "Input the \"Tenant Name\" to represent this Tenant, (eg: Mr.J.Smith or Ajax Fasteners etc.)",
                         "One more thing to do. Note the \"Tenant Code\" you entered. This has to be entered later, "
                         "into the Property screen. Click \"Save\" then Click \"Exit\"."}));
    const auto tenants = stored<TenantFile>();
    ASSERT_EQ(tenants.size(), 1u);
    EXPECT_EQ(trimmed(tenants[0].TenantName), "Mr J Smith");
    // Back in the main window the charges hint points to the Property Details tab.
    EXPECT_EQ(w.wizard.chargesHint.caption(), "Click the \"Property Details\" tab.");
    // The tenant code is not carried over; the person must type it into the property, as the last
    // tenant hint says.
    EXPECT_EQ(w.details.tenantCode.text(), "");

    // While the hints show, leaving the tenant code box looks nothing up.
    w.tabs.setSelectedIndex(PropertyEditFrm::TabDetails);
    // Old messages are dropped so that only what the lookup might raise is counted.
    ui.messages.asked.clear();
    w.details.tenantCode.setFocus();
    w.details.tenantCode.setTextFromUser("nobody");
    // Moving the focus away is what would trigger the tenant lookup outside the wizard.
    w.details.propertyName.setFocus();
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
    w.details.tenantCode.setTextFromUser("smith");
    w.details.saveButton.click();
    // Step 23.
    w.wizard.nextButton.click();  // 23
    // The press to step 24 saves the first tab, so the typed tenant code reaches the stored
    // property.
    w.wizard.nextButton.click();  // 24: saves the first tab
    EXPECT_EQ(trimmed(storedProperty(1).TenantCode), "smith");
}

TEST_F(SetupWizardTest, TheGettingStartedPanelStartsTheWizard) {
    auto& w = open();
    // The second panel choice starts the wizard, and the session records that it came from the
    // panel.
    w.gettingStarted.choices[1].setValue(true);
    w.gettingStarted.okButton.click();
    EXPECT_TRUE(session.wizard.fromPanel);
    EXPECT_TRUE(w.wizard.frame.visible());
    EXPECT_EQ(w.wizard.step(), 1);
    w.wizard.nextButton.click();
    w.wizard.nextButton.click();
    // The panel is hidden once the clear is done, and the company is emptied as from the menu.
    EXPECT_FALSE(w.gettingStarted.frame.visible());
    EXPECT_EQ(sizeOf("Property.dat"), 0u);
}
