// Every failure point of the expenses' rewrites (an expense saved with its description and
// supplier lists sorted, an expense deleted, a supplier saved or deleted), tried one by one on a
// program folder: each file is left as it was, and the person told, or as the operation leaves it.
#include <gtest/gtest.h>

#include "core/files/TextFile.h"
#include "expenses/ExpensesFrm.h"
#include "expenses/VendorList.h"
#include "support/ExpenseRecords.h"
#include "support/MainWindowFixture.h"
#include "support/WindowFailurePoints.h"

using namespace kestrane;
using forms::MsgAnswer;
using test::ProgramRun;

namespace {

// One failure-point scenario. It holds the test name, the data files the operation rewrites,
// whether it runs in the supplier list instead of the expenses window, and the user steps that
// carry it out.
struct ExpenseRewrite {
    const char* name;
    std::vector<std::string> files;
    bool supplierList;
    std::function<void(ProgramRun&)> act;
};

// The first scenario lists three files because "Locks, keys" is not in expcodes.dat and "Able
// Locksmiths" is not in Supplier.dat after SetUp, so saving the expense also inserts both, sorted.
const ExpenseRewrite rewrites[] = {
    {"expense saved", {"expenses.dat", "Supplier.dat", "expcodes.dat"}, false,
     [](ProgramRun& run) {
         auto& w = run.app.window<ExpensesFrm>();
         w.addButton.click();
         w.propertyId.setText("A1");
         w.date.userSetValue(Date{2010, 1, 20});
         w.expense.setText("Locks, keys");
         w.payTo.setText("Able Locksmiths");
         w.cost.setText("12.345");
         w.saveButton.click();
     }},
    {"expense deleted", {"expenses.dat"}, false,
     [](ProgramRun& run) {
         auto& w = run.app.window<ExpensesFrm>();
         // Row 1 is the second line of the list that SetUp's two expenses fill.
         w.list.userSelect(1);
         w.deleteButton.click();
     }},
    {"supplier renamed", {"Supplier.dat"}, true,
     [](ProgramRun& run) {
         auto& v = run.app.window<VendorList>();
         v.editButton.click();
         v.vendor.setTextFromUser("Zed Council");
         v.saveButton.click();
     }},
    {"supplier deleted", {"Supplier.dat"}, true,
     [](ProgramRun& run) {
         // The Yes is queued before the click, so the delete confirmation finds its answer
         // waiting.
         run.ui.answer({MsgAnswer::Yes});
         run.app.window<VendorList>().deleteButton.click();
     }},
};

class ExpenseFailurePoints : public test::MainWindowFixture, public ::testing::WithParamInterface<ExpenseRewrite> {
protected:
    // Each scenario starts from the same files: one property, two expenses, the suppliers Council
    // and Joe Pipes, and the codes Plumbing and Rates.
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeRecords<PropertyRecord>("Property.dat", {property("A1", "Alder Court")});
        writeRecords<ExpenseRecord>("expenses.dat", {test::expense("A1", "05/01/2010", "Plumbing", 120, "Joe Pipes"),
                                                     test::expense("A1", "20/02/2010", "Rates", 300, "Council")});
        writeRecords<SupplierRecord>("Supplier.dat", {test::supplier("Council"), test::supplier("Joe Pipes")});
        textfile::writeLines(myBus("expcodes.dat"), {"Plumbing", "Rates"});
    }
};

TEST_P(ExpenseFailurePoints, LeaveEachFileAsItWasSaidOrAsTheOperationLeavesIt) {
    const ExpenseRewrite c = GetParam();
    // Only the flag is captured. It chooses the window the act expects to find open.
    const auto open = [supplierList = c.supplierList](ProgramRun& run) {
        if (supplierList) run.app.window<VendorList>().show();
        else run.app.window<ExpensesFrm>().show();
    };
    test::tryAtEveryFailurePoint(dir.path(), {c.name, open, c.act, c.files, "MyBus", true, true});
}

// Scenario names contain spaces, which googletest does not allow in parameter names, so each name
// goes through test::testName.
INSTANTIATE_TEST_SUITE_P(ExpensesAndSuppliers, ExpenseFailurePoints, ::testing::ValuesIn(rewrites),
                         [](const auto& c) { return test::testName(c.param.name); });

}  // namespace
