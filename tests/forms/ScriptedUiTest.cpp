/*
 * Tests of ScriptedUi, which answers message boxes, dialogs and modal forms from queued answers
 * and registered handlers and records each request. Message answers are taken in turn; once the
 * queue is empty the message's default button answers, or, in strict mode, UnexpectedPrompt is
 * thrown after the request is recorded. Each dialog kind (printers, fonts, inputs, folders) has
 * its own answers and asked lists, and an empty queue gives an empty result. onModal handlers run
 * when a form is shown modally; a form they leave open is unloaded afterwards.
 */
#include "forms/ScriptedUi.h"

#include <gtest/gtest.h>

#include "FormsTestSupport.h"
#include "forms/CommandButton.h"
#include "forms/TextBox.h"

namespace kestrane::forms::test {
namespace {

// defaultButton counts the box's buttons from 1: YesNoCancel with 3 answers Cancel,
// AbortRetryIgnore with 2 answers Retry.
struct DefaultCase {
    MsgButtons buttons;
    int defaultButton;
    MsgAnswer expected;
};

class DefaultAnswer : public ::testing::TestWithParam<DefaultCase> {};

// The last case gives YesNo a default of 3, beyond its two buttons, and expects Yes, its first
// button.
TEST_P(DefaultAnswer, IsTheDefaultButtonsOnceTheQueueIsEmpty) {
    ScriptedUi ui;
    const auto& c = GetParam();
    EXPECT_EQ(ui.message({.text = "?", .buttons = c.buttons, .defaultButton = c.defaultButton}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultAnswer,
                         ::testing::Values(DefaultCase{MsgButtons::OK, 1, MsgAnswer::OK},
                                           DefaultCase{MsgButtons::OKCancel, 2, MsgAnswer::Cancel},
                                           DefaultCase{MsgButtons::YesNo, 2, MsgAnswer::No},
                                           DefaultCase{MsgButtons::YesNoCancel, 3, MsgAnswer::Cancel},
                                           DefaultCase{MsgButtons::AbortRetryIgnore, 2, MsgAnswer::Retry},
                                           DefaultCase{MsgButtons::RetryCancel, 1, MsgAnswer::Retry},
                                           DefaultCase{MsgButtons::YesNo, 3, MsgAnswer::Yes}));

// Two queued answers serve the first two messages; the third finds the queue empty and takes its
// default, OK. asked keeps each Message whole, so the first compares equal to save in every field.
TEST(ScriptedUiTest, AnswersInTurnAndRecordsEachMessageWhole) {
    ScriptedUi ui;
    ui.answer({MsgAnswer::No, MsgAnswer::Yes});
    const Message save{"Save Changes ?", MsgButtons::YesNoCancel, MsgIcon::Question, 1, "Property"};
    EXPECT_EQ(ui.message(save), MsgAnswer::No);
    EXPECT_EQ(ui.message({.text = "Sure?", .buttons = MsgButtons::YesNo}), MsgAnswer::Yes);
    EXPECT_EQ(ui.message({.text = "Done."}), MsgAnswer::OK);
    ASSERT_EQ(ui.messages.asked.size(), 3u);
    EXPECT_EQ(ui.messages.asked[0], save);
    EXPECT_EQ(ui.messageTexts(), (Lines{"Save Changes ?", "Sure?", "Done."}));
}

// The unanswered message is still recorded before the throw; file dialogs and modal forms without
// an answer or handler throw too.
TEST(ScriptedUiTest, StrictModeThrowsOnAPromptWithoutAnswer) {
    ScriptedUi ui;
    ui.strict = true;
    EXPECT_THROW(ui.message({.text = "Unexpected"}), UnexpectedPrompt);
    EXPECT_EQ(ui.messageTexts(), Lines{"Unexpected"});
    EXPECT_THROW(ui.openFile({}), UnexpectedPrompt);
    BareForm dialog{ui, "AboutFrm"};
    EXPECT_THROW(dialog.show(ShowMode::Modal), UnexpectedPrompt);
}

// Each dialog takes one queued answer; the second call of each kind finds its queue empty and
// returns an empty result, as a cancelled dialog would. asked keeps what the caller passed, not
// the answer.
TEST(ScriptedUiTest, DialogsAnswerFromTheirQueuesThenCancel) {
    ScriptedUi ui;
    ui.printers.answers.push_back(PrinterChoice{.pdfPath = "/tmp/bills.pdf"});
    ui.fonts.answers.push_back(FontChoice{"Arial", 12, true, false});
    ui.inputs.answers.push_back("42");
    ui.folders.answers.push_back("/data/MyBus");

    const auto printer = ui.choosePrinter({.title = "Print bills"});
    ASSERT_TRUE(printer);
    EXPECT_TRUE(printer->toPdf());
    EXPECT_EQ(ui.chooseFont({"Courier New", 10})->name, "Arial");
    EXPECT_EQ(ui.inputBox({.prompt = "Number of copies"}), "42");
    EXPECT_EQ(ui.chooseFolder({}), "/data/MyBus");
    EXPECT_EQ(ui.fonts.asked.at(0).name, "Courier New");
    EXPECT_EQ(ui.inputs.asked.at(0).prompt, "Number of copies");

    EXPECT_FALSE(ui.choosePrinter({}));
    EXPECT_FALSE(ui.inputBox({}));
    EXPECT_FALSE(ui.saveFile({}));
}

// A dialog that hides itself on OK, so that its caller can read it before unloading it.
class CodeDlg : public Form {
public:
    // OK only hides the form, so a modal show returns with it still loaded and its fields
    // readable.
    explicit CodeDlg(Ui& ui) : Form(ui, "CodeDlg") {
        cmdOK.onClick = [this] { hide(); };
    }
    // Counts Form_Unload calls, to show whether ScriptedUi unloaded the form.
    int unloads = 0;
    TextBox txtCode{*this, "txtCode"};
    CommandButton cmdOK{*this, "cmdOK"};

protected:
    void Form_Unload(bool&) override { ++unloads; }
};

// The typed handler receives the form as CodeDlg, so it can reach its controls; clicking OK hides
// it, so it stays loaded, and formsShown records its name with true for modal.
TEST(ScriptedUiTest, ModalHandlerAnswersTheFormInPlaceOfThePerson) {
    ScriptedUi ui;
    CodeDlg dlg{ui};
    ui.onModal<CodeDlg>("CodeDlg", [](CodeDlg& d) {
        d.txtCode.userType("FLAT7");
        d.cmdOK.click();
    });
    dlg.show(ShowMode::Modal);
    EXPECT_TRUE(dlg.loaded());
    EXPECT_EQ(dlg.txtCode.text(), "FLAT7");
    EXPECT_EQ(ui.formsShown, (std::vector<ScriptedUi::ShownForm>{{"CodeDlg", true}}));
}

// The handler neither hides nor unloads the form, so ScriptedUi unloads it after the handler,
// calling Form_Unload exactly once.
TEST(ScriptedUiTest, ModalFormLeftOpenIsClosedAfterItsHandler) {
    ScriptedUi ui;
    CodeDlg dlg{ui};
    bool handled = false;
    ui.onModal("CodeDlg", [&](Form&) { handled = true; });
    dlg.show(ShowMode::Modal);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(dlg.loaded());
    EXPECT_EQ(dlg.unloads, 1);
}

}  // namespace
}  // namespace kestrane::forms::test
