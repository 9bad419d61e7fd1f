/*
 * Tests of TextBox, the place where code and a person's typing meet. Code sets text with setText,
 * unaffected by MaxLength, Locked and Enabled; a person's input comes through userType key by key
 * or setTextFromUser, and those limits apply. Change is raised only when the text really changes,
 * after observers are told. Lengths, MaxLength and the selection count characters, not UTF-8
 * bytes. TextBoxTyping runs a table of keystroke cases, each checking the resulting text and the
 * number of Change events.
 */
#include "forms/TextBox.h"

#include <gtest/gtest.h>

#include "FormsTestSupport.h"

namespace kestrane::forms::test {
namespace {

class TextBoxTest : public ::testing::Test {
protected:
    // Watched in the constructor body, once all members exist.
    TextBoxTest() { log.watch(txt); }
    ScriptedUi ui;
    BareForm form{ui};
    TextBox txt{form, "txtName"};
    EventLog log;
};

// Emptying the text is a change too, so two of the three calls raise Change.
TEST_F(TextBoxTest, CodeRaisesChangeOnlyWhenTheTextChanges) {
    txt.setText("Flat 1");
    txt.setText("Flat 1");
    txt.setText("");
    EXPECT_EQ(log.take(), (Lines{"txtName_Change", "txtName_Change"}));
}

// Observers are called before onChange, and both already read the new text.
TEST_F(TextBoxTest, ViewsAreToldBeforeTheHandlerRunsAndHandlerSeesNewText) {
    Lines seen;
    txt.observe([&](Control& c, Property p) {
        if (p == Property::Text) seen.push_back("view " + static_cast<TextBox&>(c).text());
    });
    txt.onChange = [&] { seen.push_back("handler " + txt.text()); };
    txt.setText("x");
    EXPECT_EQ(seen, (Lines{"view x", "handler x"}));
}

// The person's text is cut to MaxLength characters: the four two-byte letters keep three, not the
// first three bytes.
TEST_F(TextBoxTest, MaxLengthCutsWhatThePersonEntersButNotWhatCodeSets) {
    txt.setMaxLength(3);
    txt.setText("abcdef");
    EXPECT_EQ(txt.text(), "abcdef");
    txt.setTextFromUser("uvwxyz");
    EXPECT_EQ(txt.text(), "uvw");
    txt.setTextFromUser("äöüß");  // characters, not bytes
    EXPECT_EQ(txt.text(), "äöü");
}

// maxLength 0 sets no limit; selStart and selLength place the caret and selection before typing;
// changes is the number of Change events expected.
struct TypingCase {
    const char* name;
    const char* before;
    int maxLength;
    int selStart;
    int selLength;
    bool multiLine;
    const char* keys;
    const char* after;
    int changes;
};

class TextBoxTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TextBoxTyping, TypesAtTheCaret) {
    const TypingCase& c = GetParam();
    ScriptedUi ui;
    BareForm form{ui};
    TextBox txt{form, "txt"};
    // The selection is set last, after the text it must lie inside.
    txt.setText(c.before);
    txt.setMaxLength(c.maxLength);
    txt.setMultiLine(c.multiLine);
    txt.setSelStart(c.selStart);
    txt.setSelLength(c.selLength);
    int changes = 0;
    txt.onChange = [&] { ++changes; };
    txt.userType(c.keys);
    EXPECT_EQ(txt.text(), c.after);
    EXPECT_EQ(changes, c.changes);
}

// A Change for each key that alters the text; keys past MaxLength are refused, but a selected
// character is still replaced; Backspace removes a whole CR LF pair; Enter adds CR LF only in a
// multi-line box.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxTyping,
    ::testing::Values(
        TypingCase{"AppendsOneChangePerKey", "", 0, 0, 0, false, "abc", "abc", 3},
        TypingCase{"InsertsAtCaret", "ac", 0, 1, 0, false, "b", "abc", 1},
        TypingCase{"RefusesKeysBeyondMaxLength", "", 3, 0, 0, false, "abcd", "abc", 3},
        TypingCase{"MaxLengthCountsCharacters", "", 2, 0, 0, false, "äöü", "äö", 2},
        TypingCase{"ReplacesSelectionAtMaxLength", "abc", 3, 1, 1, false, "X", "aXc", 1},
        TypingCase{"BackspaceDeletesBeforeCaret", "abc", 0, 3, 0, false, "\b", "ab", 1},
        TypingCase{"BackspaceDeletesSelection", "abcd", 0, 1, 2, false, "\b", "ad", 1},
        TypingCase{"BackspaceAtStartDoesNothing", "abc", 0, 0, 0, false, "\b", "abc", 0},
        TypingCase{"BackspaceTakesWholeLineBreak", "a\r\nb", 0, 3, 0, true, "\b", "ab", 1},
        TypingCase{"EnterBreaksMultiLine", "ab", 0, 1, 0, true, "\r", "a\r\nb", 1},
        TypingCase{"EnterInsertsNothingInOneLine", "ab", 0, 1, 0, false, "\r", "ab", 0},
        TypingCase{"OtherControlKeysInsertNothing", "ab", 0, 2, 0, false, "\x1b\t", "ab", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TextBoxTest, KeyPressHandlerSwallowsOrReplacesKeys) {
    // The usual handler of a box for codes: digits refused, letters in capitals.
    txt.onKeyPress = [](int& key) {
        // A key of 0 is dropped; a small letter minus ('a' - 'A') is its capital, so "a1b2" types
        // as "AB".
        if (key >= '0' && key <= '9') key = 0;
        if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    };
    txt.userType("a1b2");
    EXPECT_EQ(txt.text(), "AB");
}

// A locked box still raises KeyPress for each of the two keys but keeps its text and raises no
// Change.
TEST_F(TextBoxTest, LockedBoxRaisesKeyPressButKeepsItsText) {
    txt.setText("kept");
    log.take();
    txt.setLocked(true);
    int keys = 0;
    txt.onKeyPress = [&](int&) { ++keys; };
    txt.userType("xy");
    txt.setTextFromUser("other");
    EXPECT_EQ(txt.text(), "kept");
    EXPECT_EQ(keys, 2);
    EXPECT_TRUE(log.take().empty());
}

// A disabled box ignores typing and the person's text, while code can still set it.
TEST_F(TextBoxTest, DisabledBoxTakesCodeButNotThePerson) {
    txt.setEnabled(false);
    txt.userType("x");
    txt.setTextFromUser("y");
    EXPECT_EQ(txt.text(), "");
    txt.setText("z");
    EXPECT_EQ(txt.text(), "z");
}

// "Grün" has four characters, so from start 2 only two remain and selLength 10 is cut to 2, giving
// "ün"; shortening the text to one character moves the start to 1 and the length to 0.
TEST_F(TextBoxTest, SelectionIsKeptInsideTheText) {
    txt.setText("Grün");
    txt.setSelStart(2);
    txt.setSelLength(10);
    EXPECT_EQ(txt.selLength(), 2);
    EXPECT_EQ(txt.selText(), "ün");
    txt.setText("G");
    EXPECT_EQ(txt.selStart(), 1);
    EXPECT_EQ(txt.selLength(), 0);
}

}  // namespace
}  // namespace kestrane::forms::test
