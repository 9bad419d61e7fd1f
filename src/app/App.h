#pragma once
// One run of the program: the session's values, the Ui, and the windows, each made the first
// time it is needed and kept for the run, as the windows of a desktop program are.
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "app/Session.h"
#include "forms/Form.h"
#include "forms/Ui.h"

namespace kestrane {

class WindowTypes;
namespace print {
class PrinterPort;
}

class App {
public:
    App(Session& s, forms::Ui& u) : session(s), ui(u) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Session& session;
    forms::Ui& ui;

    // The window of that type; window models are constructed as F(App&).
    template <class F>
    F& window() {
        auto it = windows_.find(std::type_index(typeid(F)));
        if (it == windows_.end()) it = windows_.emplace(std::type_index(typeid(F)), std::make_unique<F>(*this)).first;
        return static_cast<F&>(*it->second);
    }

    // The program's windows by name, for a window that opens one of a subsystem above its own
    // (the main window opens billing, the ledger, the reports ...). `main` hands them over.
    void useWindowTypes(const WindowTypes& types) { types_ = &types; }
    // The run's window of that name, or nothing when the program has no such window.
    forms::Form* windowNamed(std::string_view name);

    // Where printed documents go; `main` hands it over. Without one nothing can be printed.
    void usePrinters(print::PrinterPort& printers) { printers_ = &printers; }
    print::PrinterPort* printers() const { return printers_; }

    // Shows the main window, which `main` chooses; the first run happens in its load.
    template <class MainWindow>
    void start() {
        window<MainWindow>().show();
    }
    // Loads every window anew from the files: each loaded window but `main` and `keep` is
    // unloaded, `main` is unloaded and shown again (its load runs anew), and the windows that
    // were on view are shown again.
    void loadAfresh(forms::Form& main, const forms::Form& keep);
    // Ends the run: every file is closed and the Ui is told to stop.
    void end();
    bool ended() const { return session.endRequested; }

private:
    std::map<std::type_index, std::unique_ptr<forms::Form>> windows_;
    const WindowTypes* types_ = nullptr;
    print::PrinterPort* printers_ = nullptr;
};

}  // namespace kestrane
