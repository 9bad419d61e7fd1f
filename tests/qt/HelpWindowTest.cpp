// The help window on the desktop: F1 in a window opens the page of that window, the menus' pages
// and index open where asked, and the contents, the index and the search lead to their pages.
// When KESTRANE_SHOTS names a folder, the help window is grabbed to help-<what>.png there.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <filesystem>

#include "app/App.h"
#include "core/files/PropertyFile.h"
#include "qt/HelpWindow.h"
#include "qt/ProgramWindows.h"
#include "qt/QtUi.h"
#include "support/Records.h"
#include "support/TempFolder.h"

namespace kestrane::qt::test {
namespace {

// Each test gets a MyBus data folder with one property, chosen as the current one, and the
// program's window types, which app.windowNamed uses to build a window from its name.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "MyBus");
        session.store.setDataFolder("MyBus\\");
        PropertyFile properties(session.store);
        properties.open();
        properties.append(kestrane::test::property("UNIT1", "Unit 1, 14 Harbour Street"));
        properties.close();
        session.properties.current = 1;
        app.useWindowTypes(programWindows());
    }

    // The help window is fetched from the Ui each time; a null is turned into an exception, so the
    // test is not left with a null to dereference.
    HelpWindow& help() {
        HelpWindow* window = ui.helpWindow();
        if (window == nullptr) throw std::runtime_error("no help window");
        return *window;
    }
    template <class W>
    W& part(const char* name) {
        W* found = help().findChild<W*>(name);
        if (found == nullptr) throw std::runtime_error(std::string("the help window has no ") + name);
        return *found;
    }

    void shoot(const char* what) {
        // Pictures are taken only when KESTRANE_SHOTS is set; the folder is made first, so a path
        // that does not exist yet still works.
        const QString shots = qEnvironmentVariable("KESTRANE_SHOTS");
        if (shots.isEmpty()) return;
        QDir().mkpath(shots);
        EXPECT_TRUE(help().grab().save(QDir(shots).filePath(QStringLiteral("help-%1.png").arg(what))));
    }

    kestrane::test::TempFolder dir;
    FixedClock clock{DateTime{Date{2010, 3, 1}, 9, 0, 0}};
    Session session{dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/')};
    QtUi ui{ShortDateForm(DateOrder::DayMonthYear, '/')};
    App app{session, ui};
};

TEST_F(HelpWindowTest, F1InAWindowOpensThePageOfThatWindow) {
    const std::pair<const char*, const char*> cases[] = {
        {"TenantFrm", "tenants.html"},
        {"ReceiptsFrm", "receipts.html"},
        {"PropertyHistoryFrm", "ledger.html"},
        {"BillsSelectHowToFrm", "billing.html"},
    };
    for (const auto& [name, page] : cases) {
        SCOPED_TRACE(name);
        forms::Form* form = app.windowNamed(name);
        ASSERT_NE(form, nullptr);
        form->show();
        QWidget* window = ui.windowOf(*form);
        ASSERT_NE(window, nullptr);
        // The window is made active before F1 is pressed, so the key press reaches that window
        // rather than another one.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // When nothing in the window has focus, the key goes to the window itself.
        QWidget* focused = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(focused, Qt::Key_F1);
        EXPECT_TRUE(help().isVisible());
        EXPECT_EQ(help().page().toStdString(), page);
        // Each form is unloaded before the next case shows its own window; the help window stays
        // open and is checked again after the loop.
        form->unload();
    }
    // The page of the selection window starts at its place on the billing page.
    EXPECT_EQ(help().browser().source().fragment().toStdString(), "choose");
}

TEST_F(HelpWindowTest, TheIndexFindsAWordAsItIsTyped) {
    // Asking for HelpIndex opens index.html with the index word box showing.
    ui.showHelp(forms::HelpIndex);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help()));
    EXPECT_EQ(help().page().toStdString(), "index.html");
    auto& word = part<QLineEdit>("helpIndexWord");
    EXPECT_TRUE(word.isVisible());
    // Typing "remit" moves the list to the first entry that matches, "Remittance advice"; Return
    // then opens that entry's page at its place, billing.html#bill.
    QTest::keyClicks(&word, "remit");
    EXPECT_EQ(part<QListWidget>("helpIndexList").currentItem()->text().toStdString(), "Remittance advice");
    QTest::keyClick(&word, Qt::Key_Return);
    EXPECT_EQ(help().page().toStdString(), "billing.html");
    EXPECT_EQ(help().browser().source().fragment().toStdString(), "bill");
    shoot("index");
}

TEST_F(HelpWindowTest, TheSearchListsThePagesAndOpensTheOneChosen) {
    ui.showHelp("index.html");
    auto& words = part<QLineEdit>("helpSearchWords");
    QTest::keyClicks(&words, "archive balance");
    QTest::keyClick(&words, Qt::Key_Return);
    auto& results = part<QListWidget>("helpSearchResults");
    ASSERT_GE(results.count(), 1);
    QListWidgetItem* archive = nullptr;
    for (int i = 0; i < results.count(); ++i)
        if (results.item(i)->text() == QStringLiteral("The ledger archive")) archive = results.item(i);
    ASSERT_NE(archive, nullptr);
    // The signal is emitted directly rather than by a click, so the test does not depend on where
    // the item is drawn.
    emit results.itemActivated(archive);
    EXPECT_EQ(help().page().toStdString(), "archive.html");
    // The chosen page opens with a selection in the browser, which is how the search shows what it
    // found.
    EXPECT_TRUE(help().browser().textCursor().hasSelection());
    shoot("search");
}

TEST_F(HelpWindowTest, TheContentsFollowTheIndexPageAndGoBackAndForward) {
    ui.showHelp("getting-started.html");
    shoot("contents");
    auto& contents = part<QTreeWidget>("helpContents");
    // The contents tree has 12 top-level entries, and its current item follows the page being
    // shown, here "Getting started".
    EXPECT_EQ(contents.topLevelItemCount(), 12);
    EXPECT_EQ(contents.currentItem()->text(0).toStdString(), "Getting started");
    QTreeWidgetItem* ledger = contents.findItems(QStringLiteral("The ledger"), Qt::MatchExactly).value(0);
    ASSERT_NE(ledger, nullptr);
    ASSERT_EQ(ledger->childCount(), 1);
    // Activating the only child of "The ledger" opens archive.html; backward() and forward() then
    // move through the browser's history of the two pages.
    emit contents.itemActivated(ledger->child(0), 0);
    EXPECT_EQ(help().page().toStdString(), "archive.html");
    help().browser().backward();
    EXPECT_EQ(help().page().toStdString(), "getting-started.html");
    help().browser().forward();
    EXPECT_EQ(help().page().toStdString(), "archive.html");
}

}  // namespace
}  // namespace kestrane::qt::test
