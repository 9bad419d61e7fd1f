// Where windows open on the desktop: where they last closed, over the window in front, and
// always on the screen. The tests' settings live in a folder of their own (see
// QtTestApplication.cpp).
#include <gtest/gtest.h>

#include <QScreen>
#include <QSettings>
#include <QTest>

#include "qt/QtUi.h"
#include "qt/TestFrm.h"
#include "qt/WindowPlaces.h"

namespace kestrane::qt::test {
namespace {

class WindowPlacesTest : public ::testing::Test {
protected:
    void SetUp() override { settings().clear(); }
    static QSettings settings() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestrane"), QStringLiteral("windows"));
    }
    QWidget& shown(TestFrm& frm) {
        frm.show();
        QWidget* window = ui.windowOf(frm);
        if (window == nullptr) throw std::runtime_error("no window");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    QtUi ui;
};

TEST_F(WindowPlacesTest, AWindowOpensAgainWhereItWasClosedAndAsLarge) {
    TestFrm frm(ui);
    QWidget& first = shown(frm);
    const QRect place(QPoint(60, 40), first.size() + QSize(30, 20));
    first.setGeometry(place);
    first.close();  // the close box
    ASSERT_FALSE(frm.loaded());
    QWidget& again = shown(frm);
    EXPECT_NE(&again, &first);
    EXPECT_EQ(again.geometry(), place);
}

TEST_F(WindowPlacesTest, ARememberedPlaceOffTheScreenIsBroughtOntoIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect cases[] = {
        {5000, -3000, 550, 480},                                             // off every screen
        {area.right() - 100, area.bottom() - 50, 550, 480},                  // mostly off
        {-200, -100, area.width() + 600, area.height() + 400},               // larger than the screen
    };
    for (const QRect& remembered : cases) {
        SCOPED_TRACE(remembered.x());
        settings().setValue(QStringLiteral("places/TestFrm"), remembered);
        TestFrm frm(ui);
        QWidget& window = shown(frm);
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
        // A size that fits stays; a larger one shrinks to the screen, frame and all.
        if (remembered.width() < area.width()) EXPECT_EQ(window.size(), remembered.size());
        else EXPECT_EQ(window.frameGeometry().size(), area.size());
        frm.unload();
    }
}

TEST_F(WindowPlacesTest, AWindowNeverClosedBeforeOpensOverTheWindowInFront) {
    TestFrm opener(ui);
    QWidget& front = shown(opener);
    front.move(40, 30);
    front.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
    TestFrm opened(ui);
    QWidget& window = shown(opened);
    EXPECT_EQ(window.frameGeometry().center(), front.frameGeometry().center());
}

TEST(WindowPlaces, AFrameIsMovedAndShrunkIntoTheArea) {
    const QRect area(0, 0, 800, 600);
    EXPECT_EQ(movedInto(QRect(10, 10, 100, 100), area), QRect(10, 10, 100, 100));
    EXPECT_EQ(movedInto(QRect(750, 580, 100, 100), area), QRect(700, 500, 100, 100));
    EXPECT_EQ(movedInto(QRect(-50, -20, 900, 100), area), QRect(0, 0, 800, 100));
}

}  // namespace
}  // namespace kestrane::qt::test
