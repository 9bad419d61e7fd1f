// Print Preview beside every print button and menu item: it draws exactly what the print beside
// it then prints, writes no file, asks for no printer and leaves the next print as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/WindowTypes.h"
#include "billing/BillsPostfrm.h"
#include "billing/ReceiptsFrm.h"
#include "core/records/HistoryRecord.h"
#include "core/records/TenantRecord.h"
#include "expenses/ExpensesFrm.h"
#include "ledger/PropertyHistoryFrm.h"
#include "support/ExpenseRecords.h"
#include "support/LedgerLines.h"
#include "support/SubsystemFixture.h"

using namespace kestrane;
namespace fs = std::filesystem;

namespace {

// The windows of billing, expenses and the ledger are registered. SetUp gives two properties with
// their tenants, three ledger lines and one expense, enough for every printout to draw something.
class PrintPreview : public test::SubsystemFixture {
protected:
    PrintPreview() : SubsystemFixture({addBillingWindows, addExpenseWindows, addLedgerWindows}) {}
    void SetUp() override {
        SubsystemFixture::SetUp();
        PropertyRecord a = property("A", "House A", "T1");
        a.ChargeDesc[1] = "Rent";
        a.ChargeAmount[1] = 400;
        writeRecords<PropertyRecord>("Property.dat", {a, property("B", "House B", "T2")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Jo Smith"), test::tenant("T2", "Sam Lee")});
        writeRecords<HistoryRecord>("History.dat", {test::ledgerLine("A", "T1", "01/02/2010", "Rent", 400, 40),
                                                    test::ledgerLine("B", "T2", "01/02/2010", "Rent", 600),
                                                    test::ledgerLine("A", "T1", "05/02/2010", "Receipt", 0, 0, 440, "CHQ1")});
        writeRecords<ExpenseRecord>("expenses.dat", {test::expense("A", "05/01/2010", "Plumbing", 120, "Joe Pipes")});
        // Eight default answers cover every printer dialog the printouts below can raise.
        // previewThenPrint counts the questions asked to show a preview raises none.
        ui.printers.answers.assign(8, forms::PrinterChoice{});  // a printer dialog for every print
    }

    // Every file of the program folder and its bytes; the event log aside.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        // The walk is recursive, so a file a preview wrote in a subfolder would also change the
        // snapshot.
        for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
            if (entry.is_regular_file() && entry.path().filename() != "KT.log")
                out[entry.path().lexically_relative(dir.path()).generic_string()] = test::readBytes(entry.path());
        return out;
    }

    // Previews, then prints: the preview draws what the print then prints, and changes nothing.
    void previewThenPrint(forms::Control& preview, forms::Control& print) {
        EXPECT_TRUE(preview.visible() && preview.enabled());
        const auto before = files();
        const std::size_t asked = ui.printers.asked.size();
        const std::size_t outputs = printers.documents.size();
        preview.click();
        // Exactly one preview is expected, which is why each caller clears the previews before
        // running a printout.
        ASSERT_EQ(printers.previews.size(), 1u);
        EXPECT_FALSE(printers.previews.back().drawn.empty());
        EXPECT_EQ(files(), before);
        EXPECT_EQ(ui.printers.asked.size(), asked);
        EXPECT_EQ(printers.documents.size(), outputs);
        print.click();
        ASSERT_EQ(printers.documents.size(), outputs + 1);
        // The preview's drawing must equal the document the following print produced, not just any
        // earlier one.
        EXPECT_EQ(printers.previews.back().drawn, printers.documents.back());
    }
};

// Checks a preview control against the print control beside it.
using Check = std::function<void(forms::Control& preview, forms::Control& print)>;

struct Printout {
    const char* name;
    // Opens the window as a person would and checks its preview against its print.
    std::function<void(App&, forms::ScriptedUi&, const Check&)> run;
};

// Each entry reaches its preview and print controls the way a person would. The check runs while
// those controls are live.
const Printout printouts[] = {
    {"the bill on the billing screen",
     [](App& app, [[maybe_unused]] forms::ScriptedUi& ui, const Check& check) {
         // The billing window runs modally. Its handler runs the check inside it and then clicks
         // exit, so run() can return.
         ui.onModal<BillsPostfrm>("BillsPostfrm", [&](BillsPostfrm& w) {
             check(w.previewButton, w.printButton);
             w.exitButton.click();
         });
         app.window<BillsPostfrm>().run(BillingMode::ViewEach, "April  2010");
     }},
    {"a receipt as it is entered",
     [](App& app, [[maybe_unused]] forms::ScriptedUi& ui, const Check& check) {
         auto& w = app.window<ReceiptsFrm>();
         w.show();
         // With receipt printing ticked, entering the receipt is the print that the preview is
         // compared against.
         w.printReceipts.setValue(forms::CheckBox::Checked);
         w.property.userSelect(w.property.findItem("B"));  // owes 600, proposed as the amount
         check(w.previewButton, w.enterButton);
     }},
    {"the ledger report",
     [](App& app, [[maybe_unused]] forms::ScriptedUi& ui, const Check& check) {
         auto& w = app.window<PropertyHistoryFrm>();
         w.show();
         // The Yes is queued before the check so the report button's confirmation finds its
         // answer.
         ui.answer({forms::MsgAnswer::Yes});  // "About to Print Report ..."
         check(w.reportPreviewButton, w.reportButton);
     }},
    {"a copy receipt of a ledger line",
     [](App& app, [[maybe_unused]] forms::ScriptedUi& ui, const Check& check) {
         auto& w = app.window<PropertyHistoryFrm>();
         w.show();
         w.copyReceiptButton.click();
         w.list.userSelect(2);
         // The copy-receipt preview and print act on the line selected in the list.
         check(w.previewButton, w.printButton);
     }},
    {"the expense list from its button",
     [](App& app, [[maybe_unused]] forms::ScriptedUi& ui, const Check& check) {
         auto& w = app.window<ExpensesFrm>();
         w.show();
         check(w.previewButton, w.printButton);
     }},
    {"the expense list from the File menu",
     [](App& app, [[maybe_unused]] forms::ScriptedUi& ui, const Check& check) {
         auto& w = app.window<ExpensesFrm>();
         w.show();
         check(w.previewItem, w.printItem);
     }},
};

}  // namespace

TEST_F(PrintPreview, EveryPrintoutPreviewsAsItPrintsAndThePreviewWritesNothing) {
    for (const Printout& printout : printouts) {
        SCOPED_TRACE(printout.name);
        printers.previews.clear();
        // All printouts share one fixture and its files, so each one runs against what the earlier
        // ones left behind.
        printout.run(app, ui, [this](forms::Control& preview, forms::Control& print) { previewThenPrint(preview, print); });
    }
}

TEST_F(PrintPreview, ACopyReceiptPreviewWithNoLineChosenSaysSoAndShowsNothing) {
    auto& w = app.window<PropertyHistoryFrm>();
    w.show();
    w.copyReceiptButton.click();
    // Choosing the last item, the totals line, counts as having no line chosen. The preview must
    // show a message and draw nothing.
    w.list.userSelect(w.list.listCount() - 1);  // the totals line is no choice
    EXPECT_TRUE(w.previewButton.visible());
    w.previewButton.click();
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Select the line to print first."});
    EXPECT_TRUE(printers.previews.empty());
}

TEST_F(PrintPreview, ThePaperChosenInThePrinterDialogIsPrintedOnAndPreviewed) {
    // Only one printer answer is given, so only the one print asks for a printer and chooses
    // Letter.
    ui.printers.answers = {forms::PrinterChoice{"", 1, "", Paper::Letter}};
    auto& w = app.window<ExpensesFrm>();
    w.show();
    w.previewButton.click();
    w.printButton.click();
    w.previewButton.click();
    ASSERT_EQ(printers.targets.size(), 1u);
    EXPECT_EQ(printers.targets[0].paper, Paper::Letter);
    ASSERT_EQ(printers.previews.size(), 2u);
    // A preview before any print uses Paper::Local. The preview after the print follows the Letter
    // paper the dialog chose.
    EXPECT_EQ(printers.previews[0].paper, Paper::Local);
    EXPECT_EQ(printers.previews[1].paper, Paper::Letter);
}
