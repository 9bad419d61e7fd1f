// Switching companies on the desktop front end: "Ok" on the companies tab loads the main window
// afresh from its own button's click, and the window that comes back shows the chosen company.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "core/records/RecordCodec.h"
#include "property/PropertyEditFrm.h"
#include "qt/DesktopRun.h"
#include "qt/ProgramWindows.h"
#include "store/CompanyService.h"
#include "support/Records.h"

namespace kestrane::qt::test {
namespace {

class CompanySwitch : public DesktopRun {
protected:
    void SetUp() override {
        firstRun();
        // Adding the second company must succeed, or the switch below would have no company to go
        // to.
        ASSERT_EQ(CompanyService(session.store).add("Shop2").added, CompanyService::Added::Done);
        // The run starts on MyBus, so the test can see the name in CompanyNameTxt change from
        // MyBus to Shop2.
        CompanyService(session.store).choose("MyBus");
        // One property record in Shop2's folder lets the test tell, by session.properties.count
        // being 1, that the switch loaded that company's data.
        kestrane::test::writeBytes(dir / "Shop2" / "Property.dat", encodeRecord(kestrane::test::property("S1", "Shop One")));
        app.useWindowTypes(programWindows());
    }
    void TearDown() override {
        // A failed assertion can stop a test with the app still running; checking ended() first
        // keeps end() from being called a second time.
        if (!app.ended()) app.end();
    }
};

TEST_F(CompanySwitch, OkLoadsTheMainWindowAfreshOnTheChosenCompany) {
    app.start<PropertyEditFrm>();
    settle();
    auto& frm = app.window<PropertyEditFrm>();
    QWidget* window = ui.windowOf(frm);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(widget<QLineEdit>(*window, "CompanyNameTxt").text(), "MyBus");
    widget<QTabWidget>(*window, "SSTab1").setCurrentIndex(PropertyEditFrm::TabCompanies);
    settle();
    // The click lands at (6, 6), near the top left corner where the radio indicator is drawn,
    // rather than at the widget's centre, which is where QTest clicks by default.
    QTest::mouseClick(&widget<QRadioButton>(*window, "Option3_1"), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(&widget<QPushButton>(*window, "OkCmd3"), Qt::LeftButton);
    settle();
    // The window is looked up again through the same form rather than reusing `window`, because
    // the main window is loaded afresh.
    QWidget* reloaded = ui.windowOf(frm);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(widget<QLineEdit>(*reloaded, "CompanyNameTxt").text(), "Shop2");
    // The data folder is kept in its stored form, with a trailing backslash, as SetUp's "MyBus\\"
    // is.
    EXPECT_EQ(session.store.dataFolder(), "Shop2\\");
    EXPECT_EQ(session.properties.count, 1);
    EXPECT_TRUE(widget<QRadioButton>(*reloaded, "Option3_1").isChecked());
}

}  // namespace
}  // namespace kestrane::qt::test
