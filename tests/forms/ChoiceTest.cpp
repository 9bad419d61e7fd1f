/*
 * Tests check boxes and option buttons from the forms library. A check box raises its Click event
 * when its value changes, whether set from code or clicked; a click steps it to a new value.
 * Out-of-range values throw. A disabled check box ignores clicks. Setting an option clears the
 * options of its own group only and tells the cleared options' observers. Setting an already set
 * option from code raises nothing, and a frame that is disabled blocks clicks on its options.
 * EventLog records event names such as "Option1_2_Click", and take() returns and empties them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FormsTestSupport.h"
#include "forms/CheckBox.h"
#include "forms/ControlArray.h"
#include "forms/Frame.h"
#include "forms/OptionButton.h"

namespace kestrane::forms::test {
namespace {

TEST(CheckBoxTest, ValueFromCodeOrClickRaisesClickWhenItChanges) {
    ScriptedUi ui;
    BareForm form{ui};
    CheckBox chk{form, "chkLateFee"};
    EventLog log;
    log.watch(chk);

    chk.setValue(CheckBox::Checked);
    // Setting Checked again is no change, so the two calls raise a single Click.
    chk.setValue(CheckBox::Checked);
    EXPECT_EQ(log.take(), Lines{"chkLateFee_Click"});

    struct Step {
        int before;
        int after;
    };
    // A click steps 0 to 1 and 1 to 0, and it steps the third value, 2, to 1.
    for (const Step s : {Step{0, 1}, Step{1, 0}, Step{2, 1}}) {
        chk.setValue(s.before);
        // This drops the Click raised by setValue, so only the click's own event is checked.
        log.take();
        EXPECT_TRUE(chk.click());
        EXPECT_EQ(chk.value(), s.after) << "clicked at " << s.before;
        EXPECT_EQ(log.take(), Lines{"chkLateFee_Click"});
    }

    // Only 0, 1 and 2 are accepted; 3 throws out_of_range.
    EXPECT_THROW(chk.setValue(3), std::out_of_range);
    chk.setEnabled(false);
    // On a disabled check box, click returns false and raises no event.
    EXPECT_FALSE(chk.click());
    EXPECT_TRUE(log.take().empty());
}

class OptionGroupTest : public ::testing::Test {
protected:
    OptionGroupTest() {
        for (auto& o : Option1) log.watch(o);
        // Only the optPeriod buttons are placed in fraPeriod, and that is the frame the
        // disabled-frame test turns off.
        for (auto& o : optPeriod) {
            o.setContainer(&fraPeriod);
            log.watch(o);
        }
        // The start state has Option1[0] and optPeriod[1] set. The log is then emptied so each
        // test sees only its own events.
        Option1[0].setValue(true);
        optPeriod[1].setValue(true);
        log.take();
    }
    bool values(const ControlArray<OptionButton>& group, std::vector<bool> expected) {
        std::vector<bool> actual;
        for (const auto& o : group) actual.push_back(o.value());
        return actual == expected;
    }

    ScriptedUi ui;
    BareForm form{ui};
    Frame fraPeriod{form, "fraPeriod"};
    ControlArray<OptionButton> Option1{form, "Option1", 3};
    ControlArray<OptionButton> optPeriod{form, "optPeriod", 2};
    EventLog log;
};

TEST_F(OptionGroupTest, SettingOneClearsOnlyItsOwnGroup) {
    Option1[2].setValue(true);
    EXPECT_TRUE(values(Option1, {false, false, true}));
    EXPECT_TRUE(values(optPeriod, {false, true}));
    EXPECT_EQ(log.take(), Lines{"Option1_2_Click"});
}

TEST_F(OptionGroupTest, ClearedOptionsTellTheirViews) {
    Lines told;
    Option1[0].observe([&](Control& c, Property p) {
        if (p == Property::Value) told.push_back(c.name());
    });
    Option1[1].setValue(true);
    // Setting Option1[1] clears Option1[0], which tells its observer with Property::Value.
    EXPECT_EQ(told, Lines{"Option1_0"});
}

TEST_F(OptionGroupTest, CodeSettingTheSetOptionRaisesNothingButAClickDoes) {
    Option1[0].setValue(true);
    EXPECT_TRUE(log.take().empty());
    Option1[0].click();
    EXPECT_EQ(log.take(), Lines{"Option1_0_Click"});
}

TEST_F(OptionGroupTest, ClickReachesNoOptionInADisabledFrame) {
    fraPeriod.setEnabled(false);
    // The click returns false and optPeriod keeps its second option set.
    EXPECT_FALSE(optPeriod[0].click());
    EXPECT_TRUE(values(optPeriod, {false, true}));
}

}  // namespace
}  // namespace kestrane::forms::test
