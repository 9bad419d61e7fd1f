#pragma once
// The Ui port on the desktop: Qt dialogs for the prompts, and a window for every form model
// that is shown, made the first time and kept until the form unloads. A modal show runs a
// nested event loop until the form is hidden or unloaded. The program ends when the model
// ends it, or when the last window has closed.
#include <QEventLoop>
#include <QObject>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "core/platform/ShortDateForm.h"
#include "forms/Ui.h"
#include "qt/FormWindow.h"
#include "qt/HelpWindow.h"

namespace kestrane::qt {

class QtUi final : public forms::Ui {
public:
    // Needs the QApplication; forms shown through it must not outlive it. Dates show in the
    // system's short date form.
    explicit QtUi(const ShortDateForm& dateForm = {});
    ~QtUi() override;
    QtUi(const QtUi&) = delete;
    QtUi& operator=(const QtUi&) = delete;

    forms::MsgAnswer message(const forms::Message& message) override;
    void showForm(forms::Form& form, bool modal) override;
    std::optional<std::string> inputBox(const forms::InputRequest& request) override;
    std::optional<forms::PrinterChoice> choosePrinter(const forms::PrinterRequest& request) override;
    std::optional<forms::FontChoice> chooseFont(const forms::FontChoice& initial) override;
    std::optional<std::string> openFile(const forms::FileRequest& request) override;
    std::optional<std::string> saveFile(const forms::FileRequest& request) override;
    std::optional<std::string> chooseFolder(const forms::FolderRequest& request) override;
    void beep() override;
    void endProgram() override;
    // Opens the one help window of the run at that page, or at its index for forms::HelpIndex.
    void showHelp(const std::string& page) override;

    // Runs the application's event loop until the program ends; returns its exit code, or 0
    // at once when the program has ended already or has no window to show.
    int run();
    bool ended() const { return ended_; }
    // The window of a form, or null while it has none.
    QWidget* windowOf(const forms::Form& form) const;
    // The help window, or null while none has been asked for.
    HelpWindow* helpWindow() const { return help_.get(); }

private:
    class NestedLoop;

    FormWindow& windowFor(forms::Form& form);
    void windowClosed(const forms::Form& form);
    void letGo(std::unique_ptr<FormWindow> window);
    void deleteClosedWindows();

    std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
    std::vector<QEventLoop*> modalLoops_;
    // Dialogs and modal windows running event loops of their own. A window that closes
    // meanwhile may still have its handlers on the stack below them: it is deleted only when
    // they have all returned.
    int nestedLoops_ = 0;
    std::vector<std::unique_ptr<FormWindow>> closedWindows_;
    QString dateFormat_;
    bool running_ = false;
    bool ended_ = false;
    std::unique_ptr<HelpWindow> help_;
    QObject context_;  // for calls queued to the event loop, so that they die with this Ui
};

}  // namespace kestrane::qt
