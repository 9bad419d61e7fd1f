#pragma once
// Clearing a company for a new setup. Its files are first copied, every one, into a dated
// folder beside the company's folder ("MyBus before setup 2010-03-05 14.02"); then its
// properties, tenants, ledger, reminders, messages and description lists are cleared. Its
// expenses and suppliers stay. Errors are thrown as FileError.
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/DataStore.h"
#include "core/platform/Clock.h"

namespace kestrane {

class SetupClearing {
public:
    // The files a clearing deletes, and those of them it leaves empty instead.
    static const std::vector<std::string>& deletedFiles();
    static const std::vector<std::string>& emptiedFiles();

    explicit SetupClearing(DataStore& store) : store_(store) {}

    // The folder, not there yet, that a clearing begun at `now` copies the files into.
    std::filesystem::path keptFolder(const DateTime& now) const;
    // Copies every file of the data folder into `planned`, or into a folder dated `now` when
    // `planned` has been made meanwhile; returns the folder that holds the copies. Throws
    // FileError with nothing of the data folder changed.
    std::filesystem::path keepFiles(const std::filesystem::path& planned, const DateTime& now);
    // Deletes and empties the files of a clearing. Throws FileError at the first file that
    // cannot be cleared; the files before it are cleared.
    void clearFiles();

private:
    DataStore& store_;
};

}  // namespace kestrane
