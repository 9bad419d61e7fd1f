#include "qt/ProgramFolderStart.h"

#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "qt/QtText.h"

namespace kestrane::qt {

namespace {

void refuse(const std::string& text) {
    QMessageBox::critical(nullptr, QStringLiteral("Kestrane"), toQt(text));
}

}  // namespace

std::unique_ptr<FolderLock> enterProgramFolder() {
    namespace fs = std::filesystem;
    // The data folder is named here rather than taken as AppDataLocation, which would grow an
    // organisation folder as soon as an organisation name is set for the settings.
    const fs::path data =
        fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "Kestrane";
    std::error_code ec;
    // Made whole before the program changes into it, so that it still names the same folder after.
    const fs::path folder =
        fs::absolute(chooseProgramFolder(std::getenv("KESTRANE_HOME"), QDir::homePath().toStdString(), data), ec);
    if (!ec) fs::create_directories(folder, ec);
    if (!ec) fs::current_path(folder, ec);
    if (ec) {
        refuse("The program folder " + folder.string() + " could not be made or entered: " + ec.message());
        return nullptr;
    }
    auto lock = std::make_unique<FolderLock>(folder);
    if (lock->held()) return lock;
    refuse(folderLockRefusal(*lock, folder));
    return nullptr;
}

}  // namespace kestrane::qt
