/*
 * Implements the Ui with queued answers: each prompt records its request in its script's asked
 * list and takes the next queued answer. When a queue is empty, a strict ScriptedUi throws
 * UnexpectedPrompt; otherwise it returns a default, which is defaultAnswer for messages and an
 * empty optional for dialogs. Modal forms go to a handler registered under the form's name and are
 * closed after it returns.
 */
#include "forms/ScriptedUi.h"

#include "forms/Form.h"

namespace kestrane::forms {
namespace {

template <class Request, class Answer>
Answer next(Script<Request, Answer>& script, const Request& request, bool strict,
            const std::string& what, Answer whenEmpty) {
    // The request is recorded before the queue is checked, so even a prompt that throws shows up
    // in asked.
    script.asked.push_back(request);
    if (script.answers.empty()) {
        if (strict) throw UnexpectedPrompt("no answer for " + what);
        return whenEmpty;
    }
    Answer answer = std::move(script.answers.front());
    script.answers.pop_front();
    return answer;
}

}  // namespace

void ScriptedUi::answer(std::initializer_list<MsgAnswer> answers) {
    // Answers are appended, so those from several calls are used in the order they were given.
    messages.answers.insert(messages.answers.end(), answers);
}

std::vector<std::string> ScriptedUi::messageTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages.asked) texts.push_back(m.text);
    return texts;
}

void ScriptedUi::onModal(const std::string& formName, FormHandler handler) {
    // A second handler for the same form name replaces the first.
    handlers_[formName] = std::move(handler);
}

MsgAnswer ScriptedUi::message(const Message& message) {
    return next(messages, message, strict, "the message \"" + message.text + "\"", defaultAnswer(message));
}

void ScriptedUi::showForm(Form& form, bool modal) {
    formsShown.push_back({form.name(), modal});
    // Modeless shows are only recorded.
    if (!modal) return;
    const auto handler = handlers_.find(form.name());
    if (handler != handlers_.end())
        handler->second(form);
    else if (strict)
        throw UnexpectedPrompt("no handler for the modal form " + form.name());
    // A form still visible after its handler is unloaded as if closed from its control menu; if
    // that is cancelled, this throws rather than leaving the form open.
    if (form.visible() && !form.unload(UnloadMode::ControlMenu))
        throw UnexpectedPrompt(form.name() + " stays open: closing it was cancelled");
}

std::optional<std::string> ScriptedUi::inputBox(const InputRequest& request) {
    return next(inputs, request, strict, "the input box \"" + request.prompt + "\"", std::optional<std::string>());
}

std::optional<PrinterChoice> ScriptedUi::choosePrinter(const PrinterRequest& request) {
    return next(printers, request, strict, "the printer dialog", std::optional<PrinterChoice>());
}

std::optional<FontChoice> ScriptedUi::chooseFont(const FontChoice& initial) {
    return next(fonts, initial, strict, "the font dialog", std::optional<FontChoice>());
}

std::optional<std::string> ScriptedUi::openFile(const FileRequest& request) {
    return next(openFiles, request, strict, "the open file dialog", std::optional<std::string>());
}

std::optional<std::string> ScriptedUi::saveFile(const FileRequest& request) {
    return next(saveFiles, request, strict, "the save file dialog", std::optional<std::string>());
}

std::optional<std::string> ScriptedUi::chooseFolder(const FolderRequest& request) {
    return next(folders, request, strict, "the folder dialog", std::optional<std::string>());
}

}  // namespace kestrane::forms
