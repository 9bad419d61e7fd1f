// The layout check: every window of the program agrees with its layout, and the check finds
// each kind of disagreement, shown on the test window and its layout.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <functional>

#include "app/App.h"
#include "forms/ScriptedUi.h"
#include "qt/FormWindow.h"
#include "qt/LayoutCheck.h"
#include "qt/ProgramWindows.h"
#include "qt/TestFrm.h"
#include "support/TempFolder.h"

namespace kestrane::qt::test {
namespace {

// The windows are built with ScriptedUi, so no Qt window is shown; each model is compared with the
// layout loaded under its type's name.
TEST(LayoutCheck, EveryWindowOfTheProgramAgreesWithItsLayout) {
    kestrane::test::TempFolder dir;
    FixedClock clock{DateTime{Date{2010, 3, 1}, 9, 0, 0}};
    Session session{dir.path(), clock, ShortDateForm(DateOrder::DayMonthYear, '/')};
    forms::ScriptedUi ui;
    App app{session, ui};
    ASSERT_FALSE(programWindows().all().empty());
    for (const WindowType& type : programWindows().all()) {
        SCOPED_TRACE(type.name);
        const forms::Form& form = type.window(app);
        EXPECT_EQ(form.name(), type.name);
        const auto layout = loadLayout(type.name);
        ASSERT_NE(layout, nullptr);
        // Any disagreement is shown with its own message, so a failure names the control and the
        // two texts.
        EXPECT_EQ(layoutDisagreements(form, *layout), std::vector<std::string>{});
    }
}

// The lines of a layout file that hold the start of more than one element, or run past 200
// characters, by number. A layout is written one element a line (scripts/format-layouts.sh) so
// that a change to it reads as a diff.
std::vector<int> crowdedLines(const QString& text) {
    std::vector<int> out;
    // Lines are numbered from 1 in the result, as an editor counts them.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        int starts = 0;
        // The loop stops at a '<' that ends the line, since there is no next character to look at.
        for (qsizetype at = line.indexOf(QLatin1Char('<')); at >= 0 && at + 1 < line.size();
             at = line.indexOf(QLatin1Char('<'), at + 1))
            if (line[at + 1].isLetter()) ++starts;
        // A line is reported for two or more starts, or for a length over 200 even with a single
        // start.
        if (starts > 1 || line.size() > 200) out.push_back(static_cast<int>(i + 1));
    }
    return out;
}

TEST(LayoutCheck, FindsTheLinesOfALayoutThatHoldMoreThanOneElement) {
    // The "&lt;&lt;" inside the string is escaped text, so no line is counted twice.
    EXPECT_EQ(crowdedLines(QStringLiteral("<ui version=\"4.0\">\n <class>TestFrm</class>\n"
                                          " <widget class=\"QLabel\" name=\"lblTitle\">\n"
                                          "  <property name=\"text\">\n   <string>&lt;&lt; Back</string>\n"
                                          "  </property>\n </widget>\n</ui>\n")),
              std::vector<int>{});
    EXPECT_EQ(crowdedLines(QStringLiteral("<ui version=\"4.0\">\n <class>TestFrm</class>\n"
                                          " <widget class=\"QLabel\" name=\"lblTitle\"><property name=\"text\">\n"
                                          "  <string>Back</string></property></widget>\n</ui>\n")),
              std::vector<int>{3});
    EXPECT_EQ(crowdedLines(QStringLiteral("<ui>\n<string>") + QString(200, QLatin1Char('x')) +
                           QStringLiteral("</string>\n</ui>")),
              std::vector<int>{2});
}

TEST(LayoutCheck, EveryLayoutIsWrittenOneElementALine) {
    const QStringList names = QDir(QStringLiteral(":/ui")).entryList({QStringLiteral("*.ui")});
    // There must be at least as many layout files as program windows; extra layouts such as
    // TestFrm's are allowed.
    EXPECT_GE(static_cast<std::size_t>(names.size()), programWindows().all().size());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(QStringLiteral(":/ui/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // An empty result means no line of the file holds more than one element start or runs past
        // 200 characters.
        EXPECT_EQ(crowdedLines(QString::fromUtf8(file.readAll())), std::vector<int>{});
    }
}

template <class W>
W& widget(QWidget& layout, const char* name) {
    auto* found = layout.findChild<W*>(name);
    if (found == nullptr) throw std::runtime_error(std::string("no widget ") + name);
    return *found;
}

// One change made to a fresh model and its layout, with the disagreements that change adds, in the
// order layoutDisagreements reports them.
struct Case {
    const char* what;
    std::function<void(TestFrm&, QWidget&)> change;
    std::vector<std::string> found;  // the disagreements the change adds
};

TEST(LayoutCheck, FindsEachDisagreementThatAChangeMakes) {
    forms::ScriptedUi ui;
    const Case cases[] = {
        {"the window's title", [](TestFrm& m, QWidget&) { m.setCaption("Kinds"); },
         {"TestFrm: title \"Layout title\" in the layout, \"Kinds\" in the model"}},
        {"a button's caption", [](TestFrm&, QWidget& l) { widget<QPushButton>(l, "cmdOK").setText("O&K"); },
         {"cmdOK: caption \"O&K\" in the layout, \"&OK\" in the model"}},
        {"a frame's title", [](TestFrm&, QWidget& l) { widget<QGroupBox>(l, "fraKind").setTitle("Sort"); },
         {"fraKind: caption \"Sort\" in the layout, \"Kind\" in the model"}},
        {"a tab's caption", [](TestFrm&, QWidget& l) { widget<QTabWidget>(l, "tabMain").setTabText(1, "Rent"); },
         {"tabMain: tab caption \"Rent\" in the layout, \"&Rental\" in the model"}},
        {"a menu item's caption", [](TestFrm& m, QWidget&) { m.mnuFileExit.setCaption("&Quit"); },
         {"mnuFileExit: caption \"E&xit\" in the layout, \"&Quit\" in the model"}},
        {"a tool tip",
         [](TestFrm& m, QWidget& l) {
             // The model and the layout are given different tool tips, so the report shows both
             // texts, the layout's first and then the model's.
             m.txtName.setToolTip("Who");
             widget<QLineEdit>(l, "txtName").setToolTip("Name");
         },
         {"txtName: tool tip \"Name\" in the layout, \"Who\" in the model"}},
        {"a text only the model holds", [](TestFrm& m, QWidget&) { m.cmdCancel.setToolTip("Leave"); }, {}},
        {"a text only the layout holds", [](TestFrm&, QWidget& l) { widget<QLabel>(l, "lblTitle").setText("Other"); }, {}},
        {"a renamed widget",
         [](TestFrm&, QWidget& l) { widget<QLineEdit>(l, "txtName").setObjectName("txtFullName"); },
         {"txtName: no widget", "txtFullName: no control"}},
        {"a widget of a kind the control does not take",
         [](TestFrm&, QWidget& l) {
             // After the swap, the name txtName belongs to a push button, which the line edit
             // control does not take, so txtName is reported with no widget, cmdCancel has lost
             // its widget, and txtOld has no control.
             widget<QLineEdit>(l, "txtName").setObjectName("txtOld");
             widget<QPushButton>(l, "cmdCancel").setObjectName("txtName");
         },
         {"txtName: no widget", "cmdCancel: no widget", "txtOld: no control"}},
        {"an unnamed widget", [](TestFrm&, QWidget& l) { new QLabel("Hint", &widget<QWidget>(l, "tabPage1")); }, {}},
        {"a declared layout-only widget",
         [](TestFrm&, QWidget& l) {
             (new QLabel("Hint", &widget<QWidget>(l, "tabPage1")))->setObjectName("lblHint");
             // The layoutOnly property holds widget names separated by spaces, as the later case
             // with "lblHint lblGone" shows.
             l.setProperty("layoutOnly", "lblHint");
         },
         {}},
        {"an undeclared one",
         [](TestFrm&, QWidget& l) { (new QLabel("Hint", &widget<QWidget>(l, "tabPage1")))->setObjectName("lblHint"); },
         {"lblHint: no control"}},
        {"a layout-only name not in the layout", [](TestFrm&, QWidget& l) { l.setProperty("layoutOnly", "lblHint lblGone"); },
         {"lblHint: declared layout-only but not in the layout", "lblGone: declared layout-only but not in the layout"}},
        {"Qt's own parts", [](TestFrm&, QWidget& l) { (new QWidget(&l))->setObjectName("qt_helper"); }, {}},
        {"a line",
         [](TestFrm&, QWidget& l) {
             // A horizontal line is not reported, even when it has a name and is not declared
             // layout-only.
             auto* line = new QFrame(&widget<QWidget>(l, "tabPage1"));
             line->setObjectName("dividerLine");
             line->setFrameShape(QFrame::HLine);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from its own model and a freshly loaded layout, so the changes of one
        // case never reach the next.
        TestFrm model(ui);
        const auto layout = loadLayout("TestFrm");
        ASSERT_NE(layout, nullptr);
        // Disagreements the TestFrm layout already has are recorded first and left out, so each
        // case is judged only on what its change adds.
        const std::vector<std::string> before = layoutDisagreements(model, *layout);
        c.change(model, *layout);
        std::vector<std::string> added;
        for (const std::string& line : layoutDisagreements(model, *layout))
            if (std::find(before.begin(), before.end(), line) == before.end()) added.push_back(line);
        EXPECT_EQ(added, c.found);
    }
}

}  // namespace
}  // namespace kestrane::qt::test
