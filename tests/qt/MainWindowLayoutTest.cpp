// The main window's layout with its real form model: a program folder after its first run,
// with three properties, a tenant and a due reminder, opened on the desktop front end. Every
// control of the model must find its widget. With KESTRANE_SHOTS naming a folder, the test
// also writes pictures of the window there (each tab, the sort frame, the picture chooser),
// to look at the layout.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartupWindows.h"
#include "billing/BillsPostfrm.h"
#include "app/Session.h"
#include "core/platform/Clock.h"
#include "core/platform/FileSystem.h"
#include "core/records/PropertyRecord.h"
#include "core/records/RecordCodec.h"
#include "core/records/ReminderRecord.h"
#include "core/records/TenantRecord.h"
#include "core/text/DateText.h"
#include "forms/ScriptedUi.h"
#include "property/PropertyEditFrm.h"
#include "property/TenantFrm.h"
#include "qt/Binder.h"
#include "qt/DesktopRun.h"
#include "qt/HelpWindow.h"
#include "qt/LayoutCheck.h"
#include "qt/QtUi.h"
#include "support/RecordingPrinters.h"
#include "support/TempFolder.h"

namespace kestrane::qt::test {
namespace {

using kestrane::test::writeBytes;

PropertyRecord property(const std::string& id, const std::string& name, const std::string& tenant) {
    PropertyRecord p;
    p.PropertyId = id;
    p.PropertyName = name;
    p.TenantCode = tenant;
    p.LateFeeApplies = "no";
    return p;
}

template <class R>
std::string encoded(const std::vector<R>& records) {
    std::string bytes;
    for (const R& r : records) bytes += encodeRecord(r);
    return bytes;
}

class MainWindowLayoutTest : public DesktopRun {
protected:
    void SetUp() override {
        firstRun();
        writeData();
        // A message box would wait for a person: it is closed and named as a failure, unless
        // the test answers them (No where there is one), and the printer dialog is cancelled.
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (!answering) {
                    unexpected_.push_back(box->text().toStdString());
                    box->reject();
                    return;
                }
                answered.push_back(box->text().toStdString());
                QAbstractButton* no = box->button(QMessageBox::No);
                if (no != nullptr) no->click();
                else box->accept();
            } else if (answering && modal != nullptr && modal->inherits("QPrintDialog")) {
                static_cast<QDialog*>(modal)->reject();
            }
        });
        watchdog_.start(50);
        app.start<PropertyEditFrm>();
        window = qobject_cast<QMainWindow*>(ui.windowOf(frm()));
        ASSERT_NE(window, nullptr);
        settle();
    }
    void TearDown() override {
        if (!app.ended()) app.end();
        watchdog_.stop();
        EXPECT_EQ(unexpected_, std::vector<std::string>{}) << "messages shown";
    }

    PropertyEditFrm& frm() { return app.window<PropertyEditFrm>(); }
    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    bool answering = false;
    std::vector<std::string> answered;
    QMainWindow* window = nullptr;

private:
    void writeData() {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor(0x8F, 0xB3, 0xD9));
        for (int y = 150; y < 240; ++y)
            for (int x = 0; x < 320; ++x) picture.setPixelColor(x, y, QColor(0x6A, 0x9A, 0x4C));
        for (int y = 90; y < 200; ++y)
            for (int x = 100; x < 230; ++x) picture.setPixelColor(x, y, QColor(0xC8, 0x6B, 0x4A));
        const std::filesystem::path picturePath = dir / "house.bmp";
        ASSERT_TRUE(picture.save(QString::fromStdString(picturePath.string()), "BMP"));

        PropertyRecord first = property("HAR12", "12 Harbour Street", "T1");
        first.Address1 = "12 Harbour Street";
        first.Address2 = "Lower Flat";
        first.Address3 = "Seaview 4321";
        first.PropertyDescription = "Two bedrooms, garage, small garden at the back.";
        first.LeaseStart = "01/02/2009";
        first.LeaseEnd = "31/01/2011";
        first.ReviewDate = "01/02/2010";
        first.PaymentDue = "Fortnightly";
        first.CommencingRent = "450";
        first.PicturePath = fsys::storedPath(picturePath);
        first.LateFeeEnabled = -1;
        first.LateFeeApplies = "yes";
        first.LateFeeAmount = "15";
        first.LateFeeEveryDays = "7";
        first.ChargeDesc[1] = "Rent";
        first.ChargeAmount[1] = 900;
        first.ChargeDesc[2] = "Water";
        first.ChargeAmount[2] = 42.5f;
        first.ChargeTaxPct[2] = 10;
        first.ChargeDesc[4] = "Carpet cleaning";
        first.ChargeAmount[4] = 120;
        first.ChargeTaxPct[4] = 10;
        PropertyRecord second = property("MIL3", "3 Mill Lane", "");
        second.Address1 = "3 Mill Lane";
        second.Address3 = "Riverton 4400";
        PropertyRecord third = property("STA40", "40 Station Road", "");
        third.Address1 = "40 Station Road";

        TenantRecord tenant;
        tenant.TenantCode = "T1";
        tenant.TenantName = "Jo Smith";

        ReminderRecord insurance;
        insurance.ReminderDate = oleDate(Date{2001, 3, 4});
        insurance.RepeatKind = ReminderRecord::EveryYear;
        insurance.DaysAhead = 5;
        insurance.ReminderText = "Renew the insurance policy.";
        insurance.ReminderProperty = "HAR12";
        ReminderRecord alarms = insurance;
        alarms.ReminderDate = oleDate(Date{2010, 3, 1});
        alarms.RepeatKind = ReminderRecord::RemoveWhenPast;
        alarms.DaysAhead = 0;
        alarms.ReminderText = "Check the smoke alarms.";
        alarms.ReminderProperty = "MIL3";

        const std::filesystem::path data = dir / "MyBus";
        writeBytes(data / "Property.dat", encoded<PropertyRecord>({first, second, third}));
        writeBytes(data / "Tenant.dat", encoded<TenantRecord>({tenant}));
        writeBytes(data / "reminder.dat", encoded<ReminderRecord>({insurance, alarms}));
    }

    QTimer watchdog_;
    std::vector<std::string> unexpected_;
};

// Writes the window as it is now to `name`.png in the folder KESTRANE_SHOTS names.
// Saves a picture of the window when KESTRANE_SHOTS names a folder.
void shoot(QWidget& window, const QString& folder, const char* name) {
    if (folder.isEmpty()) return;
    const QString file = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
}

TEST_F(MainWindowLayoutTest, EveryControlOfTheModelHasItsWidget) {
    EXPECT_EQ(unboundControls(frm(), *window), std::vector<std::string>{});
    EXPECT_NE(window->menuBar(), nullptr);
    EXPECT_NE(window->findChild<QToolBar*>(), nullptr);
    EXPECT_NE(window->centralWidget(), nullptr);
    const auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Property Details"));
    // The boxes are visited in the order a person fills them; "+" and "-" come after.
    std::vector<std::string> order;
    QWidget* at = window->findChild<QWidget*>(QStringLiteral("cboPropertyId"));
    ASSERT_NE(at, nullptr);
    for (int i = 0; i < 400 && order.size() < 13; ++i, at = at->nextInFocusChain())
        if (!at->objectName().isEmpty() && at->focusPolicy() & Qt::TabFocus &&
            (order.empty() || order.back() != at->objectName().toStdString()))
            order.push_back(at->objectName().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"cboPropertyId", "txtDESCRIPTION", "txtADDRESS1", "txtADDRESS2", "txtSUBURB",
                                               "txtTenCode_Tab1", "TxtPropDescription", "cmdSAVE1", "CmdCancel",
                                               "cmdPrevious", "cmdNext", "AddPropertyCmd", "DelPropertyCmd"}));
}

TEST_F(MainWindowLayoutTest, TheWindowKeepsASizeItsControlsFitIn) {
    window->resize(200, 150);
    settle();
    EXPECT_GE(window->width(), 640);
    EXPECT_GE(window->height(), 480);
    EXPECT_GE(window->width(), window->minimumSizeHint().width());
    EXPECT_GE(window->height(), window->minimumSizeHint().height());
    // A large tax total shows whole.
    frm().tabs.setSelectedIndex(PropertyEditFrm::TabCharges);
    frm().charges.taxTotal.setText("1234567.89");
    settle();
    auto* tax = window->findChild<QLineEdit*>(QStringLiteral("txtTAX_TOTAL"));
    ASSERT_NE(tax, nullptr);
    EXPECT_GE(tax->contentsRect().width(), tax->fontMetrics().horizontalAdvance(tax->text()) + 4);
    shoot(*window, qEnvironmentVariable("KESTRANE_SHOTS"), "small");
}

TEST_F(MainWindowLayoutTest, ShowsTheLoadedPropertyAndTheDueReminders) {
    EXPECT_EQ(frm().details.code.text(), "HAR12");
    EXPECT_EQ(frm().details.tenantName.caption(), "Jo Smith");
    EXPECT_TRUE(frm().details.picture.showsPicture());
    EXPECT_EQ(frm().reminders.list.listCount(), 2);
    const auto* reminders = window->findChild<QWidget*>(QStringLiteral("ReminderLst"));
    ASSERT_NE(reminders, nullptr);
    EXPECT_TRUE(reminders->isVisible());
    EXPECT_TRUE(QFontInfo(reminders->font()).fixedPitch());
}

// Walks the real window through its states; with KESTRANE_SHOTS set, a picture of each.
TEST_F(MainWindowLayoutTest, EveryStateOfTheWindowShows) {
    const QString folder = qEnvironmentVariable("KESTRANE_SHOTS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    PropertyEditFrm& w = frm();

    for (int tab = 0; tab < 4; ++tab) {
        w.tabs.setSelectedIndex(tab);
        settle();
        shoot(*window, folder, ("tab" + std::to_string(tab)).c_str());
    }

    w.tabs.setSelectedIndex(PropertyEditFrm::TabDetails);
    w.menus.sortItem.click();
    settle();
    shoot(*window, folder, "sort");
    w.sort.cancelButton.click();

    // The chooser opens for a property without a picture.
    w.nextButton.click();
    w.details.picture.insertButton.click();
    settle();
    shoot(*window, folder, "picture");
    w.details.picture.chooser.setVisible(false);

    // The everyday look: the getting-started panel put away (the sample company not wanted).
    answering = true;
    w.gettingStarted.okButton.click();
    answering = false;
    w.previousButton.click();
    settle();
    shoot(*window, folder, "tab0-plain");
}

// "Print ALL Bills" hides the version box while it prints and shows it again at the end: it
// comes back where it waited, behind the main window, never raised in front of it.
TEST_F(MainWindowLayoutTest, TheVersionBoxStaysBehindTheMainWindowAfterPrintingEveryBill) {
    QWidget* closing = ui.windowOf(app.window<ClosingMessagefrm>());
    ASSERT_NE(closing, nullptr);
    kestrane::test::RecordingPrinters printers;
    app.usePrinters(printers);
    LandlordRecord landlord = frm().readLandlord();
    landlord.HideLedgerNotice = -1;
    frm().writeLandlord(landlord);
    struct Stacking : QObject {
        std::vector<QEvent::Type> seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::ZOrderChange || e->type() == QEvent::Show || e->type() == QEvent::Hide)
                seen.push_back(e->type());
            return false;
        }
    } stacking;
    closing->installEventFilter(&stacking);

    answering = true;
    EXPECT_TRUE(app.window<BillsPostfrm>().run(BillingMode::PrintAll, "April  2010"));
    app.window<BillsPostfrm>().unload();
    settle();
    answering = false;
    closing->removeEventFilter(&stacking);

    ASSERT_FALSE(answered.empty());
    EXPECT_EQ(answered.back(), "Bills have been sent to Printer");
    EXPECT_EQ(printers.targets.size(), 1u);
    EXPECT_TRUE(closing->isVisible());
    EXPECT_EQ(stacking.seen, (std::vector<QEvent::Type>{QEvent::Hide, QEvent::Show}));  // never raised
    EXPECT_TRUE(closing->testAttribute(Qt::WA_ShowWithoutActivating));
}

// The setup wizard's hints in their frames: on the first tab, on the charges tab and in the
// tenant editor, each hint shown whole; with KESTRANE_SHOTS set, a picture of each.
TEST_F(MainWindowLayoutTest, TheWizardsHintsShowWholeInTheirFrames) {
    const QString folder = qEnvironmentVariable("KESTRANE_SHOTS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    PropertyEditFrm& w = frm();
    const auto showsWhole = [](QWidget& in, const char* frameName, const char* labelName, const std::string& hint) {
        auto* frame = in.findChild<QWidget*>(QString::fromLatin1(frameName));
        auto* label = in.findChild<QLabel*>(QString::fromLatin1(labelName));
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(frame->isVisible()) << frameName;
        EXPECT_EQ(label->text().toStdString(), hint);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << labelName;
    };
    w.menus.setupWizardItem.click();
    w.wizard.nextButton.click();
    settle();
    showsWhole(*window, "SWFrame", "Label7", w.wizard.hint.caption());
    shoot(*window, folder, "wizard-warning");

    w.wizard.nextButton.click();  // the company cleared: the window loads afresh
    settle();
    window = qobject_cast<QMainWindow*>(ui.windowOf(frm()));
    ASSERT_NE(window, nullptr);
    w.details.code.setTextFromUser("UNIT1");
    w.wizard.nextButton.click();
    w.details.propertyName.setTextFromUser("Unit 1");
    w.wizard.nextButton.click();
    settle();
    showsWhole(*window, "SWFrame", "Label7", w.wizard.hint.caption());
    shoot(*window, folder, "wizard-name");
    w.details.address1.setTextFromUser("1 Harbour Street");
    for (int step = 6; step <= 8; ++step) w.wizard.nextButton.click();
    w.tabs.setSelectedIndex(PropertyEditFrm::TabCharges);
    w.wizard.chargesNextButton.click();
    settle();
    showsWhole(*window, "SWFrameb", "Label7b", w.wizard.chargesHint.caption());
    shoot(*window, folder, "wizard-charges");

    session.wizard.tenantActive = true;
    auto& tenants = app.window<TenantFrm>();
    tenants.show();
    settle();
    QWidget* editor = ui.windowOf(tenants);
    ASSERT_NE(editor, nullptr);
    showsWhole(*editor, "SWFramec", "Label7c", tenants.wizard.hint.caption());
    shoot(*editor, folder, "wizard-tenant");
    tenants.unload();
}

TEST_F(MainWindowLayoutTest, FileExitEndsTheProgramThroughTheBackupQuestionInOneStep) {
    auto* exitAction = window->findChild<QAction*>(QStringLiteral("mnuExit"));
    ASSERT_NE(exitAction, nullptr);
    answering = true;
    exitAction->trigger();
    settle();
    answering = false;
    EXPECT_EQ(answered, std::vector<std::string>{"Do you wish to Backup before exiting?"});
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(ui.ended());
}

// Each job of the toolbar is an entry of the Jobs menu too, with a key of its own that its tool
// tip names; Exit has the platform's Quit key, and F1 still opens the help with a help item on F1.
TEST_F(MainWindowLayoutTest, TheJobsAreMenuEntriesWithKeysAndTheStandardKeysAct) {
    auto* jobs = window->findChild<QMenu*>(QStringLiteral("mnuJobs"));
    ASSERT_NE(jobs, nullptr);
    EXPECT_TRUE(window->menuBar()->actions().contains(jobs->menuAction()));
    const QList<QAction*> buttons = window->findChild<QToolBar*>()->actions();
    QList<QKeySequence> keys;
    for (QAction* button : buttons) {
        if (button->isSeparator()) continue;
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(jobs->actions().contains(button));
        EXPECT_FALSE(button->shortcut().isEmpty());
        EXPECT_FALSE(keys.contains(button->shortcut()));
        keys.push_back(button->shortcut());
        EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral(" (%1)").arg(button->shortcut().toString(QKeySequence::NativeText))))
            << button->toolTip().toStdString();
    }
    EXPECT_EQ(keys.size(), 8);
    // The Jobs menu and the buttons of the tool bar can all be reached from the keyboard.
    std::vector<std::string> jobProblems;
    for (const std::string& line : keyboardProblems(*window))
        if (line.find("Btn") != std::string::npos || line.find("mnuJobs") != std::string::npos) jobProblems.push_back(line);
    EXPECT_EQ(jobProblems, std::vector<std::string>{});
    EXPECT_EQ(widget<QAction>(*window, "mnuExit").shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
    settle();
    ASSERT_NE(ui.helpWindow(), nullptr);
    EXPECT_TRUE(ui.helpWindow()->isVisible());
}

}  // namespace
}  // namespace kestrane::qt::test
