#pragma once
// A Ui that never waits for a person: it records every message and window it is asked to
// show and answers from queues. Tests use it to drive form models; the command-line tool
// uses it to answer the way its options say.
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Ui.h"

namespace kestrane::forms {

// A prompt that strict mode has no answer for.
class UnexpectedPrompt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one kind of prompt was asked, and the answers still to give, first in front.
template <class Request, class Answer>
struct Script {
    std::vector<Request> asked;
    std::deque<Answer> answers;
};

class ScriptedUi : public Ui {
public:
    struct ShownForm {
        std::string name;
        bool modal = false;
        friend bool operator==(const ShownForm&, const ShownForm&) = default;
    };

    // When a queue runs out, a message box gives its default button's answer and a dialog is
    // cancelled; a modal form with no handler is closed as by its close box. In strict mode
    // each of these throws UnexpectedPrompt instead (the prompt is still recorded).
    bool strict = false;

    Script<Message, MsgAnswer> messages;
    Script<InputRequest, std::optional<std::string>> inputs;
    Script<PrinterRequest, std::optional<PrinterChoice>> printers;
    Script<FontChoice, std::optional<FontChoice>> fonts;
    Script<FileRequest, std::optional<std::string>> openFiles;
    Script<FileRequest, std::optional<std::string>> saveFiles;
    Script<FolderRequest, std::optional<std::string>> folders;
    std::vector<ShownForm> formsShown;
    int beeps = 0;
    bool programEnded = false;
    std::vector<std::string> helpPages;  // the help pages asked for, in order

    void answer(std::initializer_list<MsgAnswer> answers);
    // The texts of the messages shown, in order.
    std::vector<std::string> messageTexts() const;

    // Runs while the form of that name is shown modally, in place of the person. A form the
    // handler leaves visible is then unloaded as by its close box; one it hid stays loaded
    // for its caller to read. If that unload is cancelled, UnexpectedPrompt is thrown,
    // since a person would still be looking at the window.
    using FormHandler = std::function<void(Form&)>;
    void onModal(const std::string& formName, FormHandler handler);
    // The same with the form model's own type: onModal<PickFrm>("PickFrm", [](PickFrm& f) {...}).
    template <class F, class H>
    void onModal(const std::string& formName, H handler) {
        onModal(formName, FormHandler([h = std::move(handler)](Form& form) { h(dynamic_cast<F&>(form)); }));
    }

    MsgAnswer message(const Message& message) override;
    void showForm(Form& form, bool modal) override;
    std::optional<std::string> inputBox(const InputRequest& request) override;
    std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<std::string> openFile(const FileRequest& request) override;
    std::optional<std::string> saveFile(const FileRequest& request) override;
    std::optional<std::string> chooseFolder(const FolderRequest& request) override;
    void beep() override { ++beeps; }
    void endProgram() override { programEnded = true; }
    void showHelp(const std::string& page) override { helpPages.push_back(page); }

private:
    std::map<std::string, FormHandler, std::less<>> handlers_;
};

}  // namespace kestrane::forms
