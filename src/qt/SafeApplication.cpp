/*
 * Wraps Qt's event delivery so an exception escaping any handler is caught, passed to onError or
 * printed to stderr, and the event counts as not handled.
 */
#include "qt/SafeApplication.h"

#include <exception>
#include <iostream>

namespace kestrane::qt {

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (onError) onError(e.what());
        else std::cerr << "kestrane: " << e.what() << '\n';
    } catch (...) {
        if (onError) onError("unknown error");
        else std::cerr << "kestrane: unknown error\n";
    }
    return false;
}

}  // namespace kestrane::qt
