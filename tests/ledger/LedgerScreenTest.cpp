// The ledger screen driven as a person would: the list, the editor, delete, add, copy receipts,
// the report, the sort and the archive, and how they meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "admin/ExportFrm.h"
#include "app/WindowTypes.h"
#include "core/files/LedgerFile.h"
#include "core/files/RecordStore.h"
#include "core/records/TenantRecord.h"
#include "ledger/PropertyHistoryFrm.h"
#include "ledger/SortLedgerFrm.h"
#include "support/LedgerLines.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
using forms::MsgAnswer;
using test::ledgerLine;

namespace {

class LedgerScreen : public test::SubsystemFixture {
protected:
    // Runs the ledger screen on a company folder with the ledger windows added. Each test writes
    // its files first and then opens the screen through screen().
    LedgerScreen() : SubsystemFixture({addLedgerWindows}) {}
    void SetUp() override {
        SubsystemFixture::SetUp();
        // Default printer choices are queued for the prints the tests make; the report test prints
        // twice.
        for (int i = 0; i < 3; ++i) ui.printers.answers.push_back(forms::PrinterChoice{});
        TenantRecord jo = test::tenant("T1", "Jo Smith");
        jo.Address1 = "4 High St";
        writeRecords<PropertyRecord>("Property.dat", {property("A", "House A", "T1"), property("B", "House B", "T2")});
        writeRecords<TenantRecord>("Tenant.dat", {jo, test::tenant("T2", "Sam Lee")});
        // Records 1 to 4: A's rent of 400 + 40 tax, B's rent of 300, A's receipt of 440 and B's
        // March rent of 300. The balance after all four is 440 + 300 - 440 + 300 = 600.
        writeRecords<HistoryRecord>("History.dat", {
                                                       ledgerLine("A", "T1", "01/02/2010", "Rent", 400, 40),
                                                       ledgerLine("B", "T2", "01/02/2010", "Rent", 300),
                                                       ledgerLine("A", "T1", "05/02/2010", "Receipt", 0, 0, 440, "CHQ1"),
                                                       ledgerLine("B", "T2", "01/03/2010", "Rent", 300),
                                                   });
    }
    // Shows the ledger window the app keeps and returns it. After unload(), a second call opens it
    // again and reads the files afresh.
    PropertyHistoryFrm& screen() {
        auto& w = app.window<PropertyHistoryFrm>();
        w.show();
        return w;
    }
    // The ledger as the file now holds it, read through LedgerService, so checks see what was
    // saved rather than what the list shows.
    std::vector<HistoryRecord> ledger() { return LedgerService(session.store, session.dateForm).lines(); }
    // The raw bytes of History.dat, compared before and after an action to show that nothing was
    // written.
    std::string historyBytes() { return test::readBytes(myBus("History.dat")); }
    // Every row of the list, with the totals row last.
    static std::vector<std::string> items(const forms::ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.item(i));
        return out;
    }
    static void choose(forms::ListBox& list, int index) { list.userSelect(index); }
    // Picks a property as a person would, by its row in the property list.
    static void chooseProperty(PropertyHistoryFrm& w, const std::string& id) {
        w.property.userSelect(w.property.findItem(id));
    }
};

TEST_F(LedgerScreen, OpensOnEveryLineWithThePeriodOff) {
    auto& w = screen();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.property.text(), "All");
    EXPECT_EQ(w.periodButton.caption(), "Ena&ble Dates");
    EXPECT_FALSE(w.from.enabled());
    // From and to are preset to 1 February and 1 March, the first and last dates in the ledger,
    // while the period stays off.
    EXPECT_EQ(w.from.value(), (Date{2010, 2, 1}));
    EXPECT_EQ(w.to.value(), (Date{2010, 3, 1}));
    const auto lines = items(w.list);
    // Four ledger lines and the totals row.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], std::string(57, ' ') + "   1000.00     40.00    440.00");
    EXPECT_EQ(lines[3].substr(87), "    600.00");
    // the last ledger line is selected and shown in the editor, ready to edit
    EXPECT_EQ(w.list.listIndex(), 3);
    // currentLine is a record number: row 3 shows record 4.
    EXPECT_EQ(w.currentLine(), 4);
    EXPECT_FALSE(w.cover.visible());
    EXPECT_EQ(w.propId.text(), "B");
    EXPECT_EQ(w.charges.text(), "300.00");
    EXPECT_EQ(w.tax.text(), ".00");
    EXPECT_TRUE(w.copyReceiptButton.enabled());
}

TEST_F(LedgerScreen, OnePropertyShowsItsLinesAndBalanceAndCannotBeEdited) {
    auto& w = screen();
    chooseProperty(w, "A");
    const auto lines = items(w.list);
    ASSERT_EQ(lines.size(), 3u);
    // A's running balance after its receipt: 440 - 440 = 0.
    EXPECT_EQ(lines[1].substr(87), "       .00");
    // With one property shown, the cover lies over the editor and the editing commands are off.
    EXPECT_TRUE(w.cover.visible());
    EXPECT_FALSE(w.editItem.enabled());
    EXPECT_FALSE(w.deleteItem.enabled());
    EXPECT_FALSE(w.copyReceiptButton.enabled());
    EXPECT_FALSE(w.sendToArchiveItem.enabled());
    choose(w.list, 0);
    EXPECT_EQ(w.currentLine(), 1);  // the record the line shows, not its place in the list
    EXPECT_TRUE(w.cover.visible());
}

TEST_F(LedgerScreen, APeriodOfOneDayListsThatDay) {
    auto& w = screen();
    w.periodButton.click();
    EXPECT_EQ(w.periodButton.caption(), "Disa&ble Dates");
    w.from.userSetValue(Date{2010, 2, 1});
    w.to.userSetValue(Date{2010, 2, 1});
    const auto lines = items(w.list);
    // Records 1 and 2 are dated 1 February, plus the totals row. The balance runs 440 + 300 = 740.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(87), "    740.00");
    EXPECT_TRUE(w.cover.visible());
}

TEST_F(LedgerScreen, SavingAnEditWritesTheChosenLineOnly) {
    auto& w = screen();
    // Row 1 is record 2, B's February rent.
    choose(w.list, 1);
    EXPECT_FALSE(w.cover.visible());
    w.charges.setText("325.5");
    w.ref.setText("adjusted");
    w.saveButton.click();
    const auto lines = ledger();
    EXPECT_FLOAT_EQ(lines[1].Charges, 325.5f);
    EXPECT_EQ(lines[1].Ref, "adjusted");
    EXPECT_FLOAT_EQ(lines[3].Charges, 300);
    // The charges column is ten characters from 57, with the amount shown to two decimals.
    EXPECT_EQ(items(w.list)[1].substr(57, 10), "    325.50");
}

TEST_F(LedgerScreen, AmountsAreReadAsTypedAndOtherTextIsRefusedNamingTheBox) {
    auto& w = screen();
    choose(w.list, 1);
    // Thousands separators are accepted: 1,320.00 is saved as 1320.
    w.charges.setText("1,320.00");
    w.receipts.setText("1,000.5");
    w.saveButton.click();
    EXPECT_FLOAT_EQ(ledger()[1].Charges, 1320);
    EXPECT_FLOAT_EQ(ledger()[1].Receipts, 1000.5f);

    const std::string before = historyBytes();
    // Each box is tried with text that is not a number (an exponent, a currency sign, letters),
    // and each is refused with the box's own label in the message.
    for (auto [box, label, text] : {std::tuple{&w.charges, &w.chargesLabel, "1e3"}, std::tuple{&w.tax, &w.taxLabel, "$45"},
                                    std::tuple{&w.receipts, &w.receiptsLabel, "abc"}}) {
        choose(w.list, 1);
        box->setText(text);
        w.saveButton.click();
        EXPECT_EQ(historyBytes(), before) << text;
        ASSERT_FALSE(ui.messageTexts().empty());
        EXPECT_EQ(ui.messageTexts().back(), "The box \"" + label->caption() + "\" must hold a number, such as 1200 or 1,200.50; \"" +
                                                text + "\" is not one. Nothing was saved.");
        EXPECT_FALSE(w.cover.visible()) << "the editor stays open with the text as typed";
        EXPECT_EQ(box->text(), text);
    }
}

TEST_F(LedgerScreen, AOneLineLedgerCanBeEdited) {
    // A ledger of one line, to check that a single line can be chosen and saved.
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T1", "01/02/2010", "Rent", 400)});
    auto& w = screen();
    choose(w.list, 0);
    w.description.setText("Rent February");
    w.saveButton.click();
    EXPECT_EQ(ledger().at(0).Description, "Rent February");
    EXPECT_TRUE(w.visible());
}

TEST_F(LedgerScreen, SaveWithNoLineChosenWritesNothingAndClosesNothing) {
    auto& w = screen();
    // Choosing B covers the editor and leaves no line chosen, so Save has nothing to write.
    chooseProperty(w, "B");
    const std::string before = historyBytes();
    w.saveButton.click();
    EXPECT_EQ(historyBytes(), before);
    EXPECT_TRUE(w.visible());
    EXPECT_FALSE(app.ended());
}

TEST_F(LedgerScreen, AddThenCancelLeavesAnEmptyLineOfToday) {
    auto& w = screen();
    // Add writes a new blank record at once, here record 5, so a Cancel afterwards leaves that
    // record in the file.
    w.addItem.click();
    EXPECT_FALSE(w.cover.visible());
    EXPECT_EQ(w.currentLine(), 5);
    w.cancelButton.click();
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 5u);
    // The new line is dated 01/03/2010, the day this run takes as today.
    EXPECT_EQ(trimmed(lines[4].EntryDate), "01/03/2010");
    EXPECT_EQ(trimmed(lines[4].PropId), "");
    EXPECT_FLOAT_EQ(lines[4].Charges, 0);
}

TEST_F(LedgerScreen, AddWhileAPropertyAndPeriodAreShownAddsToTheWholeLedger) {
    auto& w = screen();
    chooseProperty(w, "A");
    w.periodButton.click();
    // Add clears the property filter and turns the period off first, so the new line is made and
    // shown in the whole ledger.
    w.addItem.click();
    EXPECT_EQ(w.property.text(), "All");
    EXPECT_FALSE(w.from.enabled());
    w.propId.setText("B");
    w.charges.setText("12");
    w.saveButton.click();
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].PropId, "B");
    EXPECT_FLOAT_EQ(lines[4].Charges, 12);
}

TEST_F(LedgerScreen, DeleteRemovesTheChosenLineAfterAsking) {
    auto& w = screen();
    choose(w.list, 1);
    // The first answer, No, keeps all four lines. The second, Yes, removes record 2 and moves the
    // receipt up to second place.
    ui.answer({MsgAnswer::No});
    w.deleteButton.click();
    EXPECT_EQ(ledger().size(), 4u);
    ui.answer({MsgAnswer::Yes});
    w.deleteButton.click();
    EXPECT_EQ(ui.messageTexts().back(), "Delete the Highlighted line ?.");
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].Description, "Receipt");
    // Three lines plus the totals row.
    EXPECT_EQ(items(w.list).size(), 4u);
}

// A line chosen and then left for the totals line, or hidden by a period, is no longer the
// person's choice: Delete, Edit and a copy print act on nothing and say so.
TEST_F(LedgerScreen, NothingActsOnALineNoLongerChosen) {
    // Two ways to lose the choice: clicking the totals row, and a January 2009 period that lists
    // no line.
    const std::vector<std::pair<std::string, std::function<void(PropertyHistoryFrm&)>>> cases = {
        {"the totals line clicked after line 2",
         [](PropertyHistoryFrm& w) {
             choose(w.list, 1);
             choose(w.list, w.list.listCount() - 1);
         }},
        {"a period with no lines",
         [](PropertyHistoryFrm& w) {
             choose(w.list, 1);
             w.periodButton.click();
             w.from.setValue(Date{2009, 1, 1});
             w.to.setValue(Date{2009, 1, 31});
         }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        const std::string before = historyBytes();
        auto& w = screen();
        leave(w);
        // 0 means that no line is chosen.
        EXPECT_EQ(w.currentLine(), 0);
        // A Yes is ready, so if Delete asked anything it would go through, and the byte check
        // below would catch it.
        ui.answer({MsgAnswer::Yes});
        w.deleteButton.click();
        w.deleteItem.click();
        EXPECT_EQ(ui.messageTexts().back(), "Select the line to delete first.");
        w.editItem.click();
        EXPECT_EQ(ui.messageTexts().back(), "Select the line to edit first.");
        // The print button is shown by hand, without copy-receipt mode, so that its click can be
        // tried.
        w.printButton.setVisible(true);
        w.printButton.click();
        EXPECT_EQ(ui.messageTexts().back(), "Select the line to print first.");
        EXPECT_TRUE(printers.targets.empty());
        EXPECT_EQ(historyBytes(), before);
        // The window is unloaded and the answers dropped, so the next case opens a fresh screen.
        w.unload();
        ui.messages.answers.clear();
    }
}

TEST_F(LedgerScreen, DeletingTheOnlyLineEmptiesTheLedgerAndClosesTheScreen) {
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T1", "01/02/2010", "Rent", 400)});
    auto& w = screen();
    ui.answer({MsgAnswer::Yes});
    w.deleteButton.click();
    // Deleting the last line leaves History.dat empty but present, and the screen unloads.
    EXPECT_EQ(historyBytes(), "");
    EXPECT_FALSE(w.loaded());
}

TEST_F(LedgerScreen, AnEmptyLedgerOpensEmptyAndTakesANewLine) {
    writeRecords<HistoryRecord>("History.dat", {});
    auto& w = screen();
    // An empty ledger lists no rows, not even totals; once one line is saved there are two.
    EXPECT_EQ(w.list.listCount(), 0);
    w.addItem.click();
    w.propId.setText("A");
    w.charges.setText("5");
    w.saveButton.click();
    ASSERT_EQ(ledger().size(), 1u);
    EXPECT_EQ(w.list.listCount(), 2);
}

TEST_F(LedgerScreen, BalanceBroughtForwardAndBillMarkersAreGuarded) {
    writeRecords<HistoryRecord>("History.dat", {ledgerLine("A", "T1", "01/02/2010", "Prev. Balance B/Fwd.", 40),
                                                ledgerLine("A", "T1", "01/02/2010", "..    Bill Processed", 0)});
    auto& w = screen();
    // A brought-forward line stays covered. A bill marker line can be chosen, but its description
    // locks when clicked until Cancel.
    choose(w.list, 0);
    EXPECT_TRUE(w.cover.visible());
    choose(w.list, 1);
    EXPECT_FALSE(w.cover.visible());
    w.description.click();
    EXPECT_TRUE(w.description.locked());
    w.cancelButton.click();
    EXPECT_FALSE(w.description.locked());
}

TEST_F(LedgerScreen, LevelTwoUsersAreRefused) {
    // ProtectLedger set to -1, with a password in force and no full access, refuses the screen
    // before it loads.
    changeLandlord([](LandlordRecord& l) { l.ProtectLedger = -1; });
    session.password.inForce = true;
    session.password.fullAccess = false;
    auto& w = screen();
    EXPECT_EQ(ui.messageTexts().back(), "Access Denied - PassWord Protected");
    EXPECT_FALSE(w.loaded());
}

TEST_F(LedgerScreen, ALargeLedgerWarnsWhenOpened) {
    // 881 lines give a warning when the screen opens; 880 lines do not.
    std::vector<HistoryRecord> lines(881, ledgerLine("A", "T1", "01/02/2010", "Rent", 1));
    writeRecords<HistoryRecord>("History.dat", lines);
    screen();
    EXPECT_EQ(ui.messageTexts().front(), ledger::SizeWarning);
    writeRecords<HistoryRecord>("History.dat", std::vector<HistoryRecord>(880, lines[0]));
    // Old messages are cleared and the window unloaded, so the second opening reads the 880 lines
    // and its messages stand alone.
    ui.messages.asked.clear();
    app.window<PropertyHistoryFrm>().unload();
    screen();
    EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(LedgerScreen, ACopyReceiptOfAPropertysFirstLineIsDueNothing) {
    auto& w = screen();
    w.copyReceiptButton.click();
    EXPECT_TRUE(w.printButton.visible());
    EXPECT_EQ(w.reprintNote.text(), "Select Receipt to re-Print then click Print.");
    choose(w.list, 0);  // A's rent, the first line of A
    EXPECT_TRUE(w.cover.visible());
    w.printButton.click();
    ASSERT_EQ(printers.documents.size(), 1u);
    const auto texts = printers.texts(0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Receipt"), texts.end());
    const auto due = std::find(texts.begin(), texts.end(), "Amount Due..");
    ASSERT_NE(due, texts.end());
    // The amount printed two texts after its caption is .00.
    EXPECT_EQ(*(due + 2), ".00");
    // Printing ends copy-receipt mode and hides Print again.
    EXPECT_FALSE(w.printButton.visible());
}

TEST_F(LedgerScreen, ACopyReceiptOfAFullPaymentOwesNothing) {
    auto& w = screen();
    w.copyReceiptButton.click();
    choose(w.list, 2);  // A's receipt of 440 (the sort by date keeps it third)
    w.printButton.click();
    const auto texts = printers.texts(0);
    const auto received = std::find(texts.begin(), texts.end(), "Received with Thanks..");
    const auto owing = std::find(texts.begin(), texts.end(), "Balance Owing..");
    ASSERT_NE(received, texts.end());
    ASSERT_NE(owing, texts.end());
    // 440 received against 440 owed leaves 0 owing.
    EXPECT_EQ(*(received + 2), " 440 ");
    EXPECT_EQ(*(owing + 2), " 0 ");
    // The tenant's name is printed padded with blanks to 40 characters.
    const auto tenant = std::find(texts.begin(), texts.end(), "Jo Smith" + std::string(32, ' '));
    EXPECT_NE(tenant, texts.end());
}

TEST_F(LedgerScreen, ACopyPrintInAFilteredViewPrintsTheLineChosen) {
    auto& w = screen();
    chooseProperty(w, "B");
    int keyCode = 113;
    w.property.onKeyDown(keyCode, 2);  // Ctrl+F2
    // Ctrl+F2 in a filtered view asks for a line rather than a receipt.
    EXPECT_EQ(w.reprintNote.text(), "Select line to re-Print then click Print.");
    choose(w.list, 1);  // B's March rent, record 4
    // In B's view, row 1 is record 4.
    EXPECT_EQ(w.currentLine(), 4);
    w.printButton.click();
    const auto texts = printers.texts(0);
    const auto due = std::find(texts.begin(), texts.end(), "Amount Due..");
    ASSERT_NE(due, texts.end());
    EXPECT_EQ(*(due + 2), "300.00");
}

// The report heads its columns as the list does, and names its dates only when the period is on.
TEST_F(LedgerScreen, TheReportPrintsTheColumnHeadingsTheListedLinesAndTotals) {
    auto& w = screen();
    chooseProperty(w, "A");
    ui.answer({MsgAnswer::Yes});
    w.reportButton.click();
    // The question names the dates even though the period is off.
    EXPECT_EQ(ui.messageTexts().back(), "About to Print Report from 01/02/2010 to 01/03/2010");
    auto texts = printers.texts(0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ledger"), texts.end());
    // With the period off, the report says it covers all ledger lines.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "      All ledger lines"), texts.end());
    const auto heading = std::find(texts.begin(), texts.end(), w.heading.caption());
    ASSERT_NE(heading, texts.end());
    // The heading is followed by the listed rows word for word, down to the totals row.
    EXPECT_EQ(*(heading + 1), w.list.item(0));
    EXPECT_EQ(texts.back(), w.list.item(2));
    w.periodButton.click();
    ui.answer({MsgAnswer::Yes});
    w.reportButton.click();
    texts = printers.texts(1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "      Report Dates:   01/02/2010 to 01/03/2010"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "      All ledger lines"), texts.end());
    // When the answer is No, nothing is printed, so there are still two documents.
    ui.answer({MsgAnswer::No});
    w.reportButton.click();
    EXPECT_EQ(printers.documents.size(), 2u);
}

TEST_F(LedgerScreen, TheSortWindowReordersAndTheScreenShowsTheLedgerAfresh) {
    auto& w = screen();
    chooseProperty(w, "A");
    // The sort window is answered as it opens modally: by property, then OK.
    ui.onModal<SortLedgerFrm>("SortLedgerFrm", [](SortLedgerFrm& s) {
        s.byProperty.setValue(true);
        s.okButton.click();
    });
    w.sortItem.click();
    const auto lines = ledger();
    EXPECT_EQ(lines[0].PropId, "A");
    EXPECT_EQ(lines[1].PropId, "A");
    EXPECT_EQ(lines[2].PropId, "B");
    // After the sort, the screen drops the A filter and lists the whole ledger afresh: four lines
    // and the totals.
    EXPECT_EQ(w.property.text(), "All");
    EXPECT_EQ(w.list.listCount(), 5);
    EXPECT_TRUE(w.list.item(1).find("Receipt") != std::string::npos);
}

// The line chosen before a sort is chosen after it where the sort put it, and Delete removes it.
TEST_F(LedgerScreen, ASortKeepsTheChosenLineChosen) {
    auto& w = screen();
    choose(w.list, 1);  // B's February rent
    ui.onModal<SortLedgerFrm>("SortLedgerFrm", [](SortLedgerFrm& s) {
        s.byProperty.setValue(true);
        s.okButton.click();
    });
    w.sortItem.click();
    // B's February rent was record 2. Sorted by property, it becomes record 3, after A's two
    // lines, at row 2.
    EXPECT_EQ(w.currentLine(), 3);
    EXPECT_EQ(w.list.listIndex(), 2);
    EXPECT_EQ(w.propId.text(), "B");
    ui.answer({MsgAnswer::Yes});
    w.deleteButton.click();
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 3u);
    // With record 3 deleted, B's March rent is the last of three lines.
    EXPECT_EQ(lines[2].EntryDate, "01/03/2010");
}

TEST_F(LedgerScreen, SortWithoutAChoiceWritesNothing) {
    auto& w = screen();
    const std::string before = historyBytes();
    // OK is clicked with no sort chosen.
    ui.onModal<SortLedgerFrm>("SortLedgerFrm", [](SortLedgerFrm& s) { s.okButton.click(); });
    w.sortItem.click();
    EXPECT_EQ(historyBytes(), before);
}

TEST_F(LedgerScreen, SendToArchiveArchivesUpToTheLineChosen) {
    auto& w = screen();
    // Archive mode swaps OK for Archive OK and asks for the last line to archive.
    w.sendToArchiveItem.click();
    EXPECT_TRUE(w.archiveOkButton.visible());
    EXPECT_FALSE(w.okButton.visible());
    EXPECT_EQ(w.archiveMessage.text(), "Select the LAST LINE of the group to be Archived,");
    // Row 2 is record 3, so records 1 to 3 go to the archive.
    choose(w.list, 2);
    EXPECT_TRUE(w.cover.visible());
    std::vector<std::pair<std::string, std::string>> progress;
    // Records the retrieving text and the record number each time the number changes, to see that
    // a balance is worked out for each property.
    w.recordNumber.observe([&](forms::Control&, forms::Property) {
        progress.emplace_back(w.retrieving.text(), w.recordNumber.text());
    });
    ui.answer({MsgAnswer::Yes});
    w.archiveOkButton.click();
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{"Send lines 1 to 3 (dated 01/02/2010 to 05/02/2010) to the archive?",
                                        "3 lines were sent to the archive, and 1 balance was brought forward."}));
    ASSERT_FALSE(ui.messages.asked.empty());
    EXPECT_EQ(ui.messages.asked[0].defaultButton, 2);  // No
    for (const std::string id : {"A", "B"})
        EXPECT_NE(std::find(progress.begin(), progress.end(), std::make_pair(std::string("Calculating Balance B/Fwd. for "), id)),
                  progress.end())
            << id;
    // Left in the ledger are one brought-forward line for B (300, from its February rent) and B's
    // March rent. A's archived lines come to 440 - 440 = 0, and no line is kept for A.
    const auto lines = ledger();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].PropId, "B");
    EXPECT_EQ(lines[0].Description, "Prev. Balance B/Fwd.");
    EXPECT_FLOAT_EQ(lines[0].Charges, 300);
    EXPECT_EQ(lines[1].EntryDate, "01/03/2010");
    EXPECT_FALSE(w.archiveOkButton.visible());
    EXPECT_TRUE(w.okButton.visible());
    // Two lines and the totals.
    EXPECT_EQ(w.list.listCount(), 3);

    // The archive view lists the three archived lines read only. Its totals use the nine-character
    // tax column: 400 + 300 charged, 40 tax, 440 received.
    w.viewArchiveItem.click();
    EXPECT_EQ(w.caption(), "Property History: Archive (history.old)");
    EXPECT_EQ(w.editor.caption(), "The archive: the lines sent to history.old, read only.");
    const auto archived = items(w.list);
    ASSERT_EQ(archived.size(), 4u);
    EXPECT_EQ(archived[3], std::string(57, ' ') + "    700.00    40.00    440.00");
    // The property filter is off while the archive is viewed.
    EXPECT_FALSE(w.property.enabled());
    choose(w.list, 0);
    EXPECT_TRUE(w.cover.visible());
    w.addItem.click();  // leaves the archive for the ledger
    EXPECT_EQ(w.caption(), "Property History");
}

TEST_F(LedgerScreen, SendToArchiveAnsweredNoWritesNothing) {
    auto& w = screen();
    const std::string before = historyBytes();
    w.sendToArchiveItem.click();
    // Choosing row 3 would send all four lines.
    choose(w.list, 3);
    ui.answer({MsgAnswer::No});
    w.archiveOkButton.click();
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Send lines 1 to 4 (dated 01/02/2010 to 01/03/2010) to the archive?"});
    EXPECT_EQ(historyBytes(), before);
    EXPECT_TRUE(w.archiveOkButton.visible());  // another line can still be chosen, or Cancel
}

TEST_F(LedgerScreen, AnArchiveThatCannotBeWrittenSaysWhichFileAndWhy) {
    auto& w = screen();
    const std::string before = historyBytes();
    // history.old is filled with kMaxRecords blank records, 32767 according to the message, so two
    // more would not fit.
    test::writeBytes(myBus("history.old"), std::string(static_cast<std::size_t>(kMaxRecords) * HistoryRecord::kSize, ' '));
    w.sendToArchiveItem.click();
    // Row 1 means two lines to archive.
    choose(w.list, 1);
    ui.answer({MsgAnswer::Yes});
    w.archiveOkButton.click();
    ASSERT_EQ(ui.messageTexts().size(), 2u);
    EXPECT_EQ(ui.messageTexts()[1],
              "The lines were not archived; the ledger and the archive are as they were.\n"
              "history.old holds 32767 records and cannot take 2 more: it holds at most 32767. Nothing was written. "
              "Send fewer lines to the archive, or move history.old out of the company's folder and keep it elsewhere "
              "(a new archive then starts).");
    // The refusal leaves History.dat as it was.
    EXPECT_EQ(historyBytes(), before);
}

TEST_F(LedgerScreen, PrintReportOnAnEmptyLedgerSaysThereIsNothingToPrint) {
    writeRecords<HistoryRecord>("History.dat", {});
    auto& w = screen();
    w.reportButton.click();
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"The ledger is empty: there is nothing to print."});
    EXPECT_TRUE(printers.documents.empty());
}

TEST_F(LedgerScreen, ArchiveCancelledOrRefusedWritesNothing) {
    auto& w = screen();
    const std::string before = historyBytes();
    w.sendToArchiveItem.click();
    choose(w.list, 2);
    // Cancel leaves archive mode, and with the period on, Send to Archive does not enter it.
    w.cancelArchiveButton.click();
    EXPECT_FALSE(w.archiveOkButton.visible());
    w.periodButton.click();
    w.sendToArchiveItem.click();
    EXPECT_FALSE(w.archiveOkButton.visible());
    EXPECT_EQ(historyBytes(), before);
    // history.old, if it was made at all, is empty.
    EXPECT_FALSE(std::filesystem::exists(myBus("history.old")) && test::readBytes(myBus("history.old")).size() > 0);
}

TEST_F(LedgerScreen, AnEmptyArchiveShowsOnlyTotals) {
    auto& w = screen();
    w.viewArchiveItem.click();
    // Only the totals row, in archive widths: 57 blanks, then fields of 10, 9 and 10 characters.
    EXPECT_EQ(items(w.list), (std::vector<std::string>{std::string(57, ' ') + "       .00      .00       .00"}));
}

TEST_F(LedgerScreen, TheMainWindowsLedgerButtonOpensTheScreen) {
    auto& main = open();
    bool opened = false;
    // The main window opens the screen modally; the handler runs while the screen is open and sees
    // all five rows.
    ui.onModal<PropertyHistoryFrm>("PropertyHistoryFrm", [&](PropertyHistoryFrm& w) {
        opened = true;
        EXPECT_EQ(w.list.listCount(), 5);
    });
    main.menus.ledgerButton.click();
    EXPECT_TRUE(opened);
}

TEST_F(LedgerScreen, TheExportMenuOpensTheExportWindowModallyEvenWhenItStandsOpen) {
    // Opened from the main window's File menu, it may already stand open beside the ledger.
    app.window<ExportFrm>().show();
    auto& w = screen();
    bool shown = false;
    // Even with the export window already shown, the menu opens it modally, and the handler saves
    // the tenants and exits.
    ui.onModal<ExportFrm>("ExportFrm", [&](ExportFrm& e) {
        shown = true;
        EXPECT_EQ(e.FileNameTxt.text(), "Tenant.txt");
        e.SaveCmd.click();
        e.ExitCmd.click();
    });
    w.exportItem.click();
    EXPECT_TRUE(shown);
    // One line per tenant: the name and address fields, separated by commas and ended by CRLF.
    EXPECT_EQ(test::readBytes(dir / "Tenant.txt"), "Jo Smith,4 High St,,,\r\nSam Lee,,,,\r\n");
    EXPECT_TRUE(w.visible());
}

}  // namespace

TEST_F(LedgerScreen, TextTheLedgerCannotHoldIsRefusedAndTheLineStaysOpen) {
    const std::string cannotStore =
        "a character the data files cannot store. Type it another way or leave it out. Nothing was saved.";
    // Each case names a text box by pointer to member, along with the text to type and the one
    // message expected.
    struct Case {
        forms::TextBox PropertyHistoryFrm::*box;
        std::string text, message;
    } cases[] = {
        {&PropertyHistoryFrm::propId, "\u65E5", "The box \"Property ID\" holds \"\u65E5\" (U+65E5), " + cannotStore},
        {&PropertyHistoryFrm::tenantId, "T\u017B", "The box \"Tenant ID\" holds \"\u017B\" (U+017B), " + cannotStore},
        {&PropertyHistoryFrm::description, "Rent \u0141", "The box \"Description\" holds \"\u0141\" (U+0141), " + cannotStore},
        {&PropertyHistoryFrm::ref, "CHQ\r\n2",
         "The box \"Reference\" holds a line break, but it takes one line only. Nothing was saved."},
    };
    const std::string before = historyBytes();
    auto& w = screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Row 1 is chosen afresh each time, because the Cancel below closes the editor.
        choose(w.list, 1);
        (w.*c.box).setText(c.text);
        // Old messages are dropped so that only this save's message is compared.
        ui.messages.asked.clear();
        w.saveButton.click();
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(historyBytes(), before);
        // The editor stays open with the text as typed.
        EXPECT_FALSE(w.cover.visible());
        EXPECT_EQ((w.*c.box).text(), c.text);
        w.cancelButton.click();
    }
}
