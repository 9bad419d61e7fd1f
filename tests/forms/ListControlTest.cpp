/*
 * Tests of the list controls, ComboBox and ListBox, each built on a BareForm over a ScriptedUi,
 * with an EventLog turning raised events into handler names. Each test changes a list through code
 * (addItem, setListIndex, setText) or as a person would (userSelect, setTextFromUser), then checks
 * the items, the selection, the text and the events logged. itemsOf reads a list back as its
 * texts, so a whole list can be compared in one expectation. ComboTest gives most combo tests a
 * three-item combo whose log starts empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FormsTestSupport.h"
#include "forms/ComboBox.h"
#include "forms/ListBox.h"

namespace kestrane::forms::test {
namespace {

// Reads items 0 to listCount() - 1 in their shown order; an empty list gives an empty vector.
Lines itemsOf(const ListControl& list) {
    Lines items;
    for (int i = 0; i < list.listCount(); ++i) items.push_back(list.item(i));
    return items;
}

class ComboTest : public ::testing::Test {
protected:
    // The items are added before the log watches the combo, so nothing raised while filling it
    // reaches the log.
    ComboTest() {
        for (const char* code : {"A1", "B2", "C3"}) cbo.addItem(code);
        log.watch(cbo);
    }
    // Members are built in declaration order, so ui exists before form and form before cbo, which
    // each take the one above; reordering them would hand a control an unbuilt owner.
    ScriptedUi ui;
    BareForm form{ui};
    ComboBox cbo{form, "cboProperty"};
    EventLog log;
};

// The texts in the order they are added, and the order the sorted list must show.
struct SortCase {
    Lines added;
    Lines expected;
};

class SortedInsertion : public ::testing::TestWithParam<SortCase> {};

// The cases expect plain character-code order: capitals before small letters, a leading space and
// digits before letters, "10" before "9", a prefix before its longer texts, and the multi-byte "é"
// after "z".
TEST_P(SortedInsertion, ByCharacterCode) {
    ScriptedUi ui;
    BareForm form{ui};
    ListBox lst{form, "lst"};
    lst.setSorted(true);
    for (const auto& text : GetParam().added) lst.addItem(text);
    EXPECT_EQ(itemsOf(lst), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortedInsertion,
    ::testing::Values(SortCase{{"b", "a", "c"}, {"a", "b", "c"}},
                      SortCase{{"b", "B", "a", "A"}, {"A", "B", "a", "b"}},
                      SortCase{{"é", "z", "10", "9", " x"}, {" x", "10", "9", "z", "é"}},
                      SortCase{{"ab", "a", "abc"}, {"a", "ab", "abc"}}));

// Trace: "b" (data 1) gives [b]; "a" (data 2) goes to index 0, so newIndex() is 0; the second "b"
// (data 3) goes after the first, at index 2. Index 1 therefore holds data 1 and index 2 data 3.
TEST(ListControlTest, EqualTextsKeepTheirOrderAndNewIndexSaysWhereAnItemWent) {
    ScriptedUi ui;
    BareForm form{ui};
    ComboBox cbo{form, "cbo"};
    cbo.setSorted(true);
    for (int data : {1, 2, 3}) {
        cbo.addItem(data == 2 ? "a" : "b");
        cbo.setItemData(cbo.newIndex(), data);
    }
    EXPECT_EQ(itemsOf(cbo), (Lines{"a", "b", "b"}));
    EXPECT_EQ(cbo.itemData(1), 1);
    EXPECT_EQ(cbo.itemData(2), 3);
    cbo.addItem("z", 0);  // an explicit place wins over sorting
    EXPECT_EQ(cbo.item(0), "z");
}

// Click is raised on each call, even when the index does not change or is -1; the valid range is
// -1 to listCount() - 1, so 3 and -2 throw.
TEST_F(ComboTest, SettingListIndexRaisesClickEveryTimeAndTextFollows) {
    cbo.setListIndex(1);
    EXPECT_EQ(cbo.text(), "B2");
    cbo.setListIndex(1);
    cbo.setListIndex(-1);
    EXPECT_EQ(cbo.text(), "");
    EXPECT_EQ(log.take(), (Lines{"cboProperty_Click", "cboProperty_Click", "cboProperty_Click"}));
    EXPECT_THROW(cbo.setListIndex(3), std::out_of_range);
    EXPECT_THROW(cbo.setListIndex(-2), std::out_of_range);
}

// Trace: B2 is selected at 1; inserting B1 at 1 pushes it to 2; removing index 1 brings it back to
// 1; removing index 1 again removes the selected item itself, leaving -1 and empty text. Neither
// removal nor clear() logs an event.
TEST_F(ComboTest, SelectionFollowsItsItemAndRemovingItRaisesNothing) {
    cbo.setListIndex(1);
    log.take();
    cbo.addItem("B1", 1);
    EXPECT_EQ(cbo.listIndex(), 2);
    cbo.removeItem(1);
    EXPECT_EQ(cbo.listIndex(), 1);
    EXPECT_EQ(cbo.text(), "B2");
    cbo.removeItem(1);
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_EQ(cbo.text(), "");
    cbo.setListIndex(0);
    log.take();
    cbo.clear();
    EXPECT_EQ(cbo.listCount(), 0);
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_EQ(cbo.text(), "");
    EXPECT_TRUE(log.take().empty());
}

// Text set on an editable combo drops the selection even when it equals an item; the repeated
// equal text raises no second Change.
TEST_F(ComboTest, EditableTextRaisesChangeAndUnselects) {
    cbo.setListIndex(0);
    log.take();
    cbo.setText("C3");  // an item's text, but typed: nothing is selected
    cbo.setText("C3");
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_EQ(log.take(), Lines{"cboProperty_Change"});
    cbo.userSelect(2);
    EXPECT_EQ(log.take(), Lines{"cboProperty_Click"});
}

// In DropDownList style, code may only set an item's text, which selects that item and raises
// Click; a person's unknown text is dropped and the old text stays.
TEST_F(ComboTest, DropDownListTextSelectsTheItemOrIsRefused) {
    cbo.setStyle(ComboStyle::DropDownList);
    cbo.setText("C3");
    EXPECT_EQ(cbo.listIndex(), 2);
    EXPECT_EQ(log.take(), Lines{"cboProperty_Click"});
    EXPECT_THROW(cbo.setText("D4"), std::invalid_argument);
    cbo.setTextFromUser("D4");
    EXPECT_EQ(cbo.text(), "C3");
}

// A disabled combo ignores the person's selection and raises nothing.
TEST_F(ComboTest, PersonCannotSelectInADisabledCombo) {
    cbo.setEnabled(false);
    cbo.userSelect(1);
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_TRUE(log.take().empty());
}

// With one selection allowed, selecting an item makes it the listIndex, a new listIndex clears the
// old selection, and unselecting the selected item leaves listIndex at -1.
TEST(ListBoxTest, OneSelectionIsTheListIndex) {
    ScriptedUi ui;
    BareForm form{ui};
    ListBox lst{form, "lstTenants"};
    for (const char* t : {"Ann", "Bob", "Cy"}) lst.addItem(t);
    lst.setSelected(1, true);
    EXPECT_EQ(lst.listIndex(), 1);
    EXPECT_EQ(lst.text(), "Bob");
    lst.setListIndex(2);
    EXPECT_FALSE(lst.selected(1));
    EXPECT_EQ(lst.selCount(), 1);
    lst.setSelected(2, false);
    EXPECT_EQ(lst.listIndex(), -1);
}

// Replacing the items drops the old selection and raises one List notification; the data list is
// shorter than the items, so the third item gets data 0.
TEST(ListBoxTest, SetItemsReplacesTheListInOneChangeWithItsData) {
    ScriptedUi ui;
    BareForm form{ui};
    ListBox lst{form, "lstHistory"};
    lst.addItem("old");
    lst.setListIndex(0);
    int listChanges = 0;
    // Counts only List notifications; other properties also reach observers and must not be
    // counted.
    lst.observe([&](Control&, Property p) { listChanges += p == Property::List ? 1 : 0; });
    lst.setItems({"line 3", "line 7", "totals"}, {3, 7});
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(itemsOf(lst), (Lines{"line 3", "line 7", "totals"}));
    EXPECT_EQ(lst.itemData(1), 7);
    EXPECT_EQ(lst.itemData(2), 0);
    EXPECT_EQ(lst.listIndex(), -1);
}

// With Simple multi-select each click turns one item's selection over: item 0 is selected, item 2
// is selected, item 0 is unselected. Four events are expected from three clicks and two equal
// setSelected calls.
TEST(ListBoxTest, ClicksTurnSelectionsOverWhenSeveralAreAllowed) {
    ScriptedUi ui;
    BareForm form{ui};
    ListBox lst{form, "lstMonths"};
    EventLog log;
    log.watch(lst);
    lst.setMultiSelect(MultiSelect::Simple);
    for (const char* t : {"Jan", "Feb", "Mar"}) lst.addItem(t);
    lst.userSelect(0);
    lst.userSelect(2);
    lst.userSelect(0);
    EXPECT_FALSE(lst.selected(0));
    EXPECT_TRUE(lst.selected(2));
    EXPECT_EQ(lst.selCount(), 1);
    EXPECT_EQ(lst.listIndex(), 0);  // the focus, not the selection
    lst.setSelected(1, true);
    lst.setSelected(1, true);
    EXPECT_EQ(log.take().size(), 4u);
}

}  // namespace
}  // namespace kestrane::forms::test
