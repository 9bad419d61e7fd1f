// kestrane: the program with its windows.
#include <exception>
#include <filesystem>

#include <QIcon>

#include "app/App.h"
#include "app/Session.h"
#include "property/PropertyEditFrm.h"
#include "core/platform/Clock.h"
#include "qt/ProgramFolderStart.h"
#include "qt/ProgramWindows.h"
#include "qt/QtPrinterPort.h"
#include "qt/QtUi.h"
#include "qt/SafeApplication.h"

// Builds the application object first, then enters the program folder, because the session below
// takes the current directory as its data folder. If the folder cannot be entered, nothing is made
// and the exit code is 1.
int main(int argc, char** argv) {
    kestrane::qt::SafeApplication application(argc, argv);
    kestrane::qt::SafeApplication::setApplicationName(QStringLiteral("Kestrane"));
    kestrane::qt::SafeApplication::setDesktopFileName(QStringLiteral("org.kestrane.Kestrane"));
    kestrane::qt::SafeApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kestrane-256.png")));
    const auto folderLock = kestrane::qt::enterProgramFolder();
    if (!folderLock) return 1;
    kestrane::SystemClock clock;
    kestrane::Session session(std::filesystem::current_path(), clock);
    kestrane::qt::QtUi ui(session.dateForm);
    kestrane::App app(session, ui);
    app.useWindowTypes(kestrane::qt::programWindows());
    kestrane::qt::QtPrinterPort printers;
    app.usePrinters(printers);
    // Every unexpected error is logged and told to the user with an OK box. The handler keeps
    // session and ui by reference, and both live until main returns.
    application.onError = [&](const std::string& what) {
        session.log.error("Kestrane_Unexpected", 0, what);
        ui.message(kestrane::forms::Message{"The last action could not be completed: " + what,
                                            kestrane::forms::MsgButtons::OK, kestrane::forms::MsgIcon::Exclamation});
    };
    // An exception thrown while the first window starts goes through the same handler instead of
    // ending the program.
    try {
        app.start<kestrane::PropertyEditFrm>();
    } catch (const std::exception& e) {
        application.onError(e.what());
    }
    // When starting has already ended the app, the event loop is not run.
    if (app.ended()) return 0;
    return ui.run();
}
