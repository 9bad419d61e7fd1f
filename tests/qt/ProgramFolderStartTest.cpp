// The program's start in its program folder: the folder chosen and made, and a folder another
// copy has open refused with a message box that names it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>

#include "core/platform/ProgramFolder.h"
#include "qt/ProgramFolderStart.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using kestrane::test::TempFolder;

namespace {

// The environment the start reads, set for one test and put back after it, with the current folder.
class ProgramFolderStart : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"KESTRANE_HOME", "HOME", "XDG_DATA_HOME"}) saved_.emplace_back(name, qgetenv(name));
        qputenv("HOME", top.path().c_str());
        qputenv("XDG_DATA_HOME", (top / "data").c_str());
        qunsetenv("KESTRANE_HOME");
        cwd_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(cwd_);
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // Starts in the program folder, answering any message box and keeping its text.
    std::unique_ptr<kestrane::FolderLock> start() {
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text().toStdString();
                box->done(QMessageBox::Ok);
            }
        });
        person.start(20);
        return kestrane::qt::enterProgramFolder();
    }

    TempFolder top;
    std::string message;

private:
    std::vector<std::pair<const char*, QByteArray>> saved_;
    fs::path cwd_;
};

}  // namespace

TEST_F(ProgramFolderStart, AFreshStartMakesTheDataFolderAndWorksInIt) {
    const auto lock = start();
    ASSERT_TRUE(lock && lock->held()) << message;
    EXPECT_EQ(fs::current_path(), fs::canonical(top / "data/Kestrane"));
    EXPECT_TRUE(fs::exists(top / "data/Kestrane" / kestrane::FolderLock::FileName));
}

TEST_F(ProgramFolderStart, ARelativeKestraneHomeIsTakenFromTheFolderTheProgramStartsIn) {
    fs::current_path(top.path());
    qputenv("KESTRANE_HOME", "rentals");
    const auto lock = start();
    ASSERT_TRUE(lock && lock->held()) << message;
    EXPECT_EQ(fs::current_path(), fs::canonical(top / "rentals"));
    EXPECT_TRUE(fs::exists(top / "rentals" / kestrane::FolderLock::FileName));
}

TEST_F(ProgramFolderStart, ASecondCopyOnTheSameFolderIsToldWhichFolderIsInUseAndStops) {
    const fs::path home = top / "rentals";
    fs::create_directory(home);
    qputenv("KESTRANE_HOME", home.c_str());
    kestrane::FolderLock first(home);
    ASSERT_TRUE(first.held());
    EXPECT_EQ(start(), nullptr);
    EXPECT_NE(message.find("The program folder " + home.string() + " is in use by another copy of Kestrane"),
              std::string::npos)
        << message;
}
