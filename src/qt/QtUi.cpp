/*
 * Implements the Ui port with Qt. Prompts run as dialogs inside a counted nested loop, each shown
 * form gets one FormWindow kept in windows_ under the form's address, and a modal show spins a
 * QEventLoop until the form reports Hidden or Closed. A closed window moves to closedWindows_ and
 * is handed to deleteLater only when no nested loop is running. endProgram hides every window,
 * quits every modal loop and exits the application loop if run() is inside it.
 */
#include "qt/QtUi.h"

#include <QApplication>
#include <QTimer>

#include "qt/Dialogs.h"
#include "qt/QtText.h"

namespace kestrane::qt {

// RAII count of the loops now running; the last one to end deletes the windows that closed
// meanwhile.
class QtUi::NestedLoop {
public:
    explicit NestedLoop(QtUi& ui) : ui_(ui) { ++ui_.nestedLoops_; }
    ~NestedLoop() {
        if (--ui_.nestedLoops_ == 0) ui_.deleteClosedWindows();
    }
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

    // Runs `dialog` as one nested loop.
    template <class F>
    static auto run(QtUi& ui, F&& dialog) {
        // The guard lives until dialog() returns or throws, so the count always comes back down.
        const NestedLoop nested(ui);
        return dialog();
    }

private:
    QtUi& ui_;
};

QtUi::QtUi(const ShortDateForm& dateForm) : dateFormat_(qtDateFormat(dateForm)) {
    // Qt must not quit by itself on the last close; windowClosed and endProgram decide when the
    // loop ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtUi::~QtUi() {
    help_.reset();
    windows_.clear();
    closedWindows_.clear();
    // Windows closed earlier go now, while the application is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

forms::MsgAnswer QtUi::message(const forms::Message& message) {
    return NestedLoop::run(*this, [&] { return runMessageBox(message); });
}

std::optional<std::string> QtUi::inputBox(const forms::InputRequest& request) {
    return NestedLoop::run(*this, [&] { return runInputBox(request); });
}

std::optional<forms::PrinterChoice> QtUi::choosePrinter(const forms::PrinterRequest& request) {
    return NestedLoop::run(*this, [&] { return runPrinterDialog(request); });
}

std::optional<forms::FontChoice> QtUi::chooseFont(const forms::FontChoice& initial) {
    return NestedLoop::run(*this, [&] { return runFontDialog(initial); });
}

std::optional<std::string> QtUi::openFile(const forms::FileRequest& request) {
    return NestedLoop::run(*this, [&] { return runOpenFileDialog(request); });
}

std::optional<std::string> QtUi::saveFile(const forms::FileRequest& request) {
    return NestedLoop::run(*this, [&] { return runSaveFileDialog(request); });
}

std::optional<std::string> QtUi::chooseFolder(const forms::FolderRequest& request) {
    return NestedLoop::run(*this, [&] { return runFolderDialog(request); });
}

void QtUi::beep() { QApplication::beep(); }

FormWindow& QtUi::windowFor(forms::Form& form) {
    auto it = windows_.find(&form);
    // Made on the first request for a form and reused after; its close callback routes to
    // windowClosed for this form.
    if (it == windows_.end())
        it = windows_.emplace(&form, std::make_unique<FormWindow>(form, dateFormat_, [this, &form] { windowClosed(form); })).first;
    return *it->second;
}

QWidget* QtUi::windowOf(const forms::Form& form) const {
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : &it->second->widget();
}

void QtUi::showForm(forms::Form& form, bool modal) {
    if (ended_) return;
    windowFor(form).show(modal);
    if (!modal) return;
    QEventLoop loop;
    // Quits the modal loop once the form is hidden or unloaded; the observer is removed after the
    // loop.
    const int watch = form.observe([&loop](forms::Form&, forms::FormChange change) {
        if (change == forms::FormChange::Hidden || change == forms::FormChange::Closed) loop.quit();
    });
    {
        const NestedLoop nested(*this);
        // Kept on the stack so that endProgram can quit this loop from within it.
        modalLoops_.push_back(&loop);
        // Skips exec when the form was already hidden or the program ended during show, since the
        // observer would not fire for a change already past.
        if (form.visible() && !ended_) loop.exec(QEventLoop::DialogExec);
        modalLoops_.pop_back();
    }
    form.unobserve(watch);
}

void QtUi::windowClosed(const forms::Form& form) {
    const auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    letGo(std::move(it->second));
    windows_.erase(it);
    // The exit is queued and checked again when it runs, so a window shown in the same turn keeps
    // the program going; context_ drops the call if this Ui is gone.
    if (windows_.empty() && running_)
        QTimer::singleShot(0, &context_, [this] {
            if (windows_.empty() && running_) QCoreApplication::exit(0);
        });
}

void QtUi::letGo(std::unique_ptr<FormWindow> window) {
    closedWindows_.push_back(std::move(window));
    // Outside any nested loop the window goes at once; otherwise the last NestedLoop to end
    // deletes it.
    if (nestedLoops_ == 0) deleteClosedWindows();
}

void QtUi::deleteClosedWindows() {
    // Later, as the window may be in the middle of one of its own events.
    for (auto& window : closedWindows_) window.release()->deleteLater();
    closedWindows_.clear();
}

void QtUi::showHelp(const std::string& page) {
    if (ended_) return;
    if (!help_) help_ = std::make_unique<HelpWindow>();
    if (page == forms::HelpIndex) help_->openIndex();
    else help_->openPage(toQt(page));
}

void QtUi::endProgram() {
    ended_ = true;
    if (help_) help_->hide();
    // Moved out first, so that any windowClosed reached while these windows are hidden finds no
    // entry and returns.
    auto windows = std::move(windows_);
    windows_.clear();
    for (auto& [form, window] : windows) {
        window->detach();
        window->widget().hide();
        letGo(std::move(window));
    }
    for (QEventLoop* loop : modalLoops_) loop->quit();
    // Outside the application's loop there is nothing more to stop; exit() would stop the
    // loops that come later instead.
    if (running_) QCoreApplication::exit(0);
}

int QtUi::run() {
    // Nothing to run: 0 at once without entering the loop.
    if (ended_ || windows_.empty()) return 0;
    running_ = true;
    const int code = QApplication::exec();
    running_ = false;
    return code;
}

}  // namespace kestrane::qt
