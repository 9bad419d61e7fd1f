#pragma once
// A record file as the windows use it. Every operation runs under the error convention of the
// routine it is given (an error is logged with the window's name and the operation goes on);
// what must not go on after an error says so in its result. A write goes only to a record
// that stands in the file: a new record is appended.
#include <optional>
#include <string>
#include <string_view>

#include "app/Window.h"
#include "core/platform/FileError.h"

namespace kestrane {

template <class File>
class RecordService {
public:
    using Record = typename File::Record;

    // `what` names a record in the message shown when one cannot be read ("property").
    RecordService(Window& window, std::string what) : window_(window), what_(std::move(what)) {}

    // The records the file holds now, counted from its length.
    int count(std::string_view routine) {
        int n = 0;
        onFile(routine, [&](File& file) { n = file.count(); });
        return n;
    }
    // Record n; a record that cannot be read reads as blank.
    Record read(int n, std::string_view routine) {
        Record r;
        onFile(routine, [&](File& file) { r = file.read(n); });
        return r;
    }
    // Record n read afresh before a save changes it, so that the fields other windows saved
    // keep what they hold. When it cannot be read the person is told and there is nothing to
    // write over.
    std::optional<Record> readToChange(int n, std::string_view routine) {
        Record r;
        if (!onFile(routine, [&](File& file) { r = file.read(n); })) {
            window_.tell("The changes were not saved: the " + what_ + " could not be read from its file.",
                         forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
            return std::nullopt;
        }
        return r;
    }
    // Writes over record n; false when nothing was written, and the person is told.
    bool write(int n, const Record& record, std::string_view routine) {
        return onFileChanging(routine, "The changes were not saved", [&](File& file) {
            if (n < 1 || n > file.count())
                throw FileError(err::BadRecordNumber, "Record " + std::to_string(n) + " is not on file; nothing was written");
            file.write(n, record);
        });
    }
    // Appends a new record; its number, or 0 when it could not be written, and the person is
    // told.
    int append(const Record& record, std::string_view routine) {
        int n = 0;
        onFileChanging(routine, "The new " + what_ + " was not saved", [&](File& file) { n = file.append(record); });
        return n;
    }
    // Deletes record n; when that fails the person is told that nothing was deleted.
    bool remove(int n, std::string_view routine) {
        return onFileChanging(routine, "The " + what_ + " was not deleted", [&](File& file) { file.remove(n); });
    }

protected:
    Window& window() { return window_; }
    template <class F>
    bool onFile(std::string_view routine, F&& f) {
        return window_.step(routine, [&] {
            File file(window_.session.store);
            file.open();
            f(file);
        });
    }

    // The same for a change of the file: when it fails, the person is told `notDone` and that
    // the file is as it was.
    template <class F>
    bool onFileChanging(std::string_view routine, const std::string& notDone, F&& f) {
        File file(window_.session.store);
        return window_.changeStep(routine, notDone + "; " + file.name() + " is as it was.", [&] {
            file.open();
            f(file);
        });
    }

private:
    Window& window_;
    std::string what_;
};

}  // namespace kestrane
