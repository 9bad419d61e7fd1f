#pragma once
// The base of this program's window models: a form with the run it belongs to, and the few
// things every window does (its entries in the event log, the error convention, a copy of the
// configuration record).
#include <optional>
#include <string>
#include <string_view>

#include "app/App.h"
#include "core/log/ErrorConvention.h"
#include "core/records/LandlordRecord.h"
#include "forms/Form.h"

namespace kestrane {

class Window : public forms::Form {
public:
    Window(App& a, std::string name) : forms::Form(a.ui, std::move(name)), app(a), session(a.session) {}

    App& app;
    Session& session;

    // "WindowName_Routine", as the event log names an operation.
    std::string operation(std::string_view routine) const { return name() + "_" + std::string(routine); }
    // The entry line of an operation that starts.
    void logEntry(std::string_view routine) { session.log.entry(operation(routine)); }
    // A step under the error convention: an error is logged and the operation goes on.
    template <class F>
    bool step(std::string_view routine, F&& f) {
        return logged(session.log, operation(routine), std::forward<F>(f));
    }

    // A step that changes a file: when it fails, the error is logged and the person is told
    // `notDone` (what was not done and that the file is as it was) and why. Returns whether
    // the step ran.
    template <class F>
    bool changeStep(std::string_view routine, const std::string& notDone, F&& f) {
        const auto failure = failureOf(session.log, operation(routine), std::forward<F>(f));
        if (failure) tellNotDone(notDone, *failure);
        return !failure;
    }

    // This window's copy of the configuration record, read afresh from the data folder.
    LandlordRecord readLandlord();
    void writeLandlord(const LandlordRecord& record);

    forms::MsgAnswer tell(const std::string& text, forms::MsgButtons buttons = forms::MsgButtons::OK,
                          forms::MsgIcon icon = forms::MsgIcon::None, int defaultButton = 1, const std::string& title = {});
    void tellNotDone(const std::string& notDone, const std::string& why);
    // Shows the message that refuses a box before a save, when there is one; returns whether
    // there was.
    bool boxRefused(const std::optional<std::string>& problem);
    // Shows "Access Denied - PassWord Protected" when `denied`; returns `denied`.
    bool refused(bool denied);
    // A button that acts on the chosen line of a list, pressed while none is chosen: says what
    // to do first ("print", "delete", "edit") and does nothing else.
    void tellNothingChosen(const std::string& action);
    // For a window of the program that this version does not have yet.
    void notAvailableYet(const std::string& what);
};

}  // namespace kestrane
