#pragma once
// A record service of the store (PropertyService, TenantService) as the windows use it. Every
// operation runs under the error convention of the routine it is given (an error is logged with
// the window's name and the operation goes on); what must not go on after an error says so in
// its result, and the person is told.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/Window.h"

namespace kestrane {

template <class Service>
class RecordService {
public:
    using Record = typename Service::Record;

    // `what` names a record in the message shown when one cannot be read ("property").
    RecordService(Window& window, std::string what)
        : window_(window), service_(window.session.store), what_(std::move(what)) {}

    // The records the file holds now, counted from its length.
    int count(std::string_view routine) {
        return value(routine, [&](Service& s) { return s.count(); });
    }
    // Record n; a record that cannot be read reads as blank.
    Record read(int n, std::string_view routine) {
        return value(routine, [&](Service& s) { return s.read(n); });
    }
    // Record n read afresh before a save changes it, so that the fields other windows saved
    // keep what they hold. When it cannot be read the person is told and there is nothing to
    // write over.
    std::optional<Record> readToChange(int n, std::string_view routine) {
        Record r;
        if (!onFile(routine, [&](Service& s) { r = s.read(n); })) {
            window_.tell("The changes were not saved: the " + what_ + " could not be read from its file.",
                         forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
            return std::nullopt;
        }
        return r;
    }
    // Writes over record n; false when nothing was written, and the person is told.
    bool write(int n, const Record& record, std::string_view routine) {
        return onFileChanging(routine, "The changes were not saved", [&](Service& s) { s.write(n, record); });
    }
    // Appends a new record; its number, or 0 when it could not be written, and the person is
    // told.
    int append(const Record& record, std::string_view routine) {
        int n = 0;
        onFileChanging(routine, "The new " + what_ + " was not saved", [&](Service& s) { n = s.append(record); });
        return n;
    }
    // Deletes record n; when that fails the person is told that nothing was deleted.
    bool remove(int n, std::string_view routine) {
        return onFileChanging(routine, "The " + what_ + " was not deleted", [&](Service& s) { s.remove(n); });
    }

protected:
    Window& window() { return window_; }
    // What `f` gets from the service; a blank value (0, empty, false) when it fails.
    template <class F>
    auto value(std::string_view routine, F&& f) {
        std::invoke_result_t<F, Service&> out{};
        onFile(routine, [&](Service& s) { out = f(s); });
        return out;
    }
    template <class F>
    bool onFile(std::string_view routine, F&& f) {
        return window_.step(routine, [&] { f(service_); });
    }
    // The same for a change of the file: when it fails, the person is told `notDone` and that
    // the file is as it was.
    template <class F>
    bool onFileChanging(std::string_view routine, const std::string& notDone, F&& f) {
        return window_.changeStep(routine, notDone + "; " + service_.fileName() + " is as it was.", [&] { f(service_); });
    }

private:
    Window& window_;
    Service service_;
    std::string what_;
};

}  // namespace kestrane
