#pragma once
// One step of an operation under the error convention: an error is written to the event log
// with the operation's name, number and description, and the operation goes on with its next
// step. Steps whose failure would lose or corrupt data are not run this way: they stop the
// operation and tell the person.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/EventLog.h"
#include "core/platform/FileError.h"

namespace kestrane {

// Runs a step whose failure the caller acts on: an error is logged and its description
// returned; nothing when the step ran.
template <class F>
std::optional<std::string> failureOf(EventLog& log, std::string_view operation, F&& step) {
    try {
        step();
        return std::nullopt;
    } catch (const FileError& e) {
        log.error(operation, e);
        return e.description();
    } catch (const std::exception& e) {
        log.error(operation, err::PathFileAccessError, e.what());
        return std::string(e.what());
    }
}

// Returns whether the step ran without error.
template <class F>
bool logged(EventLog& log, std::string_view operation, F&& step) {
    return !failureOf(log, operation, std::forward<F>(step));
}

}  // namespace kestrane
