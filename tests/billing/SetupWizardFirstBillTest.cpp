// A new user's first month from an empty program folder: the setup wizard leads through the
// property, its rent as the first permanent charge and the tenant, the two are linked, and the
// first billing run prints the tenant's bill.
#include <gtest/gtest.h>

#include <algorithm>

#include "billing/BillsSelectHowToFrm.h"
#include "property/TenantFrm.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

// The fixture is handed addBillingWindows, so the main window can reach the billing screens that
// the last part of this test drives.
class SetupWizardFirstBill : public test::SubsystemFixture {
protected:
    SetupWizardFirstBill() : SubsystemFixture({addBillingWindows}) {}

    // True when any text sent to printer 0 contains `text` anywhere, so a check passes whatever
    // layout or padding surrounds a value such as "450.00".
    bool printed(const std::string& text) const {
        const auto texts = printers.texts(0);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
};

}  // namespace

TEST_F(SetupWizardFirstBill, FromAnEmptyFolderToAPrintedBill) {
    auto& w = open();
    // Picking the second getting-started choice and pressing OK starts the wizard; every later
    // click steps through it in its fixed order.
    w.gettingStarted.choices[1].setValue(true);
    w.gettingStarted.okButton.click();
    w.wizard.nextButton.click();  // the warning
    w.wizard.nextButton.click();  // the company cleared

    w.details.code.setTextFromUser("FLAT1");
    w.wizard.nextButton.click();
    w.details.propertyName.setTextFromUser("Flat One");
    w.wizard.nextButton.click();
    w.details.address1.setTextFromUser("1 Harbour Street");
    w.wizard.nextButton.click();
    // Two clicks with no text between them leave the second address line blank.
    w.wizard.nextButton.click();
    w.details.address3.setTextFromUser("Seaview 4321");
    w.wizard.nextButton.click();  // the property saved
    w.tabs.setSelectedIndex(PropertyEditFrm::TabCharges);
    w.wizard.chargesNextButton.click();
    w.charges.permanent1.setTextFromUser("Rent");
    w.wizard.chargesNextButton.click();
    w.charges.amount1.setTextFromUser("450");
    w.wizard.chargesNextButton.click();
    // The answer is queued before the click that asks the question; the No stops further permanent
    // charges.
    ui.answer({MsgAnswer::No});  // no other permanent charge
    w.wizard.chargesNextButton.click();
    w.charges.saveButton.click();

    // The handler is registered before the tenants button is clicked, so it fills in, saves and
    // closes TenantFrm when that window opens.
    ui.onModal<TenantFrm>("TenantFrm", [](TenantFrm& t) {
        t.code.setTextFromUser("smith");
        t.wizard.nextButton.click();
        t.name.setTextFromUser("Jo Smith");
        t.wizard.nextButton.click();
        t.address1.setTextFromUser("65 Watson Parade");
        t.wizard.nextButton.click();
        t.wizard.nextButton.click();
        t.address3.setTextFromUser("Thistown");
        t.wizard.nextButton.click();
        t.postcode.setTextFromUser("4000");
        t.wizard.nextButton.click();
        t.saveButton.click();
        t.exitButton.click();
    });
    w.menus.tenantsButton.click();

    // The tenant linked to the property.
    w.tabs.setSelectedIndex(PropertyEditFrm::TabDetails);
    w.details.tenantCode.setTextFromUser("smith");
    w.details.saveButton.click();
    // Four more clicks, steps 23 to 26, finish the wizard, after which its frame is hidden.
    for (int step = 23; step <= 26; ++step) w.wizard.nextButton.click();
    EXPECT_FALSE(w.wizard.frame.visible());
    EXPECT_EQ(trimmed(storedProperty(1).TenantCode), "smith");
    // Exactly one message appeared during the whole setup, and it was the permanent-charge
    // question.
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"is there another Permanent Charge eg:Rates,Taxes etc?"});

    // The first billing run prints every bill.
    changeLandlord([](LandlordRecord& r) { r.HideLedgerNotice = -1; });
    // The Yes is queued for the question the billing run asks; the run's confirmation is then the
    // last message.
    ui.answer({MsgAnswer::Yes});
    ui.printers.answers.push_back(forms::PrinterChoice{"", 1, "bills.pdf"});
    ui.onModal<BillsSelectHowToFrm>("BillsSelectHowToFrm", [](BillsSelectHowToFrm& s) {
        // The mode control is picked by the enum's integer value.
        s.modes[static_cast<int>(BillingMode::PrintAll)].setValue(true);
        s.proceedButton.click();
    });
    w.menus.billingButton.click();
    EXPECT_EQ(ui.messageTexts().back(), "Bills have been sent to Printer and Ledger Updated");
    // One print target and one ended document: the single tenant's bill goes out as one job.
    ASSERT_EQ(printers.targets.size(), 1u);
    EXPECT_EQ(printers.ended(), 1);
    EXPECT_TRUE(printed("Jo Smith"));
    EXPECT_TRUE(printed("65 Watson Parade"));
    EXPECT_TRUE(printed("Rent"));
    EXPECT_TRUE(printed("450.00"));
}
