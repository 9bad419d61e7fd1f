// Bills printed from a billing run: every bill of a "Print ALL Bills" run, and every "Print" of
// one opening of the billing screen, goes into one output, in the order printed; the next run
// shows the printer dialog again.
#include <gtest/gtest.h>

#include "app/WindowTypes.h"
#include "billing/BillsPostfrm.h"
#include "billing/BillsSelectHowToFrm.h"
#include "billing/UpdatingLedgerInfoFrm.h"
#include "core/records/HistoryRecord.h"
#include "core/records/TenantRecord.h"
#include "support/Records.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

class BillPrinting : public test::SubsystemFixture {
protected:
    BillPrinting() : SubsystemFixture({addBillingWindows}) {}
    void SetUp() override {
        SubsystemFixture::SetUp();
        changeLandlord([](LandlordRecord& r) { r.HideLedgerNotice = -1; });
        writeRecords<PropertyRecord>("Property.dat",
                                     {property("HOUSE1", "One House", "T1"), property("SHOP2", "Shop Two", "NOBODY"),
                                      property("FLAT3", "Flat Three", "T2"), property("FLAT4", "Flat Four", "T3")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Jo Smith"), test::tenant("T2", "Sam Lee"),
                                                  test::tenant("T3", "Ann Brook")});
        writeRecords<HistoryRecord>("History.dat", {});
    }
    // Clicks "Billing" with the mode chosen; `onScreen` plays the person on the billing screen.
    void bill(BillingMode mode, std::function<void(BillsPostfrm&)> onScreen = {}) {
        auto& w = open();
        ui.onModal<BillsSelectHowToFrm>("BillsSelectHowToFrm", [mode](BillsSelectHowToFrm& s) {
            s.modes[static_cast<int>(mode)].setValue(true);
            s.proceedButton.click();
        });
        if (onScreen) ui.onModal<BillsPostfrm>("BillsPostfrm", std::move(onScreen));
        w.menus.billingButton.click();
    }
    // Where each tenant's name stands among the texts of output n.
    std::vector<std::ptrdiff_t> tenantsAt(std::size_t n, const std::vector<std::string>& names) const {
        const auto texts = printers.texts(n);
        std::vector<std::ptrdiff_t> at;
        for (const auto& name : names) at.push_back(std::find(texts.begin(), texts.end(), name) - texts.begin());
        return at;
    }
    static forms::PrinterChoice pdf(const std::string& path) { return forms::PrinterChoice{"", 1, path}; }
};

}  // namespace

TEST_F(BillPrinting, EveryBillOfARunGoesIntoOneOutputInPropertyOrder) {
    ui.answer({MsgAnswer::Yes});
    ui.printers.answers.push_back(pdf("bills.pdf"));
    bill(BillingMode::PrintAll);
    EXPECT_EQ(ui.messageTexts().back(), "Bills have been sent to Printer and Ledger Updated");
    EXPECT_EQ(ui.printers.asked.size(), 1u);
    ASSERT_EQ(printers.targets.size(), 1u);
    EXPECT_EQ(printers.targets[0].pdfPath, "bills.pdf");
    EXPECT_EQ(printers.ended(), 3);  // a bill for each property with a tenant
    const auto at = tenantsAt(0, {"Jo Smith", "Sam Lee", "Ann Brook"});
    const auto texts = static_cast<std::ptrdiff_t>(printers.texts(0).size());
    EXPECT_LT(at[0], at[1]);
    EXPECT_LT(at[1], at[2]);
    EXPECT_LT(at[2], texts);

    // The next run is an output of its own, chosen again.
    ui.answer({MsgAnswer::No});
    ui.printers.answers.push_back(pdf("again.pdf"));
    bill(BillingMode::PrintAll);
    EXPECT_EQ(ui.printers.asked.size(), 2u);
    ASSERT_EQ(printers.targets.size(), 2u);
    EXPECT_EQ(printers.targets[1].pdfPath, "again.pdf");
    EXPECT_EQ(printers.ended(), 6);
}

TEST_F(BillPrinting, ThePrintsOfOneOpeningOfTheBillingScreenGoIntoOneOutput) {
    ui.printers.answers.push_back(pdf("screen.pdf"));
    bill(BillingMode::ViewEach, [](BillsPostfrm& screen) {
        screen.printButton.click();
        screen.nextButton.click();
        screen.nextButton.click();
        screen.printButton.click();
        screen.printButton.click();  // a second copy
        screen.exitButton.click();
    });
    EXPECT_EQ(ui.printers.asked.size(), 1u);
    ASSERT_EQ(printers.targets.size(), 1u);
    EXPECT_EQ(printers.ended(), 3);
    const auto at = tenantsAt(0, {"Jo Smith", "Sam Lee"});
    EXPECT_LT(at[0], at[1]);

    ui.printers.answers.push_back(pdf("later.pdf"));
    bill(BillingMode::ViewEach, [](BillsPostfrm& screen) {
        screen.printButton.click();
        screen.exitButton.click();
    });
    EXPECT_EQ(ui.printers.asked.size(), 2u);
    ASSERT_EQ(printers.targets.size(), 2u);
    EXPECT_EQ(printers.targets[1].pdfPath, "later.pdf");
}
