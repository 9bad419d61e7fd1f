// The configuration screen through the real Ui: each of its tabs and the headings panel shows
// its controls unsqueezed, and the first run's message. When KESTRANE_SHOTS
// names a folder, each state is grabbed to ConfigureFrm-<state>.png there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <filesystem>

#include "admin/ConfigMessagefrm.h"
#include "admin/ConfigureFrm.h"
#include "app/App.h"
#include "core/files/SimpleFiles.h"
#include "core/platform/FileSystem.h"
#include "qt/QtUi.h"
#include "support/TempFolder.h"

namespace kestrane::qt::test {
namespace {

class ConfigureLayout : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "MyBus");
        session.store.setDataFolder("MyBus\\");
        LandlordFile landlord(session.store);
        landlord.write(defaultLandlordRecord(fsys::storedPath(dir.path())));
        landlord.close();
        std::filesystem::create_directories(dir / "Backup");
    }
    QWidget& shown(forms::Form& form) {
        form.show();
        QWidget* window = ui.windowOf(form);
        if (window == nullptr) throw std::runtime_error(form.name() + " has no window");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << form.name();
        return *window;
    }
    // Every visible widget has at least its smallest size; a picture when asked for.
    void look(QWidget& window, const std::string& state) {
        SCOPED_TRACE(state);
        // The layouts settle what the last change asked for before they are measured.
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QTest::qWait(10);
        }
        for (QWidget* child : window.findChildren<QWidget*>())
            if (child->isVisibleTo(&window) && child->layout() == nullptr && !child->objectName().isEmpty() &&
                !child->objectName().startsWith("qt_")) {
                EXPECT_GE(child->width(), child->minimumSizeHint().width()) << child->objectName().toStdString();
                EXPECT_GE(child->height(), child->minimumSizeHint().height()) << child->objectName().toStdString();
            }
        const QString shots = qEnvironmentVariable("KESTRANE_SHOTS");
        if (shots.isEmpty()) return;
        QDir().mkpath(shots);
        EXPECT_TRUE(window.grab().save(QDir(shots).filePath(QString::fromStdString("ConfigureFrm-" + state + ".png"))));
    }

    kestrane::test::TempFolder dir;
    FixedClock clock{DateTime{Date{2010, 3, 1}, 9, 0, 0}};
    Session session{dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/')};
    QtUi ui{ShortDateForm(DateOrder::DayMonthYear, '/')};
    App app{session, ui};
};

TEST_F(ConfigureLayout, EveryTabAndTheHeadingsPanel) {
    auto& c = app.window<ConfigureFrm>();
    QWidget& window = shown(c);
    const char* states[] = {"general", "backup", "company", "passwords"};
    for (int tab = 0; tab < 4; ++tab) {
        c.SSTab1.setSelectedIndex(tab);
        look(window, states[tab]);
    }
    c.SSTab1.setSelectedIndex(ConfigureFrm::TabCompany);
    c.LogoShowChk.setValue(forms::CheckBox::Checked);
    c.DblWinEnvChk.setValue(forms::CheckBox::Checked);
    look(window, "company-logo-double-window");
    c.ManagerCmd.click();
    look(window, "headings");
    c.headings.closeButton.click();
}

TEST_F(ConfigureLayout, TheFirstRunsMessage) {
    // (On a first run the screen's timer shows it modally; shown here without waiting.)
    shown(app.window<ConfigureFrm>());
    look(shown(app.window<ConfigMessagefrm>()), "first-run-message");
}

}  // namespace
}  // namespace kestrane::qt::test
