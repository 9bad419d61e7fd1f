#pragma once
// The application object. An exception that escapes a window's handler stops the action that
// raised it, not the program: it is reported and the event loop goes on.
#include <QApplication>

#include <functional>
#include <string>

namespace kestrane::qt {

class SafeApplication : public QApplication {
public:
    SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // Told what went wrong; by default the message goes to stderr.
    std::function<void(const std::string&)> onError;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kestrane::qt
