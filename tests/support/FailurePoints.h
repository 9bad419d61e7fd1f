#pragma once
// Every failure point of an operation on a data folder, tried one by one. The operation runs
// once to count its file-system steps (writes, flushes, renames, removes), then once for each
// step with that step meeting a full disk, once with a failing device, and once stopped there
// as by a crash (in a child process), each time on the folder as it was before. Afterwards the
// folder must read as before or as after the whole operation; a failure that left it as before
// must have been shown to the person (what a run shows differs from what a run without a fault
// shows), and a crash must leave a folder that opens and takes the operation again.
//
// To try an operation: a FolderOperation with its name, `open` (brings a fresh run of the
// program to the point where the person starts the operation, and returns the operation, which
// gives the texts of the messages shown) and `state` (the folder's state as a text, usually
// fileState() of the files the operation changes), then
//     const auto tally = tryEveryFailurePoint(folder, operation);
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/platform/FileFaults.h"
#include "support/TempFolder.h"

namespace kestrane::test {

using Messages = std::vector<std::string>;

struct FolderOperation {
    std::string name;
    std::function<std::function<Messages()>()> open;
    std::function<std::string()> state;
    // A state other than before and after that a failure may leave, when the person is told
    // exactly what stands (for example a bill in the ledger whose one-time charges could not be
    // taken off); computed from the states before and after. Never accepted after a crash.
    std::function<std::string(const std::string& before, const std::string& after)> toldPartial = {};
};

struct FailureTally {
    int steps = 0;  // the steps of one run
    int tried = 0;  // runs with a fault, of all three kinds
};

// The named files of `folder`, byte by byte, as one text; a missing file says so.
inline std::string fileState(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) {
        out += "--- " + name + "\n";
        out += std::filesystem::exists(folder / name) ? readBytes(folder / name) : std::string("(missing)");
        out += "\n";
    }
    return out;
}

// A case's name as a test's name: blanks become underscores.
inline std::string testName(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

namespace detail {

// Every file below `folder` with its bytes, to put the folder back before each try.
class FolderCopy {
public:
    explicit FolderCopy(std::filesystem::path folder) : folder_(std::move(folder)) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder_)) {
            const auto rel = std::filesystem::relative(e.path(), folder_);
            if (e.is_directory()) folders_.push_back(rel);
            else files_[rel] = readBytes(e.path());
        }
    }
    void restore() const {
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
        for (const auto& f : folders_) std::filesystem::create_directories(folder_ / f);
        for (const auto& [rel, bytes] : files_) writeBytes(folder_ / rel, bytes);
    }

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> folders_;
    std::map<std::filesystem::path, std::string> files_;
};

inline const char* faultName(fsys::Fault f) {
    return f == fsys::Fault::DiskFull ? "a full disk" : f == fsys::Fault::IoError ? "a device error" : "a crash";
}

}  // namespace detail

inline FailureTally tryEveryFailurePoint(const std::filesystem::path& folder, const FolderOperation& op) {
    using fsys::Fault;
    namespace faults = fsys::faults;
    SCOPED_TRACE(op.name);
    const detail::FolderCopy copy(folder);
    FailureTally tally;

    const std::string before = op.state();
    auto operation = op.open();
    faults::arm(0, Fault::None);
    const Messages success = operation();
    tally.steps = faults::steps();
    faults::disarm();
    const std::string after = op.state();
    EXPECT_NE(before, after) << "the operation changes nothing";
    EXPECT_GT(tally.steps, 0);
    const std::string partial = op.toldPartial ? op.toldPartial(before, after) : std::string();

    for (Fault fault : {Fault::DiskFull, Fault::IoError}) {
        for (int k = 1; k <= tally.steps; ++k) {
            SCOPED_TRACE("step " + std::to_string(k) + " of " + std::to_string(tally.steps) + " meets " +
                         detail::faultName(fault));
            copy.restore();
            auto attempt = op.open();
            faults::arm(k, fault);
            const Messages shown = attempt();
            faults::disarm();
            ++tally.tried;
            const std::string now = op.state();
            if (now == before || (!partial.empty() && now == partial))
                EXPECT_NE(shown, success) << "a failure was reported as success";
            else
                EXPECT_EQ(now, after) << "the folder holds neither the old state nor the new one";
        }
    }

    for (int k = 1; k <= tally.steps; ++k) {
        SCOPED_TRACE("the process is stopped at step " + std::to_string(k) + " of " + std::to_string(tally.steps));
        copy.restore();
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                auto attempt = op.open();
                faults::arm(k, Fault::Crash);
                attempt();
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        ++tally.tried;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == faults::CrashStatus) << "the step was not reached";
        const std::string now = op.state();
        EXPECT_TRUE(now == before || now == after) << "after a crash the folder holds neither the old state nor the new one";
        if (now == before) {
            // The folder opens again and takes the operation whole.
            op.open()();
            EXPECT_EQ(op.state(), after) << "after a crash the operation cannot be done again";
        }
    }
    copy.restore();
    return tally;
}

}  // namespace kestrane::test
