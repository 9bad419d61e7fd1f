/*
 * Checks that an exception thrown by an event handler goes, with its message, to the application's
 * onError instead of ending the program, and that the event loop keeps running.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <stdexcept>

#include "qt/SafeApplication.h"

namespace {

class Throwing : public QObject {
protected:
    void customEvent(QEvent*) override { throw std::runtime_error("file not found"); }
};

}  // namespace

TEST(SafeApplication, AnExceptionFromAHandlerIsReportedAndTheLoopGoesOn) {
    auto* application = dynamic_cast<kestrane::qt::SafeApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    std::string reported;
    application->onError = [&](const std::string& what) { reported = what; };
    Throwing target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, "file not found");
    // The one application object is shared by every test, so the handler is cleared before the
    // captured string goes out of scope.
    application->onError = nullptr;
}
