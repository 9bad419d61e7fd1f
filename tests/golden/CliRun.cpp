/*
 * Runs one golden case's command line through the shell and gives back its output and exit status.
 * runCli checks that the line starts with the program word, after any VAR=value words, and puts
 * the quoted path of the built program in its place. The shell changes to the program folder,
 * reads no input and writes stdout and stderr to files under scratch. Both files are read back
 * with every form of the folder's path replaced by {program}, so results compare across runs.
 */
#include "golden/CliRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <regex>

#include "core/platform/FileSystem.h"
#include "golden/GoldenCase.h"
#include "support/TempFolder.h"

namespace kestrane::golden {

namespace {

// Single quotes make the shell take spaces in the path literally.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The program folder's path, which differs from run to run, as {program}.
std::string masked(std::string text, const std::filesystem::path& folder) {
    const std::string plain = folder.string();
    const std::string stored = fsys::storedPath(folder);
    const std::string storedInJson = replaced(stored, "\\", "\\\\");
    // The JSON form, with each backslash doubled, is replaced first, before the stored and plain
    // forms it is built from.
    for (const std::string& path : {storedInJson, stored, plain}) text = replaced(text, path, "{program}");
    return text;
}

}  // namespace

CliResult runCli(const std::filesystem::path& cli, const std::filesystem::path& folder,
                 const std::string& commandLine, const std::filesystem::path& scratch) {
    // Group 1 holds the leading VAR=value words, group 2 the blank after the program word or the
    // end of the line.
    static const std::regex program(R"(^((?:\w+=\S*\s+)*)kestrane-cli(\s|$))");
    std::smatch words;
    if (!std::regex_search(commandLine, words, program))
        throw CaseError("the run line \"" + commandLine + "\" does not start kestrane-cli");
    // Only the program word changes: "LC_ALL=C kestrane-cli records X" becomes "LC_ALL=C '<cli
    // path>' records X".
    const std::string line = words.prefix().str() + words[1].str() + quoted(cli) + words[2].str() + words.suffix().str();
    const auto out = scratch / "stdout";
    const auto err = scratch / "stderr";
    const std::string shell = "cd " + quoted(folder) + " && " + line + " </dev/null >" + quoted(out) + " 2>" + quoted(err);
    ::setenv("LC_ALL", "C", 1);
    const int status = std::system(shell.c_str());
    // -1 means the shell could not be started; a status without WIFEXITED means it was stopped by
    // a signal.
    if (status == -1 || !WIFEXITED(status)) throw CaseError("kestrane-cli did not run to its end: " + line);
    return {masked(test::readBytes(out), folder), masked(test::readBytes(err), folder), WEXITSTATUS(status)};
}

}  // namespace kestrane::golden
