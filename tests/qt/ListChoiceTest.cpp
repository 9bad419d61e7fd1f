// A list's chosen line is what the person chose: a click or a key, never the line Qt marks when
// the list takes the focus; and a sort keeps the chosen record chosen where it went. Each window
// that deletes or edits from a list is tried on the desktop front end with real focus, key and
// mouse events: Tab into the list and press Delete, then choose, sort and delete.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/App.h"
#include "core/records/RecordCodec.h"
#include "core/text/Utf8.h"
#include "expenses/ExpensesFrm.h"
#include "expenses/VendorList.h"
#include "forms/ScriptedUi.h"
#include "ledger/PropertyHistoryFrm.h"
#include "property/PropertyEditFrm.h"
#include "property/TenantFrm.h"
#include "qt/DesktopRun.h"
#include "qt/ProgramWindows.h"
#include "qt/QtUi.h"
#include "reminders/ReminderViewFrm.h"
#include "support/ExpenseRecords.h"
#include "support/LedgerLines.h"
#include "support/Records.h"
#include "support/TempFolder.h"

namespace kestrane::qt::test {
namespace {

using kestrane::test::readBytes;
using kestrane::test::writeBytes;

template <class R>
std::string encoded(const std::vector<R>& records) {
    std::string bytes;
    for (const R& r : records) bytes += encodeRecord(r);
    return bytes;
}

// The trimmed text field `field` of every record of a data file.
template <class R>
std::vector<std::string> column(const std::string& bytes, std::string R::*field) {
    std::vector<std::string> out;
    const std::size_t size = encodeRecord(R{}).size();
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) out.push_back(trimmed(decodeRecord<R>(bytes.substr(at, size)).*field));
    return out;
}

class ListChoice : public DesktopRun {
protected:
    void SetUp() override {
        firstRun();
        write("Property.dat", encoded<PropertyRecord>({kestrane::test::property("MIL3", "3 Mill Lane"),
                                                      kestrane::test::property("FLAT12", "Flat 12", "T2"),
                                                      kestrane::test::property("HAR12", "12 Harbour Street", "T1")}));
        write("Tenant.dat", encoded<TenantRecord>({kestrane::test::tenant("T2", "Sam Lee"), kestrane::test::tenant("T1", "Jo Smith"),
                                                    kestrane::test::tenant("T3", "Al Brown")}));
        write("History.dat", encoded<HistoryRecord>({
                                 kestrane::test::ledgerLine("HAR12", "T1", "01/02/2010", "Rent", 400),
                                 kestrane::test::ledgerLine("MIL3", "", "01/02/2010", "Rent", 300),
                                 kestrane::test::ledgerLine("HAR12", "T1", "05/02/2010", "Receipt", 0, 0, 400, "CHQ1"),
                                 kestrane::test::ledgerLine("FLAT-0012A", "T2", "01/03/2010", "Rent", 1000000),
                             }));
        write("expenses.dat", encoded<ExpenseRecord>({kestrane::test::expense("HAR12", "01/01/2010", "Plumbing", 80, "Pipes Ltd"),
                                                      kestrane::test::expense("MIL3", "02/01/2010", "Painting", 120, "Brush Co"),
                                                      kestrane::test::expense("HAR12", "03/01/2010", "Locks", 45, "Keys R Us"),
                                                      kestrane::test::expense("FLAT-0012A", "04/01/2010", "Boiler", 1000000, "Heat Co")}));
        write("Supplier.dat", encoded<SupplierRecord>({kestrane::test::supplier("Brush Co"), kestrane::test::supplier("Keys R Us"),
                                                       kestrane::test::supplier("Pipes Ltd")}));
        write("reminder.dat", encoded<ReminderRecord>({kestrane::test::reminder(Date{2001, 3, 5}, 0, 3, "March"),
                                                       kestrane::test::reminder(Date{2010, 1, 2}, 0, 3, "January"),
                                                       kestrane::test::reminder(Date{2005, 1, 2}, 0, 3, "Also January")}));
        session.store.setDataFolder("MyBus\\");
        app.useWindowTypes(programWindows());
        // In place of the person: a message box is answered Yes (or its default) and named; a
        // modal window is handled by the test's handler for it.
        QObject::connect(&person_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages.push_back(box->text().toStdString());
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->done(QMessageBox::Ok);
            } else if (modal != nullptr) {
                const auto handler = modalHandlers.find(modal->objectName().toStdString());
                if (handler != modalHandlers.end()) handler->second(*modal);
            }
        });
        person_.start(20);
    }
    void TearDown() override {
        person_.stop();
        if (!app.ended()) app.end();
    }

    void write(const std::string& name, const std::string& bytes) { writeBytes(dir / "MyBus" / name, bytes); }
    std::string read(const std::string& name) { return readBytes(dir / "MyBus" / name); }

    // Shows the form and gives its window the focus, as a person's desktop does.
    QWidget& shown(forms::Form& form) {
        form.show();
        QWidget* window = ui.windowOf(form);
        if (window == nullptr) throw std::runtime_error(form.name() + " has no window");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        return *window;
    }
    // Presses Tab until `target` has the focus.
    static void tabInto(QWidget& window, QWidget& target) {
        for (int i = 0; i < 60 && !target.hasFocus(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_Tab);
        }
        ASSERT_TRUE(target.hasFocus()) << target.objectName().toStdString();
    }
    static void clickRow(QListWidget& list, int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }
    static void press(QWidget& window, const char* button) { QTest::mouseClick(&widget<QAbstractButton>(window, button), Qt::LeftButton); }
    // With KESTRANE_SHOTS naming a folder, the window as it stands, to look at.
    static void shot(QWidget& window, const char* name) {
        const QString shots = qEnvironmentVariable("KESTRANE_SHOTS");
        if (shots.isEmpty()) return;
        QDir().mkpath(shots);
        EXPECT_TRUE(window.grab().save(QDir(shots).filePath(QString::fromLatin1(name) + ".png")));
    }
    std::string lastMessage() const { return messages.empty() ? "" : messages.back(); }

    std::vector<std::string> messages;
    std::map<std::string, std::function<void(QWidget&)>> modalHandlers;

private:
    QTimer person_;
};

TEST_F(ListChoice, RemindersDeleteOnlyTheChosenReminderAlsoAfterASort) {
    QWidget& window = shown(app.window<ReminderViewFrm>());
    auto& list = widget<QListWidget>(window, "List1");
    const std::string before = read("reminder.dat");
    tabInto(window, list);
    press(window, "cmdDelete");
    settle();
    EXPECT_EQ(read("reminder.dat"), before);
    EXPECT_EQ(lastMessage(), "Select the line to delete first.");
    press(window, "CmdEdit");
    settle();
    EXPECT_EQ(lastMessage(), "Select the line to edit first.");

    clickRow(list, 1);  // "January", first by month and day
    press(window, "cmdSort");
    press(window, "CmdOk");
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_TRUE(list.item(0)->isSelected());
    shot(window, "ReminderViewFrm-sorted");
    press(window, "cmdDelete");
    EXPECT_EQ(column(read("reminder.dat"), &ReminderRecord::ReminderText), (std::vector<std::string>{"Also January", "March"}));
}

TEST_F(ListChoice, TheLedgerActsOnlyOnTheLineChosen) {
    QWidget& window = shown(app.window<PropertyHistoryFrm>());
    auto& list = widget<QListWidget>(window, "lstHistory");
    const std::string before = read("History.dat");
    // In the archive selection nothing is chosen until the person picks the last line.
    widget<QAction>(window, "mnuSendToArchive").trigger();
    tabInto(window, list);
    press(window, "Command1");
    settle();
    EXPECT_EQ(read("History.dat"), before);
    EXPECT_EQ(lastMessage(), "Select the last line of the group to be archived, then hit Ok.");
    press(window, "cmdCancel2");

    // A line chosen and then the totals line: nothing is chosen.
    clickRow(list, 1);
    clickRow(list, list.count() - 1);
    widget<QAction>(window, "mnuDelete").trigger();
    settle();
    EXPECT_EQ(read("History.dat"), before);
    EXPECT_EQ(lastMessage(), "Select the line to delete first.");

    // A key move chooses: Up from the totals line to the last ledger line.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(app.window<PropertyHistoryFrm>().currentLine(), 4);
    shot(window, "PropertyHistoryFrm-lines");
    QTest::keyClick(&list, Qt::Key_Up);
    widget<QAction>(window, "mnuDelete").trigger();
    settle();
    EXPECT_EQ(lastMessage(), "Delete the Highlighted line ?.");
    EXPECT_EQ(column(read("History.dat"), &HistoryRecord::Description), (std::vector<std::string>{"Rent", "Rent", "Rent"}));
}

TEST_F(ListChoice, ExpensesDeleteOnlyTheChosenExpenseAlsoAfterTheSaveSorts) {
    QWidget& window = shown(app.window<ExpensesFrm>());
    auto& list = widget<QListWidget>(window, "lstExpenses");
    const std::string before = read("expenses.dat");
    tabInto(window, list);
    press(window, "cmdDelete");
    settle();
    EXPECT_EQ(read("expenses.dat"), before);
    EXPECT_EQ(lastMessage(), "Select the line to delete first.");

    // The first expense moved to the end of the year: the save sorts it last, still chosen.
    clickRow(list, 0);
    app.window<ExpensesFrm>().date.setValue(Date{2010, 2, 1});
    press(window, "cmdSave");
    EXPECT_EQ(list.currentRow(), 3);
    shot(window, "ExpensesFrm-saved");
    press(window, "cmdDelete");
    EXPECT_EQ(column(read("expenses.dat"), &ExpenseRecord::ExpenseText), (std::vector<std::string>{"Painting", "Locks", "Boiler"}));
}

TEST_F(ListChoice, SuppliersDeleteTheSupplierShownAlsoAfterTheSaveSorts) {
    QWidget& window = shown(app.window<VendorList>());
    auto& vendor = widget<QComboBox>(window, "cboVendor");
    tabInto(window, vendor);
    EXPECT_EQ(vendor.currentText(), "Brush Co");  // shown on opening, not moved by the focus
    QTest::keyClick(&vendor, Qt::Key_Down);
    EXPECT_EQ(app.window<VendorList>().vendor.text(), "Keys R Us");
    // Renamed so that it sorts first: it stays the supplier shown.
    press(window, "EditCmd");
    vendor.lineEdit()->selectAll();
    QTest::keyClicks(vendor.lineEdit(), "Allkeys");
    press(window, "SaveCmd");
    EXPECT_EQ(vendor.currentText(), "Allkeys");
    EXPECT_EQ(vendor.currentIndex(), 0);
    vendor.setFocus(Qt::TabFocusReason);
    press(window, "DeleteCmd");
    settle();
    EXPECT_EQ(lastMessage(), "Are you sure?");
    EXPECT_EQ(column(read("Supplier.dat"), &SupplierRecord::SupplierName), (std::vector<std::string>{"Brush Co", "Pipes Ltd"}));
}

TEST_F(ListChoice, TenantsDeleteTheTenantShownAlsoAfterASort) {
    session.tenants.current = 1;
    QWidget& window = shown(app.window<TenantFrm>());
    auto& code = widget<QComboBox>(window, "cboTenantCode");
    tabInto(window, code);
    EXPECT_EQ(app.window<TenantFrm>().name.text(), "Sam Lee");
    QTest::keyClick(&code, Qt::Key_Down);  // T1, Jo Smith
    EXPECT_EQ(app.window<TenantFrm>().name.text(), "Jo Smith");
    modalHandlers["TenantSortOptions"] = [](QWidget& options) {
        QTest::mouseClick(&widget<QRadioButton>(options, "Option1_0"), Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(&widget<QPushButton>(options, "Command1"), Qt::LeftButton);
    };
    widget<QAction>(window, "mnuSort").trigger();  // by code: T1 comes first
    EXPECT_EQ(column(read("Tenant.dat"), &TenantRecord::TenantCode), (std::vector<std::string>{"T1", "T2", "T3"}));
    EXPECT_EQ(code.currentText(), "T1");
    press(window, "Command3");
    settle();
    EXPECT_EQ(lastMessage(), "Delete this Tenant?");
    EXPECT_EQ(column(read("Tenant.dat"), &TenantRecord::TenantCode), (std::vector<std::string>{"T2", "T3"}));
}

TEST_F(ListChoice, PropertiesDeleteThePropertyShownAfterTheFocusAndASort) {
    app.start<PropertyEditFrm>();
    settle();
    auto& frm = app.window<PropertyEditFrm>();
    QWidget& window = *ui.windowOf(frm);
    QApplication::setActiveWindow(&window);
    auto& code = widget<QComboBox>(window, "cboPropertyId");
    tabInto(window, code);
    EXPECT_EQ(code.currentText(), "MIL3");
    // Sorted by code: the window shows the first property of the new order.
    widget<QAction>(window, "mnuSort").trigger();
    QTest::mouseClick(&widget<QPushButton>(window, "cmdSortOK"), Qt::LeftButton);
    EXPECT_EQ(column(read("Property.dat"), &PropertyRecord::PropertyId), (std::vector<std::string>{"FLAT12", "HAR12", "MIL3"}));
    EXPECT_EQ(code.currentText(), "FLAT12");
    press(window, "DelPropertyCmd");
    settle();
    EXPECT_EQ(column(read("Property.dat"), &PropertyRecord::PropertyId), (std::vector<std::string>{"HAR12", "MIL3"}));
}

}  // namespace
}  // namespace kestrane::qt::test
