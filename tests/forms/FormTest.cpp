/*
 * These tests exercise the Form base class through PickFrm. Controls register by name when they
 * are built, and array elements are named as the array name, an underscore and the index. Values
 * set in the constructor are the first values, which unload brings back, while Form_Load runs once
 * per load. Form_QueryUnload can cancel an unload depending on its mode, observers hear Shown,
 * Hidden and Closed, and moving focus raises GotFocus and LostFocus on the controls the log
 * watches.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FormsTestSupport.h"
#include "forms/Controls.h"

namespace kestrane::forms::test {
namespace {

// A small window: a code list filled on load, a box, and a close question.
class PickFrm : public Form {
public:
    // The caption, the "(none)" item and the note "design" are the values unload restores.
    explicit PickFrm(Ui& ui) : Form(ui, "PickFrm") {
        setCaption("Pick");
        cboCode.setSorted(true);
        cboCode.addItem("(none)");
        txtNote.setText("design");
    }

    int loads = 0;
    int unloads = 0;
    bool refuseClose = false;
    bool unloadOnLoad = false;

    ComboBox cboCode{*this, "cboCode"};
    TextBox txtNote{*this, "txtNote"};
    // Two labels with indices 3 and 4, registered as Label1_3 and Label1_4. That makes six
    // controls in all, and index 2 is out of range.
    ControlArray<Label> Label1{*this, "Label1", 2, 3};
    CommandButton cmdOK{*this, "cmdOK"};
    MenuItem mnuSendToArchive{*this, "mnuSendToArchive"};

protected:
    void Form_Load() override {
        ++loads;
        // cboCode is sorted, so after a load it lists (none), A1, B2: '(' sorts before 'A'.
        cboCode.addItem("B2");
        cboCode.addItem("A1");
        // Unloading inside Form_Load stops the form from being shown at all.
        if (unloadOnLoad) unload();
    }
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override {
        // Only a close from the control menu is refused. An unload from code goes through.
        cancel = refuseClose && mode == UnloadMode::ControlMenu;
    }
    void Form_Unload(bool&) override { ++unloads; }
};

class FormTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    PickFrm frm{ui};
};

TEST_F(FormTest, ControlsAreFoundByTheirNames) {
    EXPECT_EQ(frm.control("cboCode"), &frm.cboCode);
    EXPECT_EQ(frm.control("Label1_4"), &frm.Label1[4]);
    EXPECT_EQ(frm.control("mnuSendToArchive"), &frm.mnuSendToArchive);
    // The array's own name matches no control, because only its elements are registered.
    EXPECT_EQ(frm.control("Label1"), nullptr);
    EXPECT_EQ(frm.find<TextBox>("txtNote"), &frm.txtNote);
    EXPECT_EQ(frm.find<TextBox>("cmdOK"), nullptr);
    EXPECT_EQ(frm.controls().size(), 6u);
    EXPECT_THROW(frm.Label1[2], std::out_of_range);
    // A second control with a name already on the form throws logic_error.
    EXPECT_THROW(TextBox(frm, "txtNote"), std::logic_error);
}

TEST_F(FormTest, LoadRunsFormLoadOnce) {
    frm.load();
    frm.show();
    EXPECT_EQ(frm.loads, 1);
    EXPECT_TRUE(frm.visible());
    // formsShown records each form's name with false for a non-modal show.
    EXPECT_EQ(ui.formsShown, (std::vector<ScriptedUi::ShownForm>{{"PickFrm", false}}));
}

TEST_F(FormTest, UnloadBringsBackTheFirstValuesSoTheNextLoadStartsAfresh) {
    frm.show();
    frm.txtNote.setText("typed");
    frm.setCaption("Pick a code");
    EXPECT_TRUE(frm.unload());
    EXPECT_FALSE(frm.loaded());
    EXPECT_EQ(frm.txtNote.text(), "design");
    EXPECT_EQ(frm.caption(), "Pick");
    frm.show();
    EXPECT_EQ(frm.loads, 2);
    // Unload restored the list to "(none)" alone, so the second load adds B2 and A1 once more,
    // making 3 items and not 5.
    EXPECT_EQ(frm.cboCode.listCount(), 3);  // filled once, not twice
}

TEST_F(FormTest, QueryUnloadCanKeepTheFormOpen) {
    frm.refuseClose = true;
    frm.show();
    EXPECT_FALSE(frm.unload(UnloadMode::ControlMenu));
    EXPECT_TRUE(frm.loaded());
    EXPECT_EQ(frm.unloads, 0);
    EXPECT_TRUE(frm.unload(UnloadMode::Code));
    EXPECT_EQ(frm.unloads, 1);
}

TEST_F(FormTest, ViewsHearShownHiddenAndClosed) {
    std::vector<FormChange> heard;
    frm.observe([&](Form&, FormChange c) { heard.push_back(c); });
    frm.show();
    frm.hide();
    frm.unload();
    EXPECT_EQ(heard, (std::vector<FormChange>{FormChange::Shown, FormChange::Hidden, FormChange::Closed}));
}

TEST_F(FormTest, FormThatUnloadsItselfOnLoadIsNotShown) {
    frm.unloadOnLoad = true;
    frm.show(ShowMode::Modal);
    EXPECT_FALSE(frm.loaded());
    EXPECT_TRUE(ui.formsShown.empty());
}

TEST_F(FormTest, AShownFormCannotBeShownModally) {
    frm.show();
    EXPECT_THROW(frm.show(ShowMode::Modal), std::logic_error);
}

TEST_F(FormTest, FocusMovesBetweenReachableControls) {
    EventLog log;
    log.watch(frm.txtNote);
    log.watch(frm.cmdOK);
    EXPECT_TRUE(frm.txtNote.setFocus());
    EXPECT_TRUE(frm.cmdOK.setFocus());
    // Setting focus on the control that already has it raises no events.
    EXPECT_TRUE(frm.cmdOK.setFocus());
    frm.txtNote.setVisible(false);
    // A hidden control cannot take focus, so setFocus returns false and cmdOK stays active.
    EXPECT_FALSE(frm.txtNote.setFocus());
    EXPECT_EQ(frm.activeControl(), &frm.cmdOK);
    EXPECT_EQ(log.take(), (Lines{"txtNote_GotFocus", "txtNote_LostFocus", "cmdOK_GotFocus"}));
}

}  // namespace
}  // namespace kestrane::forms::test
