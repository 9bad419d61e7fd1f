#pragma once
// One run of kestrane-cli for a golden case.
#include <filesystem>
#include <string>

namespace kestrane::golden {

struct CliResult {
    std::string out;
    std::string err;
    int status = 0;
};

// Runs `commandLine` (shell words, "kestrane-cli" standing for `cli`, which may follow
// variable settings such as LC_ALL=en_AU.UTF-8) in `folder`, with no input and the C locale
// unless the line sets another. Its output is caught in files under `scratch`; the path of
// `folder` in it (plain, in the stored backslash form, or that form in JSON) reads {program}.
CliResult runCli(const std::filesystem::path& cli, const std::filesystem::path& folder,
                 const std::string& commandLine, const std::filesystem::path& scratch);

}  // namespace kestrane::golden
