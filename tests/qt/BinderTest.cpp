// The generic binder on a real window: the model's state reaches the widgets, and a person's
// actions on the widgets reach the model's handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "qt/QtUi.h"
#include "qt/TestFrm.h"
#include "support/TempFolder.h"

namespace kestrane::qt::test {
namespace {

// A click on a check box's or option's box, where Qt takes it.
void clickBox(QAbstractButton& button) {
    // QTest clicks at the widget's centre by default; six pixels in from the left, at half the
    // height, lands on the box itself whatever the text's length.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}

// ui is declared before frm because frm is built with a reference to ui, and members are built in
// the order they are declared.
class BinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        frm.show();
        window = qobject_cast<QMainWindow*>(ui.windowOf(frm));
        ASSERT_NE(window, nullptr);
        // take hands back the logged events and empties the log, so what showing the window raised
        // is thrown away and each test starts from an empty log.
        frm.take();
    }

    template <class W>
    W& widget(const char* name) {
        W* found = window->findChild<W*>(QString::fromLatin1(name));
        // A throw is used here because gtest's ASSERT macros can only be used in functions that
        // return void, and this one returns a reference.
        if (found == nullptr) throw std::runtime_error(std::string("no widget ") + name);
        return *found;
    }

    QtUi ui{ShortDateForm(DateOrder::DayMonthYear, '/')};
    TestFrm frm{ui};
    QMainWindow* window = nullptr;
};

TEST_F(BinderTest, ShowsTheModelAndKeepsTheLayoutWhereTheModelSaysNothing) {
    EXPECT_EQ(window->windowTitle(), "Test window");
    EXPECT_EQ(widget<QLabel>("lblTitle").text(), "Layout label");
    EXPECT_EQ(widget<QCheckBox>("chkActive").text(), "&Active");
    EXPECT_EQ(widget<QGroupBox>("fraKind").title(), "Kind");
    EXPECT_EQ(widget<QPushButton>("cmdOK").text(), "&OK");
    EXPECT_EQ(widget<QAction>("mnuFileOpen").text(), "&Open...");
    EXPECT_EQ(widget<QAction>("mnuFileExit").text(), "E&xit");
    EXPECT_EQ(widget<QTabWidget>("tabMain").tabText(1), "&Rental");
    EXPECT_EQ(widget<QComboBox>("cboKind").count(), 3);
    EXPECT_FALSE(widget<QComboBox>("cboKind").isEditable());
    EXPECT_TRUE(widget<QComboBox>("cboFree").isEditable());
    // The item text is padded with spaces into columns, which only line up because the list uses a
    // fixed-pitch font, checked next.
    EXPECT_EQ(widget<QListWidget>("lstItems").item(1)->text(), "Water      20.50");
    EXPECT_TRUE(QFontInfo(widget<QListWidget>("lstItems").font()).fixedPitch());

    // The ampersand and angle brackets must come through as typed; the label is expected to be
    // plain text, so they are shown literally and not read as markup.
    frm.lblTitle.setCaption("Smith & Jones <Pty>");
    frm.txtName.setText("Flat 1");
    // The model keeps lines split by "\r\n" and the widget by "\n"; this line and the typing test
    // check both directions.
    frm.txtNotes.setText("one\r\ntwo");
    frm.chkActive.setValue(forms::CheckBox::Grayed);
    frm.cboKind.setListIndex(2);
    frm.lstItems.setListIndex(1);
    frm.dtpFrom.setValue(Date{2010, 3, 1});
    frm.prgLoad.setValue(40);
    frm.tabMain.setSelectedIndex(1);
    frm.tabMain.setTabEnabled(0, false);
    frm.cmdCancel.setEnabled(false);
    frm.chkActive.setVisible(false);
    frm.txtName.setLocked(true);
    // The colour is given as one integer, which the widget is expected to show as red 0xC0, green
    // 0xFF and blue 0xFF.
    frm.txtName.setBackColor(0xC0FFFF);
    frm.mnuFileExit.setEnabled(false);
    frm.BtnBilling.setChecked(true);
    frm.mnuFile.setCaption("&Property");

    EXPECT_EQ(widget<QLabel>("lblTitle").text(), "Smith & Jones <Pty>");
    EXPECT_EQ(widget<QLabel>("lblTitle").textFormat(), Qt::PlainText);
    EXPECT_EQ(widget<QLineEdit>("txtName").text(), "Flat 1");
    EXPECT_EQ(widget<QPlainTextEdit>("txtNotes").toPlainText(), "one\ntwo");
    EXPECT_EQ(widget<QCheckBox>("chkActive").checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(widget<QComboBox>("cboKind").currentText(), "Shop");
    EXPECT_EQ(widget<QListWidget>("lstItems").currentRow(), 1);
    EXPECT_TRUE(widget<QListWidget>("lstItems").item(1)->isSelected());
    EXPECT_EQ(widget<QDateEdit>("dtpFrom").date(), QDate(2010, 3, 1));
    EXPECT_EQ(widget<QDateEdit>("dtpFrom").text(), "01/03/2010");
    EXPECT_EQ(widget<QProgressBar>("prgLoad").value(), 40);
    EXPECT_EQ(widget<QTabWidget>("tabMain").currentIndex(), 1);
    EXPECT_FALSE(widget<QTabWidget>("tabMain").isTabEnabled(0));
    EXPECT_FALSE(widget<QPushButton>("cmdCancel").isEnabled());
    EXPECT_FALSE(widget<QCheckBox>("chkActive").isVisible());
    EXPECT_TRUE(widget<QLineEdit>("txtName").isReadOnly());
    EXPECT_EQ(widget<QLineEdit>("txtName").palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_FALSE(widget<QAction>("mnuFileExit").isEnabled());
    EXPECT_TRUE(widget<QAction>("BtnBilling").isChecked());
    EXPECT_EQ(widget<QMenu>("mnuFile").title(), "&Property");

    // To look at the window: KESTRANE_GRAB=shot.png qt_tests --gtest_filter=*ShowsTheModel*
    if (const QString shot = qEnvironmentVariable("KESTRANE_GRAB"); !shot.isEmpty()) window->grab().save(shot);

    // What the model did raised only the model's own events, none twice through the widgets.
    EXPECT_EQ(frm.take(), (Lines{"lblTitle_Change", "txtName_Change", "txtNotes_Change", "chkActive_Click",
                                 "cboKind_Click", "lstItems_Click", "dtpFrom_Change", "tabMain_Click"}));
}

TEST_F(BinderTest, TypingRaisesChangeCutToMaxLength) {
    QLineEdit& txtName = widget<QLineEdit>("txtName");
    // txtName keeps at most five characters, so of the seven keys only "Flat " goes in; the sixth
    // and seventh are refused and raise nothing, which leaves five Change events.
    QTest::keyClicks(&txtName, "Flat 12");
    EXPECT_EQ(frm.txtName.text(), "Flat ");
    EXPECT_EQ(txtName.text(), "Flat ");
    EXPECT_EQ(frm.txtName.selStart(), 5);
    EXPECT_EQ(frm.take(), Lines(5, "txtName_Change"));

    frm.txtName.setLocked(true);
    // A locked box takes no edit: the text stays "Flat " and no Change event is logged.
    QTest::keyClick(&txtName, Qt::Key_Backspace);
    EXPECT_EQ(frm.txtName.text(), "Flat ");
    EXPECT_TRUE(frm.take().empty());

    QTest::keyClicks(&widget<QPlainTextEdit>("txtNotes"), "a");
    QTest::keyClick(&widget<QPlainTextEdit>("txtNotes"), Qt::Key_Return);
    QTest::keyClicks(&widget<QPlainTextEdit>("txtNotes"), "b");
    // The Return pressed in the notes box reaches the model as "\r\n".
    EXPECT_EQ(frm.txtNotes.text(), "a\r\nb");
}

TEST_F(BinderTest, KeyPressHandlersSwallowAndReplaceKeys) {
    QLineEdit& txtName = widget<QLineEdit>("txtName");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    frm.txtName.setFocus();
    // Key presses go to the focused widget, and it only gets the focus once its window is active,
    // hence the waits above.
    ASSERT_TRUE(txtName.hasFocus());
    // The handler gets the key by reference: setting it to 0 swallows it, and subtracting 32 turns
    // a lower-case ASCII letter into a capital, so "ab-c" becomes "ABC".
    frm.txtName.onKeyPress = [](int& key) {
        if (key == '-') key = 0;
        if (key >= 'a' && key <= 'z') key -= 32;
    };
    QTest::keyClicks(&txtName, "ab-c");
    EXPECT_EQ(frm.txtName.text(), "ABC");
    EXPECT_EQ(txtName.text(), "ABC");
}

TEST_F(BinderTest, ClicksAndChoicesReachTheHandlers) {
    QTest::mouseClick(&widget<QPushButton>("cmdOK"), Qt::LeftButton);
    clickBox(widget<QCheckBox>("chkActive"));
    EXPECT_EQ(frm.chkActive.value(), forms::CheckBox::Checked);
    widget<QAction>("mnuFileExit").trigger();
    widget<QAction>("BtnBilling").trigger();
    EXPECT_FALSE(widget<QAction>("BtnBilling").isChecked());  // only the model ticks an item
    EXPECT_EQ(frm.take(), (Lines{"cmdOK_Click", "chkActive_Click", "mnuFileExit_Click", "BtnBilling_Click"}));

    QComboBox& cboKind = widget<QComboBox>("cboKind");
    // Down moves the combo to index 0, whose text the model must report as "House".
    QTest::keyClick(&cboKind, Qt::Key_Down);
    EXPECT_EQ(frm.cboKind.listIndex(), 0);
    EXPECT_EQ(frm.cboKind.text(), "House");
    // The two keys give the two cboFree_Change events in the log below.
    QTest::keyClicks(widget<QComboBox>("cboFree").lineEdit(), "Hi");
    EXPECT_EQ(frm.cboFree.text(), "Hi");

    QListWidget& lstItems = widget<QListWidget>("lstItems");
    QTest::mouseClick(lstItems.viewport(), Qt::LeftButton, {}, lstItems.visualItemRect(lstItems.item(2)).center());
    EXPECT_EQ(frm.lstItems.listIndex(), 2);

    QTabBar* tabBar = widget<QTabWidget>("tabMain").tabBar();
    QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(1).center());
    EXPECT_EQ(frm.tabMain.selectedIndex(), 1);
    // previousIndex keeps the tab that was left, here tab 0.
    EXPECT_EQ(frm.tabMain.previousIndex(), 0);

    EXPECT_EQ(frm.take(), (Lines{"cboKind_Click", "cboFree_Change", "cboFree_Change", "lstItems_Click", "tabMain_Click"}));
}

// Typing into an editable combo that has items: each key lands where the caret is, and a
// typed text that names an item stays the person's text when the editing ends.
TEST_F(BinderTest, TypingInAnEditableComboKeepsTheCaretAndChoosesNoItem) {
    for (const char* item : {"SHOP3", "HOUSE2", "Bond"}) frm.cboFree.addItem(item);
    frm.cboFree.setListIndex(0);
    QLineEdit* edit = widget<QComboBox>("cboFree").lineEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "SHOP3");
    edit->selectAll();
    QTest::keyClicks(edit, "SHOP4");
    EXPECT_EQ(frm.cboFree.text(), "SHOP4");
    EXPECT_EQ(edit->text(), "SHOP4");
    // end(false) puts the caret at the end without selecting, so Backspace removes only the "4"
    // and "5" goes where it was.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(frm.cboFree.text(), "SHOP5");

    frm.cboFree.setListIndex(2);
    edit->selectAll();
    QTest::keyClicks(edit, "Refund bond overpayment");
    EXPECT_EQ(frm.cboFree.text(), "Refund bond overpayment");

    frm.take();
    edit->selectAll();
    QTest::keyClicks(edit, "HOUSE2");
    // The typed "HOUSE2" equals an item, yet Return must leave listIndex at -1 and raise no Click:
    // the text stays the person's own.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(frm.cboFree.text(), "HOUSE2");
    EXPECT_EQ(frm.cboFree.listIndex(), -1);
    const Lines log = frm.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "cboFree_Click"), 0);
    EXPECT_EQ(edit->text(), "HOUSE2");
}

// A message shown while a box loses the focus to a button does not swallow that button's
// click. The person lets go of the mouse while the message is up, as people do.
TEST_F(BinderTest, AMessageFromLosingTheFocusDoesNotSwallowTheClick) {
    QApplication::setActiveWindow(window);
    widget<QLineEdit>("txtName").setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(frm.activeControl(), &frm.txtName);
    QPushButton& ok = widget<QPushButton>("cmdOK");
    bool released = false;
    frm.txtName.onLostFocus = [&] {
        frm.log.push_back("txtName_LostFocus");
        // The zero-delay timer runs once events are processed again, which happens while the
        // message is up; it stands for the person letting go of the button and then closes the
        // message.
        QTimer::singleShot(0, [&] {
            // The message takes the focus, as on a desktop, and the button lets go of its press.
            if (QWidget* modal = QApplication::activeModalWidget()) QApplication::setActiveWindow(modal);
            QTest::mouseRelease(&ok, Qt::LeftButton);
            released = true;
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        ui.message(forms::Message{"Tenant is not yet recorded. Please do so now.  "});
    };
    QTest::mousePress(&ok, Qt::LeftButton);
    // If the timer did not release the button, it is released here so that the press still ends in
    // a click.
    if (!released) QTest::mouseRelease(&ok, Qt::LeftButton);
    // The LostFocus handler must run first, and the click on OK must still arrive after the
    // message.
    EXPECT_EQ(frm.take(), (Lines{"txtName_LostFocus", "cmdOK_Click"}));
}

// A box whose GotFocus selects its text keeps it selected after the click that focused it,
// so that typing replaces the number instead of going in front of it.
TEST_F(BinderTest, ASelectionMadeOnFocusOutlastsTheFocusingClick) {
    QApplication::setActiveWindow(window);
    frm.txtName.setText("0");
    widget<QPlainTextEdit>("txtNotes").setFocus(Qt::OtherFocusReason);
    frm.txtName.onGotFocus = [this] { frm.txtName.selectAll(); };
    QLineEdit& box = widget<QLineEdit>("txtName");
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(2, box.height() / 2));
    // The short wait lets the events queued by the click settle, so any later change to the
    // selection comes before the typing.
    QTest::qWait(20);
    // With "0" selected the keys replace it and the result is "55"; if the click had dropped the
    // selection, the text would get a 5 on one side or the other of the 0.
    QTest::keyClicks(&box, "55");
    EXPECT_EQ(frm.txtName.text(), "55");
}

TEST_F(BinderTest, OptionButtonsAreOneGroupByTheirContainer) {
    clickBox(widget<QRadioButton>("Option1_1"));
    clickBox(widget<QRadioButton>("Option1_2"));
    // Clicking a checked option again still raises its Click, which is why Option1_2_Click appears
    // twice.
    clickBox(widget<QRadioButton>("Option1_2"));
    EXPECT_FALSE(frm.Option1[1].value());
    EXPECT_TRUE(frm.Option1[2].value());
    EXPECT_FALSE(widget<QRadioButton>("Option1_1").isChecked());
    EXPECT_TRUE(widget<QRadioButton>("Option1_2").isChecked());
    EXPECT_EQ(frm.take(), (Lines{"Option1_1_Click", "Option1_2_Click", "Option1_2_Click"}));

    // A value set by the model also clears the other options of the same container.
    frm.Option1[0].setValue(true);
    EXPECT_TRUE(widget<QRadioButton>("Option1_0").isChecked());
    EXPECT_FALSE(widget<QRadioButton>("Option1_2").isChecked());
}

TEST_F(BinderTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
    QTest::keyClick(&widget<QLineEdit>("txtName"), Qt::Key_Return);
    QTest::keyClick(&widget<QLineEdit>("txtName"), Qt::Key_Escape);
    frm.cmdCancel.setEnabled(false);
    // With Cancel disabled, Escape presses nothing: the log has one cmdCancel_Click and the window
    // stays shown.
    QTest::keyClick(&widget<QLineEdit>("txtName"), Qt::Key_Escape);
    EXPECT_EQ(frm.take(), (Lines{"cmdOK_Click", "cmdCancel_Click"}));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(BinderTest, TimersPicturesAndRefusedActions) {
    auto* timer = window->findChild<QTimer*>("tmrTick");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    // Setting a nonzero interval starts the timer, which was stopped until now.
    frm.tmrTick.setInterval(10);
    EXPECT_TRUE(timer->isActive());
    // Up to two seconds are allowed for the first tick to reach the log.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frm.log.empty(); }, 2000));
    frm.tmrTick.setEnabled(false);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(frm.take().front(), "tmrTick_Timer");

    kestrane::test::TempFolder folder;
    QPixmap pixels(24, 16);
    pixels.fill(Qt::blue);
    ASSERT_TRUE(pixels.save(QString::fromStdString((folder / "logo.png").string())));
    frm.picLogo.setPicture((folder / "logo.png").string());
    EXPECT_EQ(widget<QLabel>("picLogo").pixmap().size(), QSize(24, 16));

    // A frame the model disabled leaves its options unreachable: a click changes nothing.
    frm.fraKind.setEnabled(false);
    QRadioButton& option = widget<QRadioButton>("Option1_0");
    // The widget is checked and clicked is emitted directly, going round the disabled frame; the
    // model must stay false and the widget is expected back unchecked.
    option.setChecked(true);
    emit option.clicked(true);
    EXPECT_FALSE(frm.Option1[0].value());
    EXPECT_FALSE(widget<QRadioButton>("Option1_0").isChecked());
}

}  // namespace
}  // namespace kestrane::qt::test
