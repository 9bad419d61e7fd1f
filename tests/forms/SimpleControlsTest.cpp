/*
 * Tests of the simpler controls: tab strip, timer, progress bar, date picker and label. The
 * fixture shares one ScriptedUi, BareForm and EventLog; each test builds its own controls on that
 * form and watches them where events matter. The checks cover when an event is raised only for a
 * real change, which input a control refuses, and how values are kept in range.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FormsTestSupport.h"
#include "forms/DatePicker.h"
#include "forms/Label.h"
#include "forms/ProgressBar.h"
#include "forms/TabStrip.h"
#include "forms/Timer.h"

namespace kestrane::forms::test {
namespace {

class SimpleControlsTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    BareForm form{ui};
    EventLog log;
};

// Only the first move to tab 2 raises Click, and previousIndex stays 0 because the repeat changed
// nothing; a person's click on disabled tab 1 is ignored, but code may select it, raising the
// second Click.
TEST_F(SimpleControlsTest, TabStripRaisesClickOnlyWhenTheTabChanges) {
    TabStrip tabs{form, "SSTab1"};
    log.watch(tabs);
    for (const char* c : {"Property", "Tenant", "Charges"}) tabs.addTab(c);
    EXPECT_EQ(tabs.selectedIndex(), 0);
    tabs.setSelectedIndex(2);
    tabs.setSelectedIndex(2);
    EXPECT_EQ(tabs.previousIndex(), 0);
    tabs.setTabEnabled(1, false);
    tabs.userSelect(1);
    EXPECT_EQ(tabs.selectedIndex(), 2);
    tabs.setSelectedIndex(1);  // code may pick a disabled tab
    EXPECT_EQ(log.take(), (Lines{"SSTab1_Click", "SSTab1_Click"}));
    EXPECT_THROW(tabs.setSelectedIndex(3), std::out_of_range);
}

// fire() reports whether it ran onTimer: only an enabled timer with a non-zero interval fires,
// once for each call.
TEST_F(SimpleControlsTest, TimerFiresOnlyWhenEnabledWithAnInterval) {
    Timer tmr{form, "Timer1"};
    int ticks = 0;
    tmr.onTimer = [&] { ++ticks; };
    struct Case {
        bool enabled;
        int interval;
        bool fires;
    };
    for (const Case c : {Case{true, 0, false}, Case{true, 1000, true}, Case{false, 1000, false}}) {
        tmr.setEnabled(c.enabled);
        tmr.setInterval(c.interval);
        const int before = ticks;
        EXPECT_EQ(tmr.fire(), c.fires);
        EXPECT_EQ(ticks - before, c.fires ? 1 : 0);
    }
}

// Narrowing the range pulls the value of 80 down to the new maximum of 50; a value above the
// maximum and an empty range (minimum equal to maximum) are refused.
TEST_F(SimpleControlsTest, ProgressBarKeepsItsValueInRange) {
    ProgressBar bar{form, "ProgressBar1"};
    bar.setValue(80);
    bar.setRange(0, 50);
    EXPECT_EQ(bar.value(), 50);
    EXPECT_THROW(bar.setValue(51), std::out_of_range);
    EXPECT_THROW(bar.setRange(5, 5), std::invalid_argument);
}

// Repeated equal values raise one Change each; a day its month does not have is refused.
TEST_F(SimpleControlsTest, DatePickerAndLabelRaiseChangeWhenTheirValueChanges) {
    DatePicker dtp{form, "dtpBillDate"};
    Label lbl{form, "lblPosition"};
    log.watch(dtp);
    log.watch(lbl);
    dtp.setValue(Date{2010, 3, 1});
    dtp.setValue(Date{2010, 3, 1});
    lbl.setCaption("1 of 3");
    lbl.setCaption("1 of 3");
    EXPECT_EQ(log.take(), (Lines{"dtpBillDate_Change", "lblPosition_Change"}));
    EXPECT_THROW(dtp.setValue(Date{2010, 2, 30}), std::invalid_argument);
}

}  // namespace
}  // namespace kestrane::forms::test
