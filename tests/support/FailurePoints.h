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
// tests/property/RewriteFailurePointsTest.cpp holds a table of window operations to copy.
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
    // Whether the files may be left apart when the person is told: each file whole and as
    // before or as after, but not all of them as after (a record saved and the comments saved
    // after it not). The state is then read as fileState() gives it, a section a file.
    bool filesApart = false;
    // Whether a crash may leave them apart too (where the person sees on returning what was
    // kept).
    bool apartAfterCrash = false;
    // What the program does when it opens the folder again after a crash (finishing what it
    // finds half-done), before the state is read; nothing by default.
    std::function<void()> reopen = {};
};

struct FailureTally {
    int steps = 0;  // the steps of one run
    int tried = 0;  // runs with a fault, of all three kinds
};

// The named files of `folder` as one text: a text file as it stands, a record file (one that
// holds NULs) by its length and a digest of its bytes; a missing file says so.
inline std::string fileState(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) {
        out += "--- " + name + "\n";
        if (!std::filesystem::exists(folder / name)) {
            out += "(missing)\n";
            continue;
        }
        const std::string bytes = readBytes(folder / name);
        if (bytes.find('\0') == std::string::npos) out += bytes + "\n";
        else out += std::to_string(bytes.size()) + " bytes, digest " + std::to_string(std::hash<std::string>{}(bytes)) + "\n";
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

// The sections of a fileState() text, one a file.
inline std::vector<std::string> sections(const std::string& state) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < state.size();) {
        std::size_t next = state.find("\n--- ", at);
        next = next == std::string::npos ? state.size() : next + 1;
        out.push_back(state.substr(at, next - at));
        at = next;
    }
    return out;
}

// Whether every file of `now` is as in `before` or as in `after`.
inline bool eachFileBeforeOrAfter(const std::string& now, const std::string& before, const std::string& after) {
    const auto n = sections(now), b = sections(before), a = sections(after);
    if (n.size() != b.size() || n.size() != a.size()) return false;
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] != b[i] && n[i] != a[i]) return false;
    return true;
}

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
    const auto apart = [&](const std::string& now) {
        return op.filesApart && detail::eachFileBeforeOrAfter(now, before, after);
    };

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
            if (now != after && (now == before || apart(now)))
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
        if (op.reopen) op.reopen();
        const std::string now = op.state();
        EXPECT_TRUE(now == before || now == after || (op.apartAfterCrash && apart(now)))
            << "after a crash the folder holds neither the old state nor the new one";
        if (now != after) {
            // The folder opens again and takes the operation whole.
            op.open()();
            EXPECT_EQ(op.state(), after) << "after a crash the operation cannot be done again";
        }
    }
    copy.restore();
    return tally;
}

}  // namespace kestrane::test
