// The expenses window and the supplier list, driven as a person would, and how their
// operations meet.
#include <gtest/gtest.h>

#include <tuple>

#include "core/files/SimpleFiles.h"
#include "core/files/TextFile.h"
#include "core/text/TextItems.h"
#include "expenses/ExpensesFrm.h"
#include "expenses/VendorList.h"
#include "support/ExpenseRecords.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
using forms::MsgAnswer;

namespace {

// Before each test the fixture writes two properties, three expenses, three suppliers and three
// description codes. The helpers below read the files back, so tests check what was stored and not
// only what the window shows.
class ExpensesWindow : public test::SubsystemFixture {
protected:
    void SetUp() override {
        SubsystemFixture::SetUp();
        // One printer choice is queued so that the Print button's dialog has an answer ready.
        ui.printers.answers.push_back(forms::PrinterChoice{});
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "House A"), property("B2", "House B")});
        writeRecords<ExpenseRecord>("expenses.dat", {test::expense("A1", "05/01/2010", "Plumbing", 120, "Joe Pipes"),
                                                     test::expense("B2", "10/02/2010", "Gardening", 45.5f, "Green Co"),
                                                     test::expense("A1", "20/02/2010", "Rates", 300, "Council")});
        writeRecords<SupplierRecord>("Supplier.dat", {test::supplier("Council"), test::supplier("Green Co"), test::supplier("Joe Pipes")});
        textfile::writeLines(myBus("expcodes.dat"), {"Gardening", "Plumbing", "Rates"});
    }
    ExpensesFrm& window() {
        auto& w = app.window<ExpensesFrm>();
        w.show();
        return w;
    }
    std::vector<ExpenseRecord> expenses() { return stored<ExpenseFile>(); }
    // Names are read straight from Supplier.dat in file order and trimmed, so a comparison checks
    // the order on file rather than a sorted view. The file is opened and closed around the read.
    std::vector<std::string> supplierNames() {
        SupplierFile file(session.store);
        file.open();
        auto names = file.trimmedColumn(&SupplierRecord::SupplierName);
        file.close();
        return names;
    }
    // This returns whole records, with contact and phone, for tests that check whose details
    // survive a merge.
    std::vector<SupplierRecord> suppliers() { return ExpenseService(session.store, session.dateForm).suppliers(); }
    // Items come back unquoted. The raw lines in expcodes.dat are quoted, as the check on the
    // second line of the file in the quotes test shows.
    std::vector<std::string> codes() { return textfile::readItems(myBus("expcodes.dat")); }
};

// An id or a cost that fills its column, or is wider, is shown whole and parted from its
// neighbours: the rest of the line moves right.
TEST(ExpenseListLine, ShowsIdsAndCostsWhole) {
    const auto e = test::expense("FLAT-0012A", "05/01/2010", "Plumbing", 1000000, "Joe Pipes");
    // Both lines carry the same fields. The list line puts wider gaps and a shorter leader after
    // the supplier than the report line does. The cost of 1000000 is written with two decimals as
    // 1000000.00.
    EXPECT_EQ(expenseListLine(e), "FLAT-0012A    05/01/2010   Joe Pipes  .......   Plumbing  .................   1000000.00");
    EXPECT_EQ(expenseReportLine(e), "FLAT-0012A   05/01/2010  Joe Pipes  .........  Plumbing  .................  1000000.00");
}

// In the list and in the printed list alike.
TEST(ExpenseListLine, TheHeadingStandsOverItsColumns) {
    using LineOf = std::string (*)(const ExpenseRecord&);
    using HeadingOf = std::string (*)(const std::string&);
    const std::pair<LineOf, HeadingOf> kinds[] = {{expenseListLine, expenseListHeading},
                                                   {expenseReportLine, expenseReportHeading}};
    const auto e = test::expense("A1", "05/01/2010", "Plumbing", 120, "Joe Pipes");
    for (const auto& [lineOf, headingOf] : kinds) {
        const std::string line = lineOf(e);
        // With the term "Property" the supplier column is headed "Supplier"; with "Unit" it is
        // "Pay to". The terms differ in length, yet every column must still start at the same
        // offset as in the line.
        for (const auto& [term, supplier] : {std::pair<std::string, std::string>{"Property", "Supplier"}, {"Unit", "Pay to"}}) {
            const std::string heading = headingOf(term);
            SCOPED_TRACE(heading);
            // The id heading starts at column 0, while ids are right-aligned in their column, as "
            // A1" shows.
            EXPECT_EQ(heading.find(term + " ID"), 0u);
            EXPECT_EQ(heading.find("Date") + 4, line.find("05/01/2010") + 10);  // over the date's right end
            EXPECT_EQ(heading.find(supplier), line.find("Joe Pipes"));
            EXPECT_EQ(heading.find("Expense  Description"), line.find("Plumbing"));
            EXPECT_EQ(heading.size(), line.size());  // "Cost" ends with the amounts
        }
    }
}

TEST_F(ExpensesWindow, OpensOnEveryExpenseByProperty) {
    auto& w = window();
    ASSERT_EQ(w.list.listCount(), 3);
    // The id is right-aligned in eight characters and the cost is right-aligned with two decimals:
    // 120 becomes "120.00".
    EXPECT_EQ(w.list.item(0), "      A1    05/01/2010   Joe Pipes  .......   Plumbing  .................     120.00");
    EXPECT_FALSE(w.limited.visible());
    EXPECT_TRUE(w.addButton.enabled());
    EXPECT_FALSE(w.periodFrame.visible());
    w.property.userSelect(w.property.findItem("A1"));
    EXPECT_EQ(w.list.listCount(), 2);
    EXPECT_TRUE(w.limited.visible());  // a filtered view cannot edit
    EXPECT_EQ(w.editor.caption(), "To edit an entry, select \"ALL\" in both boxes and  make \"Period\" dates blank.");
    // Row 1 of the A1 list is Rates, the third record, yet nothing is chosen (0). currentExpense
    // is the 1-based record number and reads 0 whenever the view is filtered.
    w.list.userSelect(1);
    EXPECT_EQ(w.currentExpense(), 0);
}

TEST_F(ExpensesWindow, AddingWithANewDescriptionAndSupplierKeepsEveryFileSorted) {
    auto& w = window();
    w.addButton.click();
    EXPECT_TRUE(w.adding());
    EXPECT_FALSE(w.exitButton.enabled());
    w.propertyId.setText("B2");
    w.date.userSetValue(Date{2010, 1, 20});
    w.expense.setText("Locks, keys");
    w.payTo.setText("Able Locksmiths of the North");
    w.cost.setText("12.345");
    w.saveButton.click();
    EXPECT_FALSE(w.adding());
    EXPECT_TRUE(w.exitButton.enabled());
    const auto all = expenses();
    ASSERT_EQ(all.size(), 4u);
    // 20/01/2010 falls between 05/01 and 10/02, so the new expense is inserted as the second
    // record, index 1.
    EXPECT_EQ(all[1].ExpenseDate, "20/01/2010");  // sorted by date
    EXPECT_EQ(all[1].ExpenseText, "Locks, keys");
    // A cost typed as 12.345 is stored rounded to two places: 12.35.
    EXPECT_FLOAT_EQ(all[1].Cost, 12.35f);
    // The supplier name is cut to its first 20 characters, and that cut name is what goes into
    // Supplier.dat, sorted first.
    EXPECT_EQ(all[1].PayTo, "Able Locksmiths of t");
    EXPECT_EQ(supplierNames(), (std::vector<std::string>{"Able Locksmiths of t", "Council", "Green Co", "Joe Pipes"}));
    EXPECT_EQ(codes(), (std::vector<std::string>{"Gardening", "Locks, keys", "Plumbing", "Rates"}));
    // The edit area shows the expense saved, at its new place: a second save changes it alone.
    EXPECT_EQ(w.currentExpense(), 2);
    EXPECT_EQ(w.list.listIndex(), 1);
    w.cost.setText("13");
    w.saveButton.click();
    EXPECT_FLOAT_EQ(expenses()[1].Cost, 13);
    EXPECT_FLOAT_EQ(expenses()[2].Cost, 45.5f);
    // "Locks, keys" is already on file, so the second save adds no code.
    EXPECT_EQ(codes().size(), 4u);
}

TEST_F(ExpensesWindow, ALongDescriptionIsAddedOnce) {
    auto& w = window();
    for (int i = 0; i < 2; ++i) {
        w.addButton.click();
        w.expense.setText("Replacement of the hot water system");
        w.cost.setText("900");
        w.saveButton.click();
    }
    const auto all = codes();
    // Stored descriptions are cut to 20 characters. The second save compares its cut form with the
    // stored code, so only one "Replacement of the h" exists.
    EXPECT_EQ(std::count(all.begin(), all.end(), "Replacement of the h"), 1);
}

TEST_F(ExpensesWindow, TheDateViewStartsAtTheOldestExpense) {
    auto& w = window();
    w.byDateItem.click();
    EXPECT_TRUE(w.periodFrame.visible());
    // From starts at the date of the oldest expense, 05/01/2010.
    EXPECT_EQ(w.from.text(), "05/01/2010");
    EXPECT_EQ(w.to.text(), "01/03/2010");
    EXPECT_FALSE(w.addButton.enabled());
    EXPECT_EQ(w.list.listCount(), 3);
    w.from.setText("01/02/2010");
    w.okButton.click();
    // From 01/02/2010 keeps Gardening (10/02) and Rates (20/02) and drops Plumbing (05/01).
    EXPECT_EQ(w.list.listCount(), 2);
    w.to.setText("");
    w.okButton.click();
    EXPECT_EQ(w.list.listCount(), 0);  // a period with only From lists nothing
}

TEST_F(ExpensesWindow, TheCodeViewFiltersByDescription) {
    auto& w = window();
    w.byCodeItem.click();
    EXPECT_FALSE(w.property.enabled());
    EXPECT_FALSE(w.addButton.enabled());
    w.code.userSelect(w.code.findItem("Rates"));
    ASSERT_EQ(w.list.listCount(), 1);
    // Only the Rates expense carries the description Rates, and its supplier is Council.
    EXPECT_NE(w.list.item(0).find("Council"), std::string::npos);
}

TEST_F(ExpensesWindow, DeleteRemovesTheChosenExpense) {
    writeRecords<ExpenseRecord>("expenses.dat", {test::expense("A1", "05/01/2010", "Plumbing", 120, "Joe Pipes")});
    auto& w = window();
    w.list.userSelect(0);
    w.deleteButton.click();
    // Deleting the last expense leaves expenses.dat with zero bytes, not an empty record.
    EXPECT_EQ(test::readBytes(myBus("expenses.dat")), "");
    EXPECT_EQ(w.list.listCount(), 0);
}

// An expense is chosen by selecting its line; one a filter hid is no longer chosen when the
// whole list shows again, and Delete and Save then say so and change nothing.
TEST_F(ExpensesWindow, DeleteAndSaveActOnlyOnAnExpenseChosenAndListed) {
    auto& w = window();
    const std::string before = test::readBytes(myBus("expenses.dat"));
    // Nothing is selected yet, so both buttons only show a message.
    w.deleteButton.click();
    EXPECT_EQ(ui.messageTexts().back(), "Select the line to delete first.");
    w.saveButton.click();
    EXPECT_EQ(ui.messageTexts().back(), "Select the line to save first.");
    w.list.userSelect(0);  // A1's plumbing
    // Choosing B2 hides the selected A1 line. Returning to All lists it again but with no line
    // selected, and the choice is gone: currentExpense is 0.
    w.property.userSelect(w.property.findItem("B2"));
    w.property.userSelect(w.property.findItem("All"));
    EXPECT_EQ(w.currentExpense(), 0);
    EXPECT_EQ(w.list.listIndex(), -1);
    w.deleteButton.click();
    EXPECT_EQ(test::readBytes(myBus("expenses.dat")), before);
    // Row 1 is Gardening. Pressing Ok re-lists the expenses and keeps that row selected, so Delete
    // then removes Gardening and Rates moves up to index 1.
    w.list.userSelect(1);
    w.okButton.click();  // listed again: still chosen
    EXPECT_EQ(w.list.listIndex(), 1);
    w.deleteButton.click();
    ASSERT_EQ(expenses().size(), 2u);
    EXPECT_EQ(trimmed(expenses()[1].ExpenseText), "Rates");
}

TEST_F(ExpensesWindow, AnAddInProgressIsEndedByDeleteAViewOrALine) {
    auto& w = window();
    const std::string before = test::readBytes(myBus("expenses.dat"));
    w.addButton.click();
    // Delete during an add cancels the add and leaves the file unchanged.
    w.deleteButton.click();  // deletes nothing: the new expense is not on file
    EXPECT_FALSE(w.adding());
    EXPECT_EQ(test::readBytes(myBus("expenses.dat")), before);
    w.addButton.click();
    // Selecting row 2 ends the add and chooses Rates, record 3.
    w.list.userSelect(2);
    EXPECT_FALSE(w.adding());
    EXPECT_EQ(w.currentExpense(), 3);
    w.addButton.click();
    w.byCodeItem.click();
    EXPECT_FALSE(w.adding());
    w.saveButton.click();  // nothing chosen to save in this view
    EXPECT_EQ(test::readBytes(myBus("expenses.dat")), before);
}

TEST_F(ExpensesWindow, ThePrintedListTotalsUnderTheCostColumn) {
    auto& w = window();
    w.printButton.click();
    ASSERT_EQ(printers.documents.size(), 1u);
    const auto texts = printers.texts(0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Expenses by Property             01/03/2010"), texts.end());
    // The total is 120 + 45.50 + 300 = 465.50.
    EXPECT_EQ(texts.back(), "465.50");
}

TEST_F(ExpensesWindow, DescriptionsWithCommasAndQuotesComeBackWholeAndAreAddedOnce) {
    const std::vector<std::string> typed = {"6\" pipe", "Locks, keys", "Pipe 6\", 8\" long", "\"Best\" paint"};
    auto& w = window();
    // Each of the four descriptions is saved twice. Expenses grow from 3 to 11, while codes grow
    // only from 3 to 7.
    for (int round = 0; round < 2; ++round)
        for (const auto& description : typed) {
            w.addButton.click();
            w.propertyId.setText("A1");
            w.expense.setText(description);
            w.cost.setText("10");
            w.saveButton.click();
        }
    // The codes are kept in byte order. A leading quote (0x22) sorts before '6', which sorts
    // before letters, and "Pi" sorts before "Pl".
    EXPECT_EQ(codes(), (std::vector<std::string>{"\"Best\" paint", "6\" pipe", "Gardening", "Locks, keys", "Pipe 6\", 8\" long",
                                                 "Plumbing", "Rates"}));
    // On file, a field containing a quote is wrapped in quotes and its inner quote doubled, so 6"
    // pipe is written as "6"" pipe".
    EXPECT_EQ(textfile::readLines(myBus("expcodes.dat"))[1], "\"6\"\" pipe\"");
    EXPECT_EQ(expenses().size(), 11u);
    // The description lists offer them as typed.
    EXPECT_GE(w.expense.findItem("6\" pipe"), 0);
    EXPECT_GE(w.code.findItem("Pipe 6\", 8\" long"), 0);
}

TEST_F(ExpensesWindow, ACostIsReadAsTypedOrRefusedNamingTheBox) {
    auto& w = window();
    const std::string before = test::readBytes(myBus("expenses.dat"));
    w.addButton.click();
    w.propertyId.setText("A1");
    w.expense.setText("Rates");
    // For each refused text the file, the add mode and the typed text all stay as they were. The
    // message begins by naming the box.
    for (const char* text : {"abc", "$45", "1e3", "12abc", "12345678"}) {
        w.cost.setText(text);
        w.saveButton.click();
        EXPECT_EQ(test::readBytes(myBus("expenses.dat")), before) << text;
        EXPECT_TRUE(w.adding()) << text;
        EXPECT_EQ(w.cost.text(), text);
        ASSERT_FALSE(ui.messageTexts().empty());
        EXPECT_EQ(ui.messageTexts().back().rfind("The box \"Cost\"", 0), 0u) << ui.messageTexts().back();
    }
    // The thousands comma is accepted, and the box is redisplayed without it and with two
    // decimals.
    w.cost.setText("1,200.50");
    w.saveButton.click();
    EXPECT_FALSE(w.adding());
    EXPECT_FLOAT_EQ(expenses()[3].Cost, 1200.5f);
    EXPECT_EQ(w.cost.text(), "1200.50");
}

TEST_F(ExpensesWindow, AddClearsEveryBoxAndAPropertyNotOnFileIsAskedAbout) {
    auto& w = window();
    w.list.userSelect(0);
    EXPECT_EQ(w.expense.text(), "Plumbing");
    w.addButton.click();
    EXPECT_EQ(w.propertyId.text(), "");
    EXPECT_EQ(w.expense.text(), "");
    EXPECT_EQ(w.payTo.text(), "");
    EXPECT_EQ(w.cost.text(), "");
    // Add resets the date to the session's today rather than clearing it.
    EXPECT_EQ(w.date.value(), session.today());
    w.propertyId.setText("A1B1");
    w.expense.setText("Boiler service");
    w.payTo.setText("Joe Pipes");
    w.cost.setText("80");
    const std::string before = test::readBytes(myBus("expenses.dat"));
    const std::size_t asked = ui.messages.asked.size();
    w.saveButton.click();  // no answer: the default, No
    ASSERT_EQ(ui.messages.asked.size(), asked + 1);
    EXPECT_EQ(ui.messages.asked.back().text, "Property A1B1 is not on file. Save the expense anyway?");
    EXPECT_EQ(ui.messages.asked.back().buttons, forms::MsgButtons::YesNo);
    // Button 2 is the default, No. With no answer queued the default is taken, so nothing is
    // written and the add stays open with the typed id.
    EXPECT_EQ(ui.messages.asked.back().defaultButton, 2);
    EXPECT_EQ(test::readBytes(myBus("expenses.dat")), before);
    EXPECT_TRUE(w.adding());
    EXPECT_EQ(w.propertyId.text(), "A1B1");
    ui.answer({MsgAnswer::Yes});
    w.saveButton.click();
    EXPECT_FALSE(w.adding());
    ASSERT_EQ(expenses().size(), 4u);
    EXPECT_EQ(expenses()[3].PropertyId, "A1B1");
    EXPECT_EQ(expenses()[3].ExpenseText, "Boiler service");
    // A property on file is not asked about.
    w.addButton.click();
    w.propertyId.setText("B2");
    w.cost.setText("5");
    w.saveButton.click();
    // The count is asked + 2: one question went unanswered, one was answered Yes, and saving with
    // B2, which is on file, asked nothing.
    EXPECT_EQ(ui.messages.asked.size(), asked + 2);
    EXPECT_EQ(expenses().size(), 5u);
}

TEST_F(ExpensesWindow, TheDateViewSavesThoughAFromDateWasTypedButNotApplied) {
    auto& w = window();
    w.byDateItem.click();
    w.from.setText("");
    w.to.setText("");
    // Clearing both dates and pressing Ok lists every expense with no period, which unlocks the
    // edit area.
    w.okButton.click();  // every expense, no period: the edit area works
    EXPECT_FALSE(w.limited.visible());
    w.list.userSelect(1);
    w.from.setText("01/02/2010");  // typed, not applied with "&Ok"
    w.cost.setText("50");
    w.saveButton.click();
    // The From date was only typed, so the list was not re-filtered. Row 1 is still Gardening, the
    // second record, and its cost is what changes.
    EXPECT_FLOAT_EQ(expenses()[1].Cost, 50);
    EXPECT_EQ(expenses()[1].ExpenseText, "Gardening");
}

class SupplierList : public ExpensesWindow {
protected:
    // The helper shows the application's VendorList, just as window() shows the expenses window.
    VendorList& vendors() {
        auto& v = app.window<VendorList>();
        v.show();
        return v;
    }
};

TEST_F(SupplierList, DeletingANameTwoSuppliersShareRemovesBoth) {
    // Two records share the name Green Co but have different contacts.
    writeRecords<SupplierRecord>("Supplier.dat", {test::supplier("Green Co", "Ann"), test::supplier("Council"), test::supplier("Green Co", "Bob")});
    auto& v = vendors();
    v.vendor.userSelect(v.vendor.findItem("Green Co"));
    ui.answer({MsgAnswer::No});
    v.deleteButton.click();
    // Answering No keeps all three records.
    EXPECT_EQ(supplierNames().size(), 3u);
    ui.answer({MsgAnswer::Yes});
    v.deleteButton.click();
    // Answering Yes removes every record of that name, leaving Council alone.
    EXPECT_EQ(supplierNames(), (std::vector<std::string>{"Council"}));
}

TEST_F(SupplierList, ARenamedSupplierMovesToItsPlace) {
    auto& v = vendors();
    v.vendor.userSelect(v.vendor.findItem("Council"));
    v.editButton.click();
    v.vendor.setTextFromUser("Zed Council");
    v.phone.setText("555 1234");
    v.saveButton.click();
    // The renamed supplier is rewritten after Joe Pipes, so the file stays in name order.
    EXPECT_EQ(supplierNames(), (std::vector<std::string>{"Green Co", "Joe Pipes", "Zed Council"}));
    EXPECT_EQ(v.vendor.text(), "Zed Council");
    EXPECT_EQ(v.phone.text(), "555 1234");
}

TEST_F(SupplierList, ARenameOntoANameOnFileAsksToMergeAndOnNoKeepsTheTypedName) {
    writeRecords<SupplierRecord>("Supplier.dat", {test::supplier("Council", "Ann"), test::supplier("Green Co", "Bob"),
                                                  test::supplier("Joe Pipes")});
    const std::string before = test::readBytes(myBus("Supplier.dat"));
    auto& v = vendors();
    v.vendor.userSelect(v.vendor.findItem("Green Co"));
    v.editButton.click();
    v.vendor.setTextFromUser("Council");
    v.phone.setText("555 1234");
    v.saveButton.click();  // no answer: the default, No
    ASSERT_FALSE(ui.messages.asked.empty());
    EXPECT_EQ(ui.messages.asked.back().text, "Another supplier is already named \"Council\". Merge the two into one supplier?");
    EXPECT_EQ(ui.messages.asked.back().defaultButton, 2);
    // The refused merge writes nothing. The next lines check that the typed name stays in the box
    // and Save stays enabled so the name can be corrected.
    EXPECT_EQ(test::readBytes(myBus("Supplier.dat")), before);
    EXPECT_EQ(v.vendor.text(), "Council");  // kept for correction
    EXPECT_TRUE(v.saveButton.enabled());
    ui.answer({MsgAnswer::Yes});
    v.saveButton.click();
    // After the merge two records remain. The record named Council takes Bob's contact from the
    // edited Green Co record and the newly typed phone.
    ASSERT_EQ(suppliers().size(), 2u);
    EXPECT_EQ(trimmed(suppliers()[0].SupplierName), "Council");
    EXPECT_EQ(trimmed(suppliers()[0].Contact), "Bob");  // the details of the supplier saved
    EXPECT_EQ(trimmed(suppliers()[0].Phone), "555 1234");
    // A new supplier of a name on file is asked about the same way.
    v.addButton.click();
    v.vendor.setTextFromUser("Joe Pipes");
    // The queued Yes was used up by the merge question, so this question takes the default No and
    // nothing is added.
    v.saveButton.click();
    EXPECT_EQ(suppliers().size(), 2u);
}

TEST_F(SupplierList, ASupplierRenamedDuringAnExpenseAddIsNotCreatedAgain) {
    auto& w = window();
    w.addButton.click();
    w.propertyId.setText("A1");
    w.expense.setText("Rates");
    w.payTo.setText("Council");
    w.cost.setText("300");
    // The handler runs when the vendors menu opens VendorList modally. It renames Council and
    // closes the list, and the new name reaches the Pay to box.
    ui.onModal<VendorList>("VendorList", [](VendorList& v) {
        v.vendor.userSelect(v.vendor.findItem("Council"));
        v.editButton.click();
        v.vendor.setTextFromUser("City Council");
        v.saveButton.click();
        v.exitButton.click();
    });
    w.vendorsItem.click();
    EXPECT_EQ(w.payTo.text(), "City Council");
    w.saveButton.click();
    // The expense is saved with the new name, and "Council" is not created again as a supplier.
    EXPECT_EQ(supplierNames(), (std::vector<std::string>{"City Council", "Green Co", "Joe Pipes"}));
    EXPECT_EQ(expenses()[3].PayTo, "City Council");
}

TEST_F(SupplierList, AddThenExitWritesNothing) {
    const std::string before = test::readBytes(myBus("Supplier.dat"));
    auto& v = vendors();
    v.addButton.click();
    v.vendor.setTextFromUser("New One");
    // Exiting during an add discards the typed supplier, and Supplier.dat keeps its bytes.
    v.exitButton.click();
    EXPECT_EQ(test::readBytes(myBus("Supplier.dat")), before);
}

}  // namespace

namespace {
// This is the shared ending of every message for a character the files cannot hold; the box and
// the character are put in front of it.
const std::string kCannotStore =
    "a character the data files cannot store. Type it another way or leave it out. Nothing was saved.";
std::string lineBreak(const std::string& box) {
    return "The box \"" + box + "\" holds a line break, but it takes one line only. Nothing was saved.";
}
}  // namespace

TEST_F(ExpensesWindow, TextTheFilesCannotHoldIsRefusedAndNothingIsWritten) {
    struct Case {
        std::string property, description, supplier, message;
    } cases[] = {
        {"A\u0141", "Plumbing", "Joe Pipes", "The box \"Property ID\" holds \"\u0141\" (U+0141), " + kCannotStore},
        {"A1", "Kocio\u0142", "Joe Pipes", "The box \"Description\" holds \"\u0142\" (U+0142), " + kCannotStore},
        {"A1", "Pipe 6\u2033", "Joe Pipes", "The box \"Description\" holds \"\u2033\" (U+2033), " + kCannotStore},
        {"A1", "Pipe\r\nfitting", "Joe Pipes", lineBreak("Description")},
        {"A1", "Plumbing", "\u65E5 Co", "The box \"Supplier\" holds \"\u65E5\" (U+65E5), " + kCannotStore},
    };
    // The three files are compared as raw bytes before and after each refused save.
    const auto files = [&] {
        return std::vector<std::string>{test::readBytes(myBus("expenses.dat")), test::readBytes(myBus("expcodes.dat")),
                                        test::readBytes(myBus("Supplier.dat"))};
    };
    const auto before = files();
    auto& w = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        w.addButton.click();
        w.propertyId.setText(c.property);
        w.expense.setText(c.description);
        w.payTo.setText(c.supplier);
        w.cost.setText("10");
        // The message log is cleared so that it holds exactly this save's one message.
        ui.messages.asked.clear();
        w.saveButton.click();
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(files(), before);
        EXPECT_TRUE(w.adding());
        // Cancel ends the refused add, so the next case starts a fresh add.
        w.cancelButton.click();
    }
}

TEST_F(SupplierList, TextTheFileCannotHoldIsRefusedAndNothingIsWritten) {
    const std::string before = test::readBytes(myBus("Supplier.dat"));
    auto& v = vendors();
    v.vendor.userSelect(v.vendor.findItem("Council"));
    v.editButton.click();
    for (const auto& [box, text, message] :
         std::vector<std::tuple<forms::TextBox*, std::string, std::string>>{
             {&v.contact, "Ann\r\nBob", lineBreak("Contact")},
             {&v.desc, "\u0141\u00F3d\u017A office", "The box \"Description\" holds \"\u0141\" (U+0141), " + kCannotStore}}) {
        // Each case edits the one box named in it.
        box->setTextFromUser(text);
        ui.messages.asked.clear();
        v.saveButton.click();
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{message});
        EXPECT_EQ(test::readBytes(myBus("Supplier.dat")), before);
        // The box is emptied again so that the next case holds only its own bad text.
        box->setTextFromUser("");
    }
}
