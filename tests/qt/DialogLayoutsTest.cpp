// The layouts of the small windows, shown through the real Ui on a program folder with data:
// every control of each model finds its widget, nothing is squeezed below its smallest size,
// Tab goes through the window in reading order, and the window flags and places the layouts
// ask for reach the windows. When KESTRANE_SHOTS names a folder, each window is grabbed to
// <FormName>.png there.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "admin/PassWordFrm.h"
#include "app/App.h"
#include "app/StartupWindows.h"
#include "core/files/PropertyFile.h"
#include "property/GlobalEditFrm.h"
#include "property/GlobalMessage.h"
#include "property/GlobalMessageAwareFrm.h"
#include "property/frmChangeMessage.h"
#include "qt/Binder.h"
#include "qt/FormWindow.h"
#include "qt/LayoutCheck.h"
#include "qt/ProgramWindows.h"
#include "qt/QtUi.h"
#include "support/TempFolder.h"
#include "support/Records.h"

namespace kestrane::qt::test {
namespace {

PropertyRecord property(const std::string& id, const std::string& name, const std::string& message) {
    PropertyRecord p = kestrane::test::property(id, name);
    p.PropertyMessage = message;
    p.MessageMode = frmChangeMessage::Permanent;
    return p;
}

// The part of a control that Qt makes itself (the line edit of an editable combo or of a date
// box) counts as the control.
bool partOfAControl(const QWidget& w) {
    return qobject_cast<const QComboBox*>(w.parentWidget()) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w.parentWidget()) != nullptr;
}

// The widgets Tab stops at, in the order it goes, starting from the top left one.
std::vector<QWidget*> tabChain(QWidget& window) {
    std::vector<QWidget*> chain;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(&window) && w->isEnabled() && !partOfAControl(*w))
            chain.push_back(w);
    const auto topLeft = std::min_element(chain.begin(), chain.end(), [&](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(&window, QPoint()), pb = b->mapTo(&window, QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    std::rotate(chain.begin(), topLeft, chain.end());
    return chain;
}

// Whether `b` comes after `a` in reading order: on a lower line, or further right on the same.
bool readsAfter(QWidget& window, const QWidget& a, const QWidget& b) {
    const QPoint ca = a.mapTo(&window, a.rect().center()), cb = b.mapTo(&window, b.rect().center());
    const int sameLine = std::min(a.height(), b.height()) / 2;
    if (std::abs(cb.y() - ca.y()) <= sameLine) return cb.x() > ca.x();
    return cb.y() > ca.y();
}

class DialogLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "MyBus");
        session.store.setDataFolder("MyBus\\");
        PropertyRecord first = property("UNIT1", "Unit 1, 14 Harbour Street", "Rent is due on the first of the month.");
        const char* labels[] = {"Water meter", "Gas meter", "Keys", "Parking", "Storage", "Strata plan", "Agent", "Insurer"};
        const char* data[] = {"WM-20417", "GM-88310", "Office, hook 7", "Bay 12", "Cage 3", "SP 40211", "Harbour Realty",
                              "Policy HB-5521"};
        for (std::size_t i = 0; i < 8; ++i) {
            first.UserLabel[i] = labels[i];
            first.UserData[i] = data[i];
        }
        PropertyFile properties(session.store);
        properties.open();
        properties.append(first);
        properties.append(property("UNIT2", "Unit 2, 14 Harbour Street", ""));
        properties.close();
        writeGlobalMessage(session.store, "Our office is closed from 24 December to 2 January.");
        session.properties.current = 1;
    }

    // Shows the form modelessly and returns its window, waiting until it is on screen.
    QWidget& shown(forms::Form& form) {
        form.show();
        QWidget* window = ui.windowOf(form);
        if (window == nullptr) throw std::runtime_error(form.name() + " has no window");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << form.name();
        return *window;
    }

    kestrane::test::TempFolder dir;
    FixedClock clock{DateTime{Date{2010, 3, 1}, 9, 0, 0}};
    Session session{dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/')};
    QtUi ui{ShortDateForm(DateOrder::DayMonthYear, '/')};
    App app{session, ui};
};

TEST_F(DialogLayouts, EveryControlHasItsWidgetAndTheWindowsReadInOrder) {
    const QString shots = qEnvironmentVariable("KESTRANE_SHOTS");
    if (!shots.isEmpty()) QDir().mkpath(shots);
    for (const WindowType& type : programWindows().all()) {
        // The main window has tests of its own.
        if (type.name == "PropertyEditFrm") continue;
        forms::Form& form = type.window(app);
        QWidget& window = shown(form);
        SCOPED_TRACE(form.name());
        EXPECT_EQ(unboundControls(form, window), std::vector<std::string>{});
        ASSERT_NE(window.layout(), nullptr);
        for (QWidget* child : window.findChildren<QWidget*>())
            if (child->isVisibleTo(&window) && child->layout() == nullptr && !partOfAControl(*child)) {
                EXPECT_GE(child->width(), child->minimumSizeHint().width()) << child->objectName().toStdString();
                EXPECT_GE(child->height(), child->minimumSizeHint().height()) << child->objectName().toStdString();
            }
        const std::vector<QWidget*> chain = tabChain(window);
        for (std::size_t i = 1; i < chain.size(); ++i)
            EXPECT_TRUE(readsAfter(window, *chain[i - 1], *chain[i]))
                << chain[i - 1]->objectName().toStdString() << " then " << chain[i]->objectName().toStdString();
        if (!shots.isEmpty()) {
            EXPECT_TRUE(window.grab().save(QDir(shots).filePath(QString::fromStdString(form.name()) + ".png")));
        }
    }
}

// Every button and menu item of each window has an access key or a shortcut, and no two share an
// access key, except where both captions are the window's given text and that text puts both
// keys on the same letter.
TEST_F(DialogLayouts, EveryButtonAndMenuItemCanBeReachedFromTheKeyboard) {
    const std::set<std::pair<std::string, std::string>> givenClashes = {
        {"ExportFrm", "SaveCmd, ExitCmd: both on Alt+E"},              // "&Export" and "&Exit"
        {"PropertyHistoryFrm", "mnuexport, mnuExit: both on Alt+E"},  // "&Export" and "&Exit"
    };
    for (const WindowType& type : programWindows().all()) {
        if (type.name == "PropertyEditFrm") continue;
        forms::Form& form = type.window(app);
        QWidget& window = shown(form);
        SCOPED_TRACE(form.name());
        std::vector<std::string> problems = keyboardProblems(window);
        std::erase_if(problems, [&](const std::string& p) { return givenClashes.count({form.name(), p}) != 0; });
        EXPECT_EQ(problems, std::vector<std::string>{});
    }
}

TEST_F(DialogLayouts, TheLayoutsWindowFlagsAndCentredPlaceReachTheWindows) {
    QWidget& closing = shown(app.window<ClosingMessagefrm>());
    // A plain frameless window: window managers keep a tool window above the main window.
    EXPECT_EQ(closing.windowType(), Qt::Window);
    EXPECT_TRUE(closing.windowFlags().testFlag(Qt::FramelessWindowHint));

    QWidget& password = shown(app.window<PassWordFrm>());
    EXPECT_EQ(password.windowType(), Qt::Dialog);
    EXPECT_TRUE(password.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(password.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    for (QWidget* window : {&closing, &password}) {
        const QPoint centre = window->screen()->availableGeometry().center();
        EXPECT_LE((window->frameGeometry().center() - centre).manhattanLength(), 1) << window->objectName().toStdString();
    }

    // A window whose layout asks for nothing keeps the flags of its kind.
    QWidget& edit = shown(app.window<GlobalEditFrm>());
    EXPECT_EQ(edit.windowType(), Qt::Dialog);
    EXPECT_FALSE(edit.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(DialogLayouts, TheAnnouncementShowsTheMessageCentredAndReadOnly) {
    QWidget& window = shown(app.window<GlobalMessageAwareFrm>());
    auto* message = window.findChild<QLineEdit*>("txtMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Our office is closed from 24 December to 2 January.");
    EXPECT_TRUE(message->isReadOnly());
    EXPECT_EQ(message->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

}  // namespace
}  // namespace kestrane::qt::test
