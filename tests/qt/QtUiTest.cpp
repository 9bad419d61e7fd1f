// The Ui port on the desktop: windows that come and go with their forms, modal shows, the
// close box, the end of the program, and how messages and file filters map onto Qt.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt/FileFilter.h"
#include "qt/MessageBoxLayout.h"
#include "qt/QtUi.h"
#include "qt/TestFrm.h"

namespace kestrane::qt::test {
namespace {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;
using SB = QMessageBox::StandardButton;

TEST(QtUiTest, AModalShowReturnsWhenTheModelHidesTheForm) {
    QtUi ui;
    TestFrm frm(ui);
    frm.cmdOK.onClick = [&] { frm.hide(); };
    // The zero-delay timer fires only once the modal show below is running its loop, so the click
    // lands while show(Modal) is still blocked.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(ui.windowOf(frm), nullptr);
        EXPECT_TRUE(ui.windowOf(frm)->isVisible());
        QTest::mouseClick(ui.windowOf(frm)->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    // Returns because the click's handler hid the form; hiding ends the modal show but leaves the
    // form loaded and its window in place, hidden.
    frm.show(forms::ShowMode::Modal);
    EXPECT_TRUE(frm.loaded());
    ASSERT_NE(ui.windowOf(frm), nullptr);
    EXPECT_FALSE(ui.windowOf(frm)->isVisible());
}

TEST(QtUiTest, TheCloseBoxAsksTheFormAndKeepsTheWindowWhenRefused) {
    QtUi ui;
    TestFrm frm(ui);
    frm.show();
    QWidget* window = ui.windowOf(frm);
    frm.refuseToClose = true;
    // With refuseToClose set, Form_QueryUnload sets cancel, so the window stays visible and stays
    // the form's window.
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ui.windowOf(frm), window);

    frm.refuseToClose = false;
    frm.txtName.setText("changed");
    // Allowed this time, the close unloads the form and drops its window. The log holds one query
    // for each close, with the text change between them.
    window->close();
    EXPECT_FALSE(frm.loaded());
    EXPECT_EQ(ui.windowOf(frm), nullptr);
    EXPECT_EQ(frm.take(), (Lines{"Form_Load", "Form_QueryUnload 0", "txtName_Change", "Form_QueryUnload 0"}));

    // Loaded again, the form gets a new window that starts from the design values.
    frm.show();
    ASSERT_NE(ui.windowOf(frm), nullptr);
    // A window built again from the layout does not carry the text typed into the window before
    // it.
    EXPECT_NE(ui.windowOf(frm)->findChild<QLineEdit*>("txtName")->text(), "changed");
}

TEST(QtUiTest, TheCloseKeyDoesWhatTheCloseBoxDoes) {
    QtUi ui;
    TestFrm frm(ui);
    frm.show();
    QWidget* window = ui.windowOf(frm);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    frm.refuseToClose = true;
    // Sends the first key binding the platform gives for Close. The expected log matches the
    // close-box test, without the text change, so both paths ask the form with mode 0.
    QTest::keySequence(window, QKeySequence::keyBindings(QKeySequence::Close).value(0));
    EXPECT_TRUE(window->isVisible());
    frm.refuseToClose = false;
    QTest::keySequence(window, QKeySequence::keyBindings(QKeySequence::Close).value(0));
    EXPECT_FALSE(frm.loaded());
    EXPECT_EQ(frm.take(), (Lines{"Form_Load", "Form_QueryUnload 0", "Form_QueryUnload 0"}));
}

TEST(QtUiTest, AWindowClosedUnderAModalOneStaysUntilItsHandlersHaveReturned) {
    QtUi ui;
    TestFrm first(ui);
    TestFrm modal(ui);
    first.show();
    const QPointer<QWidget> firstWindow = ui.windowOf(first);
    modal.cmdOK.onClick = [&] {
        first.unload();
        // Flushing deferred deletions here must leave first's window alive, because first's cmdOK
        // handler is still on the stack beneath this modal show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(firstWindow.isNull());
        modal.hide();
    };
    first.cmdOK.onClick = [&] {
        modal.show(forms::ShowMode::Modal);
        first.log.push_back("back in cmdOK_Click");
    };
    // Queued before the click below, it fires inside the modal show that first's handler opens.
    QTimer::singleShot(0, [&] { QTest::mouseClick(ui.windowOf(modal)->findChild<QPushButton*>("cmdOK"), Qt::LeftButton); });
    QTest::mouseClick(firstWindow->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(first.log.back(), "back in cmdOK_Click");
    // The form has already lost its window, yet the QPointer stays non-null until the deferred
    // deletions are flushed on the next line.
    EXPECT_EQ(ui.windowOf(first), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstWindow.isNull());
}

TEST(QtUiTest, EndingTheProgramLeavesAModalShowAndShowsNothingMore) {
    QtUi ui;
    TestFrm frm(ui);
    TestFrm other(ui);
    // endProgram called from within a modal show makes that show return and unloads the form.
    // Later modal shows create no window, and run returns 0.
    frm.mnuFileExit.onClick = [&] { ui.endProgram(); };
    QTimer::singleShot(0, [&] { ui.windowOf(frm)->findChild<QAction*>("mnuFileExit")->trigger(); });
    frm.show(forms::ShowMode::Modal);
    EXPECT_TRUE(ui.ended());
    EXPECT_EQ(ui.windowOf(frm), nullptr);
    other.show(forms::ShowMode::Modal);
    EXPECT_EQ(ui.windowOf(other), nullptr);
    EXPECT_EQ(ui.run(), 0);
}

TEST(MessageBoxLayoutTest, ButtonsDefaultsAndEscapeFollowTheMessage) {
    struct Case {
        forms::Message message;
        std::vector<SB> buttons;
        SB defaultButton;
        SB escapeButton;
    };
    // Each message gives its text, buttons, icon and the position of its default button. For
    // example, "b" with OKCancel and default 2 picks Cancel. "g" with YesNo and default 3, beyond
    // the two buttons, falls back to Yes. YesNo and AbortRetryIgnore get no escape button.
    const Case cases[] = {
        {{"a", MsgButtons::OK}, {SB::Ok}, SB::Ok, SB::Ok},
        {{"b", MsgButtons::OKCancel, MsgIcon::None, 2}, {SB::Ok, SB::Cancel}, SB::Cancel, SB::Cancel},
        {{"c", MsgButtons::YesNo, MsgIcon::None, 2}, {SB::Yes, SB::No}, SB::No, SB::NoButton},
        {{"d", MsgButtons::YesNoCancel, MsgIcon::None, 3}, {SB::Yes, SB::No, SB::Cancel}, SB::Cancel, SB::Cancel},
        {{"e", MsgButtons::RetryCancel}, {SB::Retry, SB::Cancel}, SB::Retry, SB::Cancel},
        {{"f", MsgButtons::AbortRetryIgnore, MsgIcon::None, 3}, {SB::Abort, SB::Retry, SB::Ignore}, SB::Ignore, SB::NoButton},
        {{"g", MsgButtons::YesNo, MsgIcon::None, 3}, {SB::Yes, SB::No}, SB::Yes, SB::NoButton},
    };
    for (const Case& c : cases) {
        const MessageBoxLayout layout = messageBoxLayout(c.message);
        EXPECT_EQ(layout.buttons, c.buttons) << c.message.text;
        EXPECT_EQ(layout.defaultButton, c.defaultButton) << c.message.text;
        EXPECT_EQ(layout.escapeButton, c.escapeButton) << c.message.text;
    }
    // An empty title becomes "Kestrane", the text passes through unchanged with its angle brackets
    // and line break, and Exclamation maps to Warning.
    const MessageBoxLayout layout =
        messageBoxLayout({"Delete <this> property?\nSure?", MsgButtons::YesNo, MsgIcon::Exclamation, 1, ""});
    EXPECT_EQ(layout.title, "Kestrane");
    EXPECT_EQ(layout.text, "Delete <this> property?\nSure?");
    EXPECT_EQ(layout.icon, QMessageBox::Warning);
    EXPECT_EQ(messageBoxLayout({"x", MsgButtons::OK, MsgIcon::Critical, 1, "Backup"}).title, "Backup");
    // buttonOf and answerOf must undo each other for every answer listed.
    for (MsgAnswer a : {MsgAnswer::OK, MsgAnswer::Cancel, MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore,
                        MsgAnswer::Yes, MsgAnswer::No})
        EXPECT_EQ(answerOf(buttonOf(a)), a);
}

// Each description|patterns pair becomes one entry. A description that already holds its patterns
// in parentheses gets no second list, semicolons between patterns become spaces, and an empty
// filter stays empty.
TEST(FileFilterTest, PairsOfDescriptionAndPatternsBecomeQtEntries) {
    EXPECT_EQ(qtFileFilter("Text files (*.txt)|*.txt|All files|*.*"), "Text files (*.txt);;All files (*.*)");
    EXPECT_EQ(qtFileFilter("Pictures|*.bmp;*.jpg"), "Pictures (*.bmp *.jpg)");
    EXPECT_EQ(qtFileFilter(""), "");
}

}  // namespace
}  // namespace kestrane::qt::test
