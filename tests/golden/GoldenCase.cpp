/*
 * Reads and writes golden case files. parseCase splits the text into lines: a line starting "--- "
 * opens a section of a known kind, any other line joins the last section, and before the first
 * section only blank or "#" lines are allowed, kept as comments. formatCase writes comments and
 * sections back; a text whose every line ends in a newline comes back the same.
 */
#include "golden/GoldenCase.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrane::golden {

namespace {
constexpr std::string_view kHeader = "--- ";
constexpr std::array<std::string_view, 9> kKinds = {"file",  "run", "stdout",  "stderr", "status",
                                                    "files", "pdf", "printed", "written"};
}  // namespace

// A final newline adds no empty line, but blank lines between stay: "a\n\nb\n" gives "a", "", "b";
// empty text gives no lines.
std::vector<std::string> toLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string fromLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return text;
}

GoldenCase parseCase(const std::string& text) {
    GoldenCase golden;
    int number = 0;
    for (const std::string& line : toLines(text)) {
        ++number;
        if (line.starts_with(kHeader)) {
            const std::string header = line.substr(kHeader.size());
            const std::size_t blank = header.find(' ');
            // The header splits at its first space: "run kestrane-cli records X" gives kind "run"
            // and the rest as argument; with no space the argument is empty.
            Section section{header.substr(0, blank), blank == std::string::npos ? "" : header.substr(blank + 1), {}, number};
            if (std::find(kKinds.begin(), kKinds.end(), section.kind) == kKinds.end())
                throw CaseError("line " + std::to_string(number) + ": unknown section \"" + section.kind + "\"");
            golden.sections.push_back(std::move(section));
        } else if (golden.sections.empty()) {
            // Empty lines pass this check and are kept as comments too.
            if (!line.empty() && !line.starts_with('#'))
                throw CaseError("line " + std::to_string(number) + ": text before the first section is not a comment");
            golden.comments.push_back(line);
        } else {
            golden.sections.back().lines.push_back(line);
        }
    }
    return golden;
}

std::string formatCase(const GoldenCase& golden) {
    std::string text = fromLines(golden.comments);
    for (const Section& s : golden.sections) {
        // An empty argument is written without the trailing space, matching how parseCase read it.
        text += std::string(kHeader) + s.kind + (s.argument.empty() ? "" : " " + s.argument) + '\n';
        text += fromLines(s.lines);
    }
    return text;
}

}  // namespace kestrane::golden
