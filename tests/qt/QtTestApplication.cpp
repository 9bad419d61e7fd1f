// The one application object of the front end's tests, on the offscreen platform.
#include <gtest/gtest.h>

#include "qt/SafeApplication.h"
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtime_ = std::make_unique<QTemporaryDir>();
            qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
        }
        // The windows' places and any other settings go to a folder of the run, never the user's.
        settings_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_->path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
        application_ = std::make_unique<kestrane::qt::SafeApplication>(argc_, argv_);
    }
    void TearDown() override {
        application_.reset();
        runtime_.reset();
        settings_.reset();
    }

private:
    int argc_ = 1;
    char name_[9] = "qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QTemporaryDir> runtime_;
    std::unique_ptr<QTemporaryDir> settings_;
    std::unique_ptr<kestrane::qt::SafeApplication> application_;
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
