/*
 * Exercises the charges tab of the property edit window. It fills the tab from Property.dat and
 * Tenant.dat, works out row and column totals, and saves only the charge slots back into the shown
 * record. It also covers the one-time description list kept in descriptions.dat, the change check
 * that asks before saving, the password guard, and an empty property file. Each test starts from a
 * fixture that has already run the program once to create the company folder.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/files/PropertyFile.h"
#include "core/files/SimpleFiles.h"
#include "core/files/TextFile.h"
#include "core/records/TenantRecord.h"
#include "property/PropertyEditFrm.h"
#include "support/AppFixture.h"
#include "support/Records.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

using Lines = std::vector<std::string>;

using test::property;

// Reads a four-byte float straight out of the raw file bytes. memcpy avoids alignment and aliasing
// trouble and takes the bytes in the host's order.
float singleAt(const std::string& bytes, std::size_t offset) {
    float f = 0;
    std::memcpy(&f, bytes.data() + offset, sizeof f);
    return f;
}

class Charges : public test::AppFixture {
protected:
    // Slot 0 holds a charge the tab never shows. Slots 1 to 3 appear on the permanent boxes and 4
    // to 6 on the one-time boxes, as the tests below show with permanent1 on slot 1, oneTime1 on
    // slot 4 and oneTime3 on slot 6.
    void SetUp() override {
        app.start<PropertyEditFrm>();  // the first run
        app.window<PropertyEditFrm>().unload();
        PropertyRecord first = property("A1", "Unit 1");
        first.TenantCode = "T1";
        first.ChargeDesc[0] = "Never used";
        first.ChargeAmount[0] = 5;
        first.ChargeDesc[1] = "Rent";
        first.ChargeAmount[1] = 1200;
        first.ChargeTaxPct[1] = 10;
        first.ChargeDesc[4] = "Cleaning";
        first.ChargeAmount[4] = 33.33f;
        first.ChargeTaxPct[4] = 10;
        writeRecords<PropertyRecord>("Property.dat", {first, property("B2", "Unit 2")});
        TenantRecord tenant;
        tenant.TenantCode = "T1";
        tenant.TenantName = "Jo Smith";
        writeRecords<TenantRecord>("Tenant.dat", {tenant});
    }
    PropertyEditFrm& open() {
        auto& w = app.window<PropertyEditFrm>();
        w.show();
        return w;
    }
    // Unloading and clearing the messages makes each reopen fill from the file again, with no
    // queued answers or earlier prompts left over.
    PropertyEditFrm& reopen() {
        app.window<PropertyEditFrm>().unload();
        ui.messages = {};
        return open();
    }
    void descriptions(const Lines& lines) { textfile::writeLines(myBus("descriptions.dat"), lines); }
    Lines descriptionLines() { return textfile::readLines(myBus("descriptions.dat")); }
    // Collects the combo box's list entries in their listed order, not its current text.
    Lines items(const forms::ComboBox& box) {
        Lines out;
        for (int i = 0; i < box.listCount(); ++i) out.push_back(box.item(i));
        return out;
    }
};

}  // namespace

TEST_F(Charges, FillShowsTheChargesOfTheCurrentProperty) {
    auto& w = open();
    ChargesTab& c = w.charges;
    EXPECT_EQ(w.shownProperty(PropertyEditFrm::TabCharges), 1);
    EXPECT_EQ(c.hiddenCode.text(), "A1");
    EXPECT_FALSE(c.hiddenCode.visible());
    EXPECT_EQ(c.propertyName.caption(), "Unit 1");
    EXPECT_EQ(c.tenantName.caption(), "Jo Smith");
    // The caption is compared with the trimmed symbol, so padding stored in the landlord record
    // must not reach the label.
    EXPECT_EQ(c.moneySymbol.caption(), trimmed(storedLandlord().MoneySymbol));
    EXPECT_EQ(c.permanent1.text(), "Rent");
    EXPECT_EQ(c.oneTime1.text(), "Cleaning");
    EXPECT_EQ(c.amount1.text(), "1200");
    // 1200 at 10% gives 1320.00, and 33.33 at 10% gives 36.663, shown as 36.66. The column totals
    // leave out the 5 in slot 0: 1200 + 33.33 = 1233.33, with tax 120 + 3.333 = 123.33.
    EXPECT_EQ(c.total1.text(), "1320.00");
    EXPECT_EQ(c.amount4.text(), "33.33");
    EXPECT_EQ(c.total4.text(), "36.66");
    EXPECT_EQ(c.amountsTotal.text(), "1233.33");
    EXPECT_EQ(c.taxTotal.text(), "123.33");
    EXPECT_EQ(c.grandTotal.text(), "1356.66");
    EXPECT_TRUE(c.total1.locked());
    EXPECT_EQ(c.differences(), 0);
    EXPECT_TRUE(ui.messages.asked.empty());

    // "&Cancel" puts the boxes back from the file and gives all tabs back.
    c.amount1.setTextFromUser("7");
    w.tabs.setTabEnabled(PropertyEditFrm::TabRental, false);
    c.cancelButton.click();
    EXPECT_EQ(c.amount1.text(), "1200");
    EXPECT_TRUE(w.tabs.tab(PropertyEditFrm::TabRental).enabled);
}

// Each case rewrites Property.dat with one record and calls fill() directly, so the window stays
// open between cases. A zero amount leaves its row total blank, yet the column totals still show
// ".00" with no leading zero.
TEST_F(Charges, RowAndColumnTotals) {
    struct Case {
        float amount, pct;
        std::string amountText, total, gross, tax, net;
    };
    const Case cases[] = {
        {100, 10, "100", "110.00", "100.00", "10.00", "110.00"},
        {33.33f, 10, "33.33", "36.66", "33.33", "3.33", "36.66"},  // 36.663 rounds down
        {0, 10, "0", "", ".00", ".00", ".00"},                     // no charges at all
        {12.5f, 0, "12.5", "12.50", "12.50", ".00", "12.50"},
        {1.9f, 5, "1.9", "2.00", "1.90", ".10", "2.00"},           // 1.995 + .005 is exactly 2
        {-25, 10, "-25", "-27.50", "-25.00", "-2.50", "-27.50"},
    };
    auto& w = open();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.amountText + " at " + std::to_string(k.pct));
        PropertyRecord r = property("A1", "Unit 1");
        r.ChargeAmount[2] = k.amount;
        r.ChargeTaxPct[2] = k.pct;
        writeRecords<PropertyRecord>("Property.dat", {r});
        w.charges.fill();
        EXPECT_EQ(w.charges.amount2.text(), k.amountText);
        EXPECT_EQ(w.charges.total2.text(), k.total);
        EXPECT_EQ(w.charges.total1.text(), "");
        EXPECT_EQ(w.charges.amountsTotal.text(), k.gross);
        EXPECT_EQ(w.charges.taxTotal.text(), k.tax);
        EXPECT_EQ(w.charges.grandTotal.text(), k.net);
    }
}

// The tab was filled from record 1, then record 1 was changed on file and the current index moved
// to 2. The save must still go to record 1, keep its new LeaseStart, and replace only the charge
// fields. A blank tax percent is stored as 0.
TEST_F(Charges, SaveWritesOnlyTheChargeSlotsOfTheShownProperty) {
    auto& w = open();
    ChargesTab& c = w.charges;
    // Another tab saves the record after this tab was filled, and the first tab pages on.
    PropertyRecord onFile = storedProperty(1);
    onFile.LeaseStart = "01/02/2010";
    writeRecords<PropertyRecord>("Property.dat", {onFile, storedProperty(2)});
    session.properties.current = 2;
    // Keeps the second record's bytes to prove the save leaves them untouched.
    const std::string second = test::readBytes(myBus("Property.dat")).substr(PropertyRecord::kSize);

    c.permanent2.setTextFromUser("Water rates");
    c.amount2.setTextFromUser("80.5");
    c.taxPercent2.setTextFromUser("");
    c.oneTime3.setTextFromUser("Key cut");
    c.amount6.setTextFromUser("12");
    w.tabs.setTabEnabled(PropertyEditFrm::TabRental, false);
    c.saveButton.click();

    PropertyRecord expected = onFile;
    expected.ChargeDesc[2] = "Water rates";
    expected.ChargeAmount[2] = 80.5f;
    expected.ChargeTaxPct[2] = 0;
    expected.ChargeDesc[6] = "Key cut";
    expected.ChargeAmount[6] = 12;
    const std::string bytes = test::readBytes(myBus("Property.dat"));
    EXPECT_EQ(bytes.substr(0, PropertyRecord::kSize), encodeRecord(expected));
    EXPECT_EQ(bytes.substr(PropertyRecord::kSize), second);
    // The amounts are read from byte 510 and the tax percents from byte 538 of the record, four
    // bytes per slot. Slot 0 keeps its 5 and slot 1 keeps its 10% because the tab never wrote
    // them.
    EXPECT_EQ(singleAt(bytes, 510), 5.0f);  // slot 0
    EXPECT_EQ(singleAt(bytes, 510 + 2 * 4), 80.5f);
    EXPECT_EQ(singleAt(bytes, 538 + 1 * 4), 10.0f);
    EXPECT_EQ(singleAt(bytes, 510 + 6 * 4), 12.0f);
    EXPECT_TRUE(w.tabs.tab(PropertyEditFrm::TabRental).enabled);
    EXPECT_TRUE(ui.messages.asked.empty());
}

// The file starts unsorted, and the lists show it in file order. The long entry is listed with its
// beginning cut off, while the file keeps the whole text.
TEST_F(Charges, NewOneTimeDescriptionsAreAddedInSortedOrder) {
    descriptions({"Water", "Cleaning", "A long description of a one-time charge"});
    auto& w = open();
    ChargesTab& c = w.charges;
    const Lines listed{"Water", "Cleaning", " description of a one-time charge"};
    EXPECT_EQ(items(c.oneTime2), listed);
    EXPECT_EQ(c.oneTime1.text(), "Cleaning");
    EXPECT_EQ(c.oneTime2.text(), "");

    // "Water" is already listed and "Pest control" is new. Only the new text is added, and the
    // file is then rewritten in sorted order with the lists refilled to four entries.
    c.oneTime2.userSelect(0);  // Water
    c.oneTime3.setTextFromUser("Pest control");
    c.saveButton.click();
    const Lines sorted{"A long description of a one-time charge", "Cleaning", "Pest control", "Water"};
    EXPECT_EQ(descriptionLines(), sorted);
    EXPECT_EQ(w.charges.descriptionCount, 4);
    EXPECT_EQ(c.oneTime1.listCount(), 4);
    EXPECT_EQ(storedProperty(1).ChargeDesc[6], "Pest control");

    // Choosing descriptions already listed adds nothing.
    c.oneTime1.userSelect(3);
    c.saveButton.click();
    EXPECT_EQ(descriptionLines(), sorted);
    EXPECT_EQ(w.charges.descriptionCount, 4);
    EXPECT_EQ(trimmed(storedProperty(1).ChargeDesc[4]), "Water");
    EXPECT_FALSE(std::filesystem::exists(myBus("tmpdescriptions.dat")));
}

TEST_F(Charges, AnEmptyDescriptionListLeavesTheListsEmptyAndTypedTextsAreSaved) {
    auto& w = open();
    ChargesTab& c = w.charges;
    EXPECT_EQ(w.charges.descriptionCount, 0);
    for (const auto* box : {&c.oneTime1, &c.oneTime2, &c.oneTime3})
        EXPECT_EQ(box->listCount(), 0);
    c.oneTime1.setTextFromUser("Carpet clean");
    c.saveButton.click();
    EXPECT_EQ(trimmed(storedProperty(1).ChargeDesc[4]), "Carpet clean");
    // The empty text of the second box is added once, like any new text.
    EXPECT_EQ(descriptionLines(), (Lines{"", "Carpet clean"}));
    // The third box's list is refilled after the save, so it shows both entries.
    EXPECT_EQ(items(c.oneTime3), (Lines{"", "Carpet clean"}));
}

// Each edit makes two differences. The answers are queued before checkChanges runs, and the number
// of prompts shows where the asking stopped.
TEST_F(Charges, TheChangeCheckAsksForEachDifferenceUntilYesOrAFirstNo) {
    struct Case {
        const char* what;
        std::function<void(ChargesTab&)> edit;
        std::vector<MsgAnswer> answers;
        std::size_t asked;
        bool saved;
    };
    const auto firstAndLater = [](ChargesTab& c) {
        c.permanent1.setTextFromUser("Rental");
        c.amount2.setTextFromUser("7");
    };
    const auto laterOnly = [](ChargesTab& c) {
        c.oneTime1.setTextFromUser("Other");
        c.taxPercent3.setTextFromUser("5");
    };
    const Case cases[] = {
        {"No to the first stops", firstAndLater, {MsgAnswer::No}, 1, false},
        {"No to each later one asks again", laterOnly, {MsgAnswer::No, MsgAnswer::No}, 2, false},
        {"Yes saves and asks no more", firstAndLater, {MsgAnswer::Yes}, 1, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto& w = reopen();
        k.edit(w.charges);
        EXPECT_EQ(w.charges.differences(), 2);
        for (auto a : k.answers) ui.messages.answers.push_back(a);
        w.charges.checkChanges();
        EXPECT_EQ(ui.messageTexts(), Lines(k.asked, "Save Changes ?"));
        // Only firstAndLater types 7 into amount2, so slot 2 holds 7 only when that case is
        // answered Yes and saved.
        EXPECT_EQ(storedProperty(1).ChargeAmount[2] == 7, k.saved);
    }
}

TEST_F(Charges, ProtectedEditingRefusesTheSave) {
    // Every protect flag set to -1, with a level-two password in force, must refuse the save and
    // leave Property.dat byte for byte as it was.
    changeLandlord([](LandlordRecord& r) { r.ProtectEditing = {-1, -1, -1}; });
    const std::string before = test::readBytes(myBus("Property.dat"));
    auto& w = open();
    session.password.inForce = true;
    session.password.levelTwo = true;
    w.charges.amount1.setTextFromUser("1");
    w.charges.saveButton.click();
    EXPECT_EQ(ui.messageTexts(), Lines{"Access Denied - PassWord Protected"});
    EXPECT_EQ(test::readBytes(myBus("Property.dat")), before);
}

// With no records the first save returns false silently. Once the current index is set to 0 and
// the tab filled again, the fill and the save together raise two "No Data to process" messages.
TEST_F(Charges, NothingToShow) {
    writeRecords<PropertyRecord>("Property.dat", {});
    auto& w = open();
    EXPECT_EQ(w.shownProperty(PropertyEditFrm::TabCharges), 0);
    EXPECT_EQ(w.charges.amount1.text(), "");
    EXPECT_EQ(w.charges.grandTotal.text(), "");
    EXPECT_FALSE(w.charges.save());
    EXPECT_TRUE(ui.messages.asked.empty());

    session.properties.current = 0;
    w.charges.fill();
    EXPECT_FALSE(w.charges.save());
    EXPECT_EQ(ui.messageTexts(), (Lines{"No Data to process", "No Data to process"}));
}
