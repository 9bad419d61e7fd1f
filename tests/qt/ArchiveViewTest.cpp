// The ledger screen's archive view on screen: its window title and the editor frame's title say
// that the list is the archive, and the ledger's own title comes back when the view is left.
// When KESTRANE_SHOTS names a folder, the view is grabbed to PropertyHistoryFrm-archive.png.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QTest>
#include <filesystem>

#include "app/App.h"
#include "core/files/LedgerFile.h"
#include "core/files/PropertyFile.h"
#include "ledger/PropertyHistoryFrm.h"
#include "qt/QtUi.h"
#include "support/LedgerLines.h"
#include "support/Records.h"
#include "support/TempFolder.h"

namespace kestrane::qt::test {
namespace {

using kestrane::test::ledgerLine;

TEST(ArchiveView, TheWindowSaysItShowsTheArchive) {
    kestrane::test::TempFolder dir;
    FixedClock clock{DateTime{Date{2010, 3, 1}, 9, 0, 0}};
    Session session{dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/')};
    QtUi ui{ShortDateForm(DateOrder::DayMonthYear, '/')};
    App app{session, ui};
    std::filesystem::create_directories(dir / "MyBus");
    session.store.setDataFolder("MyBus\\");
    {
        PropertyFile properties(session.store);
        properties.open();
        properties.append(kestrane::test::property("A1", "Harbour View"));
        LedgerFile lines(session.store);
        lines.open();
        lines.append(ledgerLine("A1", "T1", "01/02/2010", ledger::BalanceForward, 123466));
        lines.append(ledgerLine("A1", "T1", "01/02/2010", ledger::BalanceForward, 0.78f));
        ArchiveFile archive(session.store);
        archive.open();
        archive.append(ledgerLine("A1", "T1", "02/01/2010", "Rent", 99999.99f));
        archive.append(ledgerLine("A1", "T1", "02/01/2010", "Rent", 23466.79f));
        session.store.closeAll();
    }
    auto& form = app.window<PropertyHistoryFrm>();
    form.show();
    QWidget* window = ui.windowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));

    form.viewArchiveItem.click();
    EXPECT_EQ(window->windowTitle().toStdString(), "Property History: Archive (history.old)");
    auto* editor = window->findChild<QGroupBox*>("PropHistoryEditfrm");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title().toStdString(), "The archive: the lines sent to history.old, read only.");
    const QString shots = qEnvironmentVariable("KESTRANE_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        EXPECT_TRUE(window->grab().save(QDir(shots).filePath("PropertyHistoryFrm-archive.png")));
    }
    form.addItem.click();  // leaves the archive for the ledger
    EXPECT_EQ(window->windowTitle().toStdString(), "Property History");
}

}  // namespace
}  // namespace kestrane::qt::test
