#pragma once
// A program folder set up by a first run, and a run of the program on it with the desktop front
// end: a pinned clock (1 March 2010, 9:00), the day-first short date form, and the widgets of a
// window found by their names.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "app/App.h"
#include "forms/ScriptedUi.h"
#include "property/PropertyEditFrm.h"
#include "qt/QtUi.h"
#include "support/TempFolder.h"

namespace kestrane::qt::test {

class DesktopRun : public ::testing::Test {
protected:
    // The first run makes the data folder and its files, without windows.
    void firstRun() {
        Session first(dir.path(), clock, dateForm);
        forms::ScriptedUi scripted;
        App firstApp(first, scripted);
        firstApp.start<PropertyEditFrm>();
        firstApp.window<PropertyEditFrm>().unload();
        firstApp.end();
    }
    template <class W>
    static W& widget(QWidget& window, const char* name) {
        W* found = window.findChild<W*>(QString::fromLatin1(name));
        if (found == nullptr) throw std::runtime_error(std::string("no widget ") + name);
        return *found;
    }
    // Lets the events of what was done run, and a watching timer answer what they asked.
    static void settle() {
        for (int i = 0; i < 10; ++i) QTest::qWait(10);
    }

    kestrane::test::TempFolder dir;
    FixedClock clock{DateTime{Date{2010, 3, 1}, 9, 0, 0}};
    ShortDateForm dateForm{DateOrder::DayMonthYear, '/'};
    Session session{dir.path(), clock, dateForm};
    QtUi ui{dateForm};
    App app{session, ui};
};

}  // namespace kestrane::qt::test
