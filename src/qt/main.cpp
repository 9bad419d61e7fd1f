// kestrane: the program with its windows.
#include <QApplication>
#include <filesystem>

#include "app/App.h"
#include "app/Session.h"
#include "core/platform/Clock.h"
#include "qt/QtUi.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrane"));
    kestrane::SystemClock clock;
    kestrane::Session session(std::filesystem::current_path(), clock);
    kestrane::qt::QtUi ui(session.dateForm);
    kestrane::App app(session, ui);
    app.start();
    if (app.ended()) return 0;
    return ui.run();
}
