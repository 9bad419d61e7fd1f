#pragma once
// A window operation tried at every failure point of the file layer (see FailurePoints.h). Each
// try starts a fresh run of the program on the program folder, opens the window where the
// person starts (what the opening says is forgotten) and then does what the person does; the
// files the operation changes must then read as before, and the person have been told, or as
// after the whole operation.
//
//     test::tryAtEveryFailurePoint(dir.path(), {"reminder sort",
//         [](test::ProgramRun& run) { run.app.window<ReminderViewFrm>().show(); },
//         [](test::ProgramRun& run) { run.app.window<ReminderViewFrm>().sortButton.click(); },
//         {"reminder.dat"}});
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "support/FailurePoints.h"
#include "support/ProgramRun.h"

namespace kestrane::test {

struct WindowOperation {
    std::string name;
    // Opens the window where the person starts; nothing: the person starts with no window.
    std::function<void(ProgramRun&)> open;
    // What the person then does.
    std::function<void(ProgramRun&)> act;
    // The files the operation changes, in `folder` of the program folder.
    std::vector<std::string> files;
    std::filesystem::path folder = "MyBus";
    // As in FolderOperation.
    bool filesApart = false;
    bool apartAfterCrash = false;
    std::function<void()> reopen = {};
    // What the person has been told; nothing: the messages shown.
    std::function<Messages(ProgramRun&)> told = {};
};

inline FailureTally tryAtEveryFailurePoint(const std::filesystem::path& programFolder, const WindowOperation& op) {
    const FolderOperation folderOperation{
        op.name,
        [&] {
            auto run = std::make_shared<ProgramRun>(programFolder);
            if (op.open) op.open(*run);
            run->forgetMessages();
            return std::function<Messages()>([run, &op] {
                op.act(*run);
                return op.told ? op.told(*run) : run->ui.messageTexts();
            });
        },
        [&] { return fileState(programFolder / op.folder, op.files); },
        op.filesApart,
        op.apartAfterCrash,
        op.reopen,
    };
    const FailureTally tally = tryEveryFailurePoint(programFolder, folderOperation);
    ::testing::Test::RecordProperty("steps", tally.steps);
    ::testing::Test::RecordProperty("tried", tally.tried);
    std::cout << "[ failure points ] " << op.name << ": " << tally.steps << " steps, " << tally.tried << " runs with a fault\n";
    return tally;
}

}  // namespace kestrane::test
