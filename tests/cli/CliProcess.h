#pragma once
// kestrane-cli run as a process in a program folder, as a person runs it from a shell.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace kestrane::test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
    std::string both() const { return out + err; }
};

// Runs the kestrane-cli that KESTRANE_CLI names in `folder`, keeping stdout and stderr apart.
inline CliRun runCli(const std::filesystem::path& folder, const std::string& args) {
    const char* exe = std::getenv("KESTRANE_CLI");
    if (!exe) return {-1, "", "KESTRANE_CLI is not set"};
    // Beside the folder, so that the program folder holds only what the program wrote.
    const std::filesystem::path err = folder.parent_path() / (folder.filename().string() + ".stderr");
    const std::string command = "cd '" + folder.string() + "' && '" + exe + "' " + args + " 2>'" + err.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    std::string errText = readBytes(err);
    std::filesystem::remove(err);
    return {WEXITSTATUS(status), out, errText};
}

}  // namespace kestrane::test
