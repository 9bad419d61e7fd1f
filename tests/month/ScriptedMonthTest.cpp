// A landlord's month, step after step on one program folder, driven through the windows as a
// person would: tenants, billing twice, receipts with a late fee, the ledger's delete, sort and
// archive, expenses, reminders, backup and restore. After each step the files are read back
// record by record and compared with what the person expects them to hold.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>

#include "admin/BackUpfrm2.h"
#include "admin/CompanyRestore.h"
#include "admin/Restorefrm.h"
#include "app/WindowTypes.h"
#include "billing/BillingMode.h"
#include "billing/BillsSelectHowToFrm.h"
#include "billing/ReceiptsFrm.h"
#include "billing/UpdatingLedgerInfoFrm.h"
#include "core/files/LedgerFile.h"
#include "core/files/ReminderFile.h"
#include "core/files/SimpleFiles.h"
#include "core/files/TextFile.h"
#include "core/records/HistoryRecord.h"
#include "core/records/TenantRecord.h"
#include "core/text/DateText.h"
#include "core/text/Numbers.h"
#include "expenses/ExpensesFrm.h"
#include "ledger/PropertyHistoryFrm.h"
#include "ledger/SortLedgerFrm.h"
#include "property/TenantFrm.h"
#include "reminders/ReminderEditFrmNew.h"
#include "reminders/ReminderViewFrm.h"
#include "support/LedgerLines.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
using forms::MsgAnswer;
namespace fs = std::filesystem;

namespace {

long long cents(float amount) { return std::llround(static_cast<double>(amount) * 100.0); }

// A ledger line as a person reads it: texts without their padding, amounts in cents.
struct Line {
    std::string prop, tenant, date, description;
    long long charges = 0, tax = 0, receipts = 0;
    std::string ref, period;
    friend bool operator==(const Line&, const Line&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Line& l) {
        return os << "{" << l.prop << " " << l.tenant << " " << l.date << " \"" << l.description << "\" " << l.charges << " "
                  << l.tax << " " << l.receipts << " ref=\"" << l.ref << "\" period=\"" << l.period << "\"}";
    }
};

Line line(const std::string& prop, const std::string& tenant, const std::string& date, const std::string& description,
          long long charges, long long tax = 0, long long receipts = 0, const std::string& ref = "",
          const std::string& period = "") {
    return Line{prop, tenant, date, description, charges, tax, receipts, ref, period};
}
Line marker(const std::string& prop, const std::string& tenant) {
    return line(prop, tenant, "01/03/2010", "..    Bill Processed", 0, 0, 0, "", "April  2010");
}

std::vector<HistoryRecord> decodeLedger(const std::string& bytes) {
    std::vector<HistoryRecord> out;
    for (std::size_t at = 0; at + HistoryRecord::kSize <= bytes.size(); at += HistoryRecord::kSize)
        out.push_back(decodeRecord<HistoryRecord>(std::string_view(bytes).substr(at, HistoryRecord::kSize)));
    return out;
}
std::vector<Line> readable(const std::vector<HistoryRecord>& records) {
    std::vector<Line> out;
    for (const auto& r : records)
        out.push_back(Line{trimmed(r.PropId), trimmed(r.TenantId), trimmed(r.EntryDate), trimmed(r.Description),
                           cents(r.Charges), cents(r.Tax), cents(r.Receipts), trimmed(r.Ref), trimmed(r.Filler)});
    return out;
}
// Each property's balance in cents: charges and tax less receipts.
std::map<std::string, long long> balances(const std::vector<Line>& lines) {
    std::map<std::string, long long> out;
    for (const auto& l : lines) out[l.prop] += l.charges + l.tax - l.receipts;
    return out;
}

class ScriptedMonth : public test::SubsystemFixture {
protected:
    ScriptedMonth()
        : SubsystemFixture({addAdminWindows, addBillingWindows, addExpenseWindows, addLedgerWindows, addReminderWindows}) {}

    std::string bytes(const std::string& name) { return test::readBytes(myBus(name)); }
    std::vector<Line> ledger() { return readable(decodeLedger(bytes("History.dat"))); }
    std::vector<TenantRecord> tenants() {
        std::vector<TenantRecord> out;
        const std::string all = bytes("Tenant.dat");
        for (std::size_t at = 0; at + TenantRecord::kSize <= all.size(); at += TenantRecord::kSize)
            out.push_back(decodeRecord<TenantRecord>(all.substr(at, TenantRecord::kSize)));
        return out;
    }
    std::vector<ExpenseRecord> expenses() { return stored<ExpenseFile>(); }
    std::vector<ReminderRecord> reminders() { return stored<ReminderFile>(); }
    std::vector<std::string> said() {
        auto texts = ui.messageTexts();
        ui.messages.asked.clear();
        return texts;
    }

    // "Billing" on the main window, the mode chosen, the period as the selection proposes it.
    void bill(BillingMode mode) {
        auto& w = open();
        ui.onModal<BillsSelectHowToFrm>("BillsSelectHowToFrm", [mode](BillsSelectHowToFrm& s) {
            EXPECT_EQ(s.period.text(), "April  2010");
            s.modes[static_cast<int>(mode)].setValue(true);
            s.proceedButton.click();
        });
        ui.onModal<UpdatingLedgerInfoFrm>("UpdatingLedgerInfoFrm", [](UpdatingLedgerInfoFrm& n) { n.okButton.click(); });
        w.menus.billingButton.click();
    }
    void receipts(std::function<void(ReceiptsFrm&)> person) {
        auto& w = open();
        ui.onModal<ReceiptsFrm>("ReceiptsFrm", std::move(person));
        w.menus.receiptsButton.click();
    }
    PropertyHistoryFrm& ledgerScreen() {
        auto& w = app.window<PropertyHistoryFrm>();
        w.show();
        ui.messages.asked.clear();
        return w;
    }
    void inReminders(std::function<void(ReminderViewFrm&)> person) {
        auto& main = open();
        ui.onModal<ReminderViewFrm>("ReminderViewFrm", std::move(person));
        main.menus.remindersButton.click();
    }
    static void typeTenant(TenantFrm& f, const std::string& code, const std::string& name, const std::string& street) {
        f.code.setTextFromUser(code);
        f.name.setTextFromUser(name);
        f.address1.setTextFromUser(street);
        f.address3.setTextFromUser("Riverton");
    }
};

// The company at the start of the month: three properties with their rents. Harbour View
// charges a late fee of 5 when paid after the 1st, and a key cut once; Corner Shop is empty.
std::vector<PropertyRecord> company() {
    PropertyRecord a = test::property("A1", "Harbour View");
    a.ChargeDesc[1] = "Rent";
    a.ChargeAmount[1] = 1000;
    a.ChargeTaxPct[1] = 10;
    a.ChargeDesc[4] = "Key cut";
    a.ChargeAmount[4] = 25.5f;
    a.LateFeeApplies = "yes";
    a.LateFeeEnabled = -1;
    a.LateFeeAmount = "5";
    a.LateFeeDueDay = "1st.";
    PropertyRecord b = test::property("B2", "Garden Flat");
    b.ChargeDesc[1] = "Rent";
    b.ChargeAmount[1] = 650.25f;
    PropertyRecord c = test::property("C3", "Corner Shop");
    c.ChargeDesc[1] = "Rent";
    c.ChargeAmount[1] = 800;
    return {a, b, c};
}

TEST_F(ScriptedMonth, AMonthOfWorkLeavesEveryFileAsThePersonExpects) {
    writeRecords<PropertyRecord>("Property.dat", company());
    writeRecords<HistoryRecord>("History.dat", {});

    // 1. Two tenants added in the tenant editor, then given their properties on the main window.
    {
        auto& f = app.window<TenantFrm>();
        f.show();
        ASSERT_TRUE(f.adding());  // no tenant yet: the editor opens on a new one
        typeTenant(f, "SMITH", "Jo Smith", "4 High St");
        f.saveButton.click();
        f.addButton.click();
        typeTenant(f, "LEE", "Sam Lee", "9 Elm St");
        f.saveButton.click();
        EXPECT_TRUE(said().empty());
        f.exitButton.click();
    }
    {
        const auto t = tenants();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(trimmed(t[0].TenantCode), "SMITH");
        EXPECT_EQ(trimmed(t[0].TenantName), "Jo Smith");
        EXPECT_EQ(trimmed(t[0].Address1), "4 High St");
        EXPECT_EQ(trimmed(t[1].TenantCode), "LEE");
        EXPECT_EQ(trimmed(t[1].TenantName), "Sam Lee");
        EXPECT_EQ(trimmed(t[1].Address3), "Riverton");
    }
    {
        auto& w = open();
        w.details.tenantCode.setText("SMITH");
        w.details.saveButton.click();
        w.nextButton.click();
        w.details.tenantCode.setText("LEE");
        w.details.saveButton.click();
        EXPECT_TRUE(said().empty());
    }
    {
        const auto p = storedProperties();
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(trimmed(p[0].TenantCode), "SMITH");
        EXPECT_EQ(trimmed(p[1].TenantCode), "LEE");
        EXPECT_EQ(trimmed(p[2].TenantCode), "");
        // Nothing else of a property changed.
        auto linked = company();
        linked[0].TenantCode = "SMITH";
        linked[1].TenantCode = "LEE";
        for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(encodeRecord(p[i]), encodeRecord(linked[i])) << i;
        auto& f = app.window<TenantFrm>();
        f.show();
        EXPECT_EQ(f.code.text(), "SMITH");
        EXPECT_EQ(f.rentedProperty.caption(), "Harbour View");
        f.exitButton.click();
        ui.messages.asked.clear();
    }

    // 2. A billing run that updates the ledger for April: each tenanted property's charges and
    // marker; the empty shop is named. A second run for April, answered No, posts nothing.
    bill(BillingMode::UpdateOnly);
    {
        const auto texts = said();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_NE(texts[0].find("No Tenant for Corner Shop"), std::string::npos) << texts[0];
        EXPECT_EQ(texts[1], "Ledger has been Updated");
    }
    const std::vector<Line> billed{
        line("A1", "SMITH", "01/03/2010", "Rent", 100000, 10000),
        line("A1", "SMITH", "01/03/2010", "Key cut", 2550),
        marker("A1", "SMITH"),
        line("B2", "LEE", "01/03/2010", "Rent", 65025),
        marker("B2", "LEE"),
    };
    EXPECT_EQ(ledger(), billed);
    {
        // A one-time charge is billed once: the key cut is cleared; nothing else changed.
        auto afterBilling = company();
        afterBilling[0].TenantCode = "SMITH";
        afterBilling[1].TenantCode = "LEE";
        afterBilling[0].ChargeAmount[4] = 0;
        const auto p = storedProperties();
        ASSERT_EQ(p.size(), 3u);
        for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(encodeRecord(p[i]), encodeRecord(afterBilling[i])) << i;
    }
    const std::string billedBytes = bytes("History.dat");

    ui.answer({MsgAnswer::No});
    bill(BillingMode::UpdateOnly);
    {
        ASSERT_FALSE(ui.messages.asked.empty());
        EXPECT_EQ(ui.messages.asked[0],
                  (forms::Message{"2 properties were already billed for April  2010 (last on 01/03/2010). Bill them again?",
                                  forms::MsgButtons::YesNo, forms::MsgIcon::Question, 2}));
        EXPECT_EQ(ui.messageTexts().back(), "Ledger has been Updated");
        ui.messages.asked.clear();
    }
    EXPECT_EQ(bytes("History.dat"), billedBytes);
    EXPECT_TRUE(printers.targets.empty());

    // 3. Jo Smith pays late on the 1st: the fee of 5.00 is proposed and posted before the
    // receipt, which clears the balance. On the 8th she pays 20.00 ahead (no fee: nothing was
    // owed), and Sam Lee pays 600.00.
    receipts([&](ReceiptsFrm& r) {
        r.property.userSelect(r.property.findItem("A1"));
        EXPECT_EQ(r.receivedFrom.caption(), "Jo Smith");
        EXPECT_EQ(r.balance.text(), "1125.50");
        ASSERT_TRUE(r.lateFeeFrame.visible());
        EXPECT_EQ(r.fee.caption(), "5.00");
        r.amount.setTextFromUser("1130.50");
        r.reference.setTextFromUser("CHQ 501");
        r.enterButton.click();
        EXPECT_EQ(r.balance.text(), ".00");
        EXPECT_FALSE(r.lateFeeFrame.visible());
        EXPECT_EQ(r.fee.caption(), "0");
        r.date.setValue(Date{2010, 3, 8});
        r.amount.setTextFromUser("20");
        r.reference.setTextFromUser("CASH");
        EXPECT_FALSE(r.lateFeeFrame.visible());
        r.enterButton.click();
        EXPECT_EQ(r.balance.text(), "-20.00");
        r.property.userSelect(r.property.findItem("B2"));
        EXPECT_EQ(r.receivedFrom.caption(), "Sam Lee");
        EXPECT_EQ(r.balance.text(), "650.25");
        EXPECT_FALSE(r.lateFeeFrame.visible());  // the flat charges no late fee
        r.date.setValue(Date{2010, 3, 8});
        r.amount.setTextFromUser("600");
        r.reference.setTextFromUser("BACS 77");
        r.enterButton.click();
        EXPECT_EQ(r.balance.text(), "50.25");
        r.exitButton.click();
    });
    EXPECT_TRUE(said().empty());
    std::vector<Line> expected = billed;
    // The lines a receipt writes keep "0" in their reserved field; the fee carries the receipt's reference.
    expected.push_back(line("A1", "SMITH", "01/03/2010", "Late Fee", 500, 0, 0, "CHQ 501", "0"));
    expected.push_back(line("A1", "SMITH", "01/03/2010", "Receipt", 0, 0, 113050, "CHQ 501", "0"));
    expected.push_back(line("A1", "SMITH", "08/03/2010", "Receipt", 0, 0, 2000, "CASH", "0"));
    expected.push_back(line("B2", "LEE", "08/03/2010", "Receipt", 0, 0, 60000, "BACS 77", "0"));
    EXPECT_EQ(ledger(), expected);
    EXPECT_EQ(balances(ledger()), (std::map<std::string, long long>{{"A1", -2000}, {"B2", 5025}}));

    // 4. The ledger: with the dates set to the 8th, Sam Lee's payment of that day, entered in
    // error, is listed and chosen, but a period view deletes nothing (Delete is offered on the
    // whole ledger only). In the whole ledger the totals line is clicked: nothing is chosen, and
    // Delete says so. The payment's line is chosen and deleted. Then the ledger is sorted by
    // property.
    {
        auto& w = ledgerScreen();
        const std::string before = bytes("History.dat");
        w.periodButton.click();
        w.from.userSetValue(Date{2010, 3, 8});
        w.to.userSetValue(Date{2010, 3, 8});
        ASSERT_EQ(w.list.listCount(), 3);  // two lines and the totals
        EXPECT_NE(w.list.item(1).find("BACS 77"), std::string::npos) << w.list.item(1);
        w.list.userSelect(1);
        EXPECT_EQ(w.currentLine(), 9);
        EXPECT_FALSE(w.deleteButton.enabled());
        EXPECT_FALSE(w.deleteItem.enabled());
        ui.answer({MsgAnswer::Yes});
        w.deleteButton.click();
        w.deleteItem.click();
        EXPECT_TRUE(said().empty());
        EXPECT_EQ(bytes("History.dat"), before);

        w.periodButton.click();
        ASSERT_EQ(w.list.listCount(), 10);
        w.list.userSelect(9);  // the totals line
        EXPECT_EQ(w.currentLine(), 0);
        w.deleteItem.click();
        EXPECT_EQ(said(), std::vector<std::string>{"Select the line to delete first."});
        EXPECT_EQ(bytes("History.dat"), before);

        w.list.userSelect(1);
        w.list.userSelect(8);
        EXPECT_NE(w.list.item(8).find("BACS 77"), std::string::npos) << w.list.item(8);
        EXPECT_EQ(w.currentLine(), 9);
        w.deleteButton.click();  // answered Yes
        EXPECT_EQ(said(), std::vector<std::string>{"Delete the Highlighted line ?."});
        EXPECT_TRUE(ui.messages.answers.empty());
        expected.pop_back();
        EXPECT_EQ(ledger(), expected);

        ui.onModal<SortLedgerFrm>("SortLedgerFrm", [](SortLedgerFrm& s) {
            s.byProperty.setValue(true);
            s.okButton.click();
        });
        w.sortItem.click();
        w.exitButton.click();
    }
    expected = {billed[0], billed[1], billed[2], expected[5], expected[6], expected[7], billed[3], billed[4]};
    EXPECT_EQ(ledger(), expected);
    EXPECT_EQ(balances(ledger()), (std::map<std::string, long long>{{"A1", -2000}, {"B2", 65025}}));

    // 5. Two expenses described with a double quote and a comma: the description list holds it
    // once, read back whole. Then two reminders, sorted by date, and the first deleted.
    const std::string pipe = "6\" pipe, 2 m";
    {
        auto& w = app.window<ExpensesFrm>();
        w.show();
        for (const char* cost : {"45.60", "12.05"}) {
            w.addButton.click();
            w.propertyId.setText("A1");
            w.date.userSetValue(Date{2010, 3, 2});
            w.expense.setText(pipe);
            w.payTo.setText("Joe Pipes");
            w.cost.setText(cost);
            w.saveButton.click();
        }
        EXPECT_TRUE(said().empty());
        EXPECT_GE(w.expense.findItem(pipe), 0);
        w.unload();
    }
    {
        const auto e = expenses();
        ASSERT_EQ(e.size(), 2u);
        for (std::size_t i = 0; i < e.size(); ++i) {
            EXPECT_EQ(trimmed(e[i].PropertyId), "A1");
            EXPECT_EQ(trimmed(e[i].ExpenseDate), "02/03/2010");
            EXPECT_EQ(trimmed(e[i].ExpenseText), pipe);
            EXPECT_EQ(trimmed(e[i].PayTo), "Joe Pipes");
        }
        EXPECT_EQ(cents(e[0].Cost), 4560);  // the same date keeps the order entered
        EXPECT_EQ(cents(e[1].Cost), 1205);
        SupplierFile suppliers(session.store);
        suppliers.open();
        EXPECT_EQ(suppliers.trimmedColumn(&SupplierRecord::SupplierName), std::vector<std::string>{"Joe Pipes"});
        suppliers.close();
        const auto codes = textfile::readItems(myBus("expcodes.dat"));
        EXPECT_EQ(std::count(codes.begin(), codes.end(), pipe), 1);
        const auto lines = textfile::readLines(myBus("expcodes.dat"));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"6\"\" pipe, 2 m\""), 1);
    }
    const auto addReminder = [this](ReminderViewFrm& w, Date date, const std::string& text, const std::string& prop) {
        ui.onModal<ReminderEditFrmNew>("ReminderEditFrmNew", [=](ReminderEditFrmNew& e) {
            e.date.userSetValue(date);
            e.message.setText(text);
            e.once.click();
            e.property.setTextFromUser(prop);
            e.saveButton.click();
        });
        w.addButton.click();
    };
    inReminders([&](ReminderViewFrm& w) {
        addReminder(w, Date{2010, 4, 1}, "Renew the lease", "B2");
        addReminder(w, Date{2010, 3, 15}, "Gas safety check", "A1");
        ASSERT_EQ(w.list.listCount(), 2);
        w.sortButton.click();
        w.sortKeys[0].click();  // by the whole date
        w.sortOkButton.click();
        EXPECT_NE(w.list.item(0).find("Gas safety check"), std::string::npos) << w.list.item(0);
        EXPECT_EQ(trimmed(reminders().at(0).ReminderText), "Gas safety check");
        w.list.userSelect(0);
        w.deleteButton.click();
        EXPECT_EQ(w.list.listCount(), 1);
        w.exitButton.click();
    });
    {
        const auto r = reminders();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(trimmed(r[0].ReminderText), "Renew the lease");
        EXPECT_EQ(fromOleDate(r[0].ReminderDate), (Date{2010, 4, 1}));
        EXPECT_EQ(trimmed(r[0].ReminderProperty), "B2");
        EXPECT_EQ(r[0].RepeatKind, ReminderRecord::RemoveWhenPast);
    }
    ui.messages.asked.clear();

    // 6. A backup. Then a large charge for the flat's extension, and every line sent to the
    // archive: each balance is brought forward to the cent. A restore then brings back the
    // ledger of the backup and moves the archive aside with the files in use.
    {
        auto& b = app.window<BackUpfrm2>();
        b.show();
        b.cmdBackup2.click();
        EXPECT_EQ(said(), std::vector<std::string>{" Backup from   MyBus\\  Completed.."});
    }
    const std::string backedUpLedger = bytes("History.dat");
    EXPECT_EQ(test::readBytes(dir / "Backup" / "MyBus" / "History.dat"), backedUpLedger);
    {
        // One line cannot keep 123,466.78 to the cent: the editor refuses it, and the person
        // enters the works in two lines.
        auto& w = ledgerScreen();
        w.addItem.click();
        w.propId.setText("B2");
        w.tenantId.setText("LEE");
        w.description.setText("Extension works");
        w.charges.setText("123,466.78");
        w.saveButton.click();
        EXPECT_EQ(said(), std::vector<std::string>{"The box \"Charges\" holds at most 7 significant digits, such as "
                                                   "12345.67; \"123,466.78\" cannot be kept to the cent. Nothing was saved."});
        w.charges.setText("99,999.99");
        w.saveButton.click();
        w.addItem.click();
        w.propId.setText("B2");
        w.tenantId.setText("LEE");
        w.description.setText("Extension works, stage 2");
        w.charges.setText("23466.79");
        w.saveButton.click();
        EXPECT_TRUE(said().empty());
        expected.push_back(line("B2", "LEE", "01/03/2010", "Extension works", 9999999));
        expected.push_back(line("B2", "LEE", "01/03/2010", "Extension works, stage 2", 2346679));
        EXPECT_EQ(ledger(), expected);
        w.exitButton.click();
    }
    const auto before = balances(ledger());
    EXPECT_EQ(before, (std::map<std::string, long long>{{"A1", -2000}, {"B2", 12411703}}));
    const std::string archivedBytes = bytes("History.dat");
    {
        auto& w = ledgerScreen();
        w.sendToArchiveItem.click();
        w.list.userSelect(w.list.listCount() - 2);  // the last line
        ui.answer({MsgAnswer::Yes});
        w.archiveOkButton.click();
        EXPECT_EQ(said(), (std::vector<std::string>{"Send lines 1 to 10 (dated 01/03/2010 to 08/03/2010) to the archive?",
                                                    "10 lines were sent to the archive, and 2 balances were brought forward."}));
        w.exitButton.click();
    }
    EXPECT_EQ(bytes("history.old"), archivedBytes);
    {
        const auto after = ledger();
        ASSERT_FALSE(after.empty());
        for (const auto& l : after) {
            EXPECT_EQ(l.description, ledger::BalanceForward) << l;
            EXPECT_EQ(l.tax, 0) << l;
            EXPECT_EQ(l.receipts, 0) << l;
        }
        EXPECT_EQ(balances(after), before);
        // Each line holds its amount to the cent as it is read back (through its shortest decimal
        // text), so the sum is the same however it is added up.
        for (const auto& r : decodeLedger(bytes("History.dat")))
            EXPECT_NEAR(singleValue(r.Charges) * 100.0, static_cast<double>(cents(r.Charges)), 1e-6) << r.Charges;
        // The balances come first, in the order of the properties.
        EXPECT_EQ(after.front().prop, "A1");
        EXPECT_EQ(after.back().prop, "B2");
    }
    const std::string archivedLedger = bytes("History.dat");
    {
        auto& r = app.window<Restorefrm>();
        r.show();
        ui.answer({MsgAnswer::Yes});
        r.cmdRestoreUp.click();
        const auto texts = said();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].rfind("Restore the backup of MyBus\\ made on ", 0), 0u) << texts[0];
        const fs::path kept = dir / "MyBus before restore 2010-03-01 09.00";
        EXPECT_EQ(texts[1], " Restore to   MyBus\\   Completed..\n\nThe files that were in use before are kept in " +
                                kept.string() + ".");
        EXPECT_EQ(test::readBytes(kept / "History.dat"), archivedLedger);
        EXPECT_EQ(test::readBytes(kept / "history.old"), archivedBytes);
        r.cmdExit.click();
        ui.messages.asked.clear();
    }
    EXPECT_EQ(bytes("History.dat"), backedUpLedger);
    EXPECT_FALSE(fs::exists(myBus("history.old")));
    EXPECT_EQ(balances(ledger()), (std::map<std::string, long long>{{"A1", -2000}, {"B2", 65025}}));
    EXPECT_EQ(reminders().size(), 1u);
    EXPECT_EQ(expenses().size(), 2u);
    EXPECT_EQ(tenants().size(), 2u);
    EXPECT_FALSE(fs::exists(myBus(CompanyRestore::Journal)));
}

// A second receipt of the same visit, its amount typed while something is still owed: the
// fee was charged with the first receipt and is not proposed or posted again.
TEST_F(ScriptedMonth, ASecondReceiptTypedAfterTheLateFeeCarriesNone) {
    auto properties = company();
    properties[0].TenantCode = "SMITH";
    writeRecords<PropertyRecord>("Property.dat", properties);
    writeRecords<TenantRecord>("Tenant.dat", {test::tenant("SMITH", "Jo Smith")});
    writeRecords<HistoryRecord>("History.dat", {test::ledgerLine("A1", "SMITH", "01/03/2010", "Rent", 1000)});
    receipts([&](ReceiptsFrm& r) {
        r.property.userSelect(r.property.findItem("A1"));
        EXPECT_EQ(r.fee.caption(), "5.00");
        r.amount.setTextFromUser("900");
        r.enterButton.click();
        r.amount.setTextFromUser("50");
        EXPECT_EQ(r.fee.caption(), "0");
        r.enterButton.click();
        r.exitButton.click();
    });
    EXPECT_EQ(ledger(), (std::vector<Line>{line("A1", "SMITH", "01/03/2010", "Rent", 100000),
                                           line("A1", "SMITH", "01/03/2010", "Late Fee", 500, 0, 0, "", "0"),
                                           line("A1", "SMITH", "01/03/2010", "Receipt", 0, 0, 90000, "", "0"),
                                           line("A1", "SMITH", "01/03/2010", "Receipt", 0, 0, 5000, "", "0")}));
}

}  // namespace
