// Runs one golden case: makes its program folder in a temporary directory, runs each of its
// kestrane-cli command lines there and compares what they give with the case. With
// KESTRANE_GOLDEN_UPDATE=1 it writes what they gave into the case file instead.
//
//     golden_runner PATH-OF-KESTRANE-CLI CASE-FILE
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "golden/CliRun.h"
#include "golden/DataFolder.h"
#include "golden/GoldenCase.h"
#include "golden/PdfPages.h"
#include "print/PageCheck.h"
#include "support/TempFolder.h"

using namespace kestrane::golden;
using kestrane::test::readBytes;
using kestrane::test::writeBytes;
namespace fs = std::filesystem;

namespace {

// What a run must give: the sections after its run line.
struct Expected {
    std::string out, err;
    std::optional<std::string> status;
    std::optional<std::vector<std::string>> files;
    std::vector<Section> pdfs;  // the PDF files to describe, each with what it must hold
    std::vector<Section> printed;  // the print records (--record FILE) with what they must hold
    std::vector<Section> written;  // the files to show, each with the text it must hold
};

Expected expectedAfter(const std::vector<Section>& sections, std::size_t& at) {
    Expected e;
    for (; at < sections.size(); ++at) {
        const Section& s = sections[at];
        if (s.kind == "stdout") e.out = fromLines(s.lines);
        else if (s.kind == "stderr") e.err = fromLines(s.lines);
        else if (s.kind == "status") e.status = s.argument;
        else if (s.kind == "files") e.files = s.lines;
        else if (s.kind == "pdf") e.pdfs.push_back(s);
        else if (s.kind == "printed") e.printed.push_back(s);
        else if (s.kind == "written") e.written.push_back(s);
        else break;
    }
    return e;
}

// The sections a run gave, as the case file holds them.
std::vector<Section> sectionsOf(const CliResult& result, const std::optional<std::vector<std::string>>& files,
                                const std::vector<Section>& pdfs, const std::vector<Section>& printed,
                                const std::vector<Section>& written) {
    std::vector<Section> sections;
    if (!result.out.empty()) sections.push_back({"stdout", "", toLines(result.out)});
    if (!result.err.empty()) sections.push_back({"stderr", "", toLines(result.err)});
    sections.push_back({"status", std::to_string(result.status), {}});
    if (files) sections.push_back({"files", "", *files});
    for (const Section& pdf : pdfs) sections.push_back(pdf);
    for (const Section& record : printed) sections.push_back(record);
    for (const Section& file : written) sections.push_back(file);
    return sections;
}

class Runner {
public:
    Runner(fs::path cli, fs::path casePath) : cli_(std::move(cli)), casePath_(std::move(casePath)) {
        fs::create_directory(program());
    }

    // Runs the case; `updated` receives it with what the runs gave. False when a run gave
    // something else than the case expects.
    bool run(const GoldenCase& golden, GoldenCase& updated) {
        updated.comments = golden.comments;
        bool same = true;
        const auto& sections = golden.sections;
        for (std::size_t at = 0; at < sections.size();) {
            const Section& s = sections[at++];
            updated.sections.push_back(s);
            if (s.kind == "file") {
                writeRecordFile(program(), s);
                continue;
            }
            if (s.kind != "run") throw CaseError("line " + std::to_string(s.line) + ": a " + s.kind + " section belongs after a run");
            const CliResult result = runCli(cli_, program(), s.argument, scratch_.path());
            const Expected expected = expectedAfter(sections, at);
            std::optional<std::vector<std::string>> files;
            if (expected.files) files = listFolder(program());
            same &= check(s, "stdout", expected.out, result.out);
            same &= check(s, "stderr", expected.err, result.err);
            same &= check(s, "status", expected.status ? *expected.status + "\n" : "(none)\n", std::to_string(result.status) + "\n");
            if (files) same &= check(s, "files", fromLines(*expected.files), fromLines(*files));
            std::vector<Section> pdfs;
            for (const Section& pdf : expected.pdfs) {
                pdfs.push_back({"pdf", pdf.argument, describePdf(program() / pdf.argument), pdf.line});
                same &= check(s, "pdf " + pdf.argument, fromLines(pdf.lines), fromLines(pdfs.back().lines));
            }
            std::vector<Section> printed;
            for (const Section& record : expected.printed) {
                printed.push_back({"printed", record.argument, printRecord(s, record.argument), record.line});
                same &= check(s, "printed " + record.argument, fromLines(record.lines), fromLines(printed.back().lines));
            }
            std::vector<Section> written;
            for (const Section& file : expected.written) {
                written.push_back({"written", file.argument, writtenText(file.argument), file.line});
                same &= check(s, "written " + file.argument, fromLines(file.lines), fromLines(written.back().lines));
            }
            for (auto& given : sectionsOf(result, files, pdfs, printed, written))
                updated.sections.push_back(std::move(given));
        }
        return same;
    }

    // Every page checked by the page check passed it (a case that fails it fails also when it is
    // rewritten).
    bool pagesSound() const { return pagesSound_; }

private:
    fs::path program() const { return scratch_ / "program"; }

    // The lines of a print record the run wrote, after the page check has read its pages.
    std::vector<std::string> printRecord(const Section& run, const std::string& file) {
        const fs::path path = program() / file;
        if (!fs::is_regular_file(path)) return {"missing"};
        const std::string text = readBytes(path);
        std::string unread;
        const auto record = kestrane::print::PrintRecord::parse(text, &unread);
        if (!record) {
            std::cout << casePath_.string() << ":" << run.line << ": " << file << " cannot be read: " << unread << '\n';
            pagesSound_ = false;
        } else {
            for (const std::string& problem : kestrane::print::pageProblems(*record)) {
                std::cout << casePath_.string() << ":" << run.line << ": " << file << ": " << problem << '\n';
                pagesSound_ = false;
            }
        }
        return toLines(text);
    }

    // The lines of a file the run wrote, each carriage return shown as \r so that the case stays
    // plain text.
    std::vector<std::string> writtenText(const std::string& file) const {
        const fs::path path = program() / file;
        if (!fs::is_regular_file(path)) return {"missing"};
        std::string shown;
        for (const char c : readBytes(path)) shown += c == '\r' ? std::string("\\r") : std::string(1, c);
        return toLines(shown);
    }

    bool check(const Section& run, const std::string& what, const std::string& expected, const std::string& actual) {
        if (expected == actual) return true;
        std::cout << casePath_.string() << ":" << run.line << ": " << what << " of \"" << run.argument << "\" differs:\n";
        writeBytes(scratch_ / "expected", expected);
        writeBytes(scratch_ / "actual", actual);
        const std::string diff = "cd '" + scratch_.path().string() + "' && diff -u --label expected --label actual expected actual";
        std::cout.flush();
        [[maybe_unused]] const int shown = std::system(diff.c_str());
        return false;
    }

    fs::path cli_;
    fs::path casePath_;
    kestrane::test::TempFolder scratch_;
    bool pagesSound_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: golden_runner KESTRANE-CLI CASE-FILE\n";
        return 2;
    }
    const fs::path casePath = argv[2];
    // A program folder's stored paths begin with the first letters of its path (the backup
    // "drive"), so every case runs under /tmp whatever TMPDIR says.
    ::setenv("TMPDIR", "/tmp", 1);
    const char* update = std::getenv("KESTRANE_GOLDEN_UPDATE");
    try {
        const GoldenCase golden = parseCase(readBytes(casePath));
        GoldenCase updated;
        Runner runner(fs::absolute(argv[1]), casePath);
        const bool same = runner.run(golden, updated);
        if (update && std::string(update) == "1") {
            if (!same) {
                writeBytes(casePath, formatCase(updated));
                std::cout << "rewrote " << casePath.string() << '\n';
            }
            return runner.pagesSound() ? 0 : 1;
        }
        return same && runner.pagesSound() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << casePath.string() << ": " << e.what() << '\n';
        return 2;
    }
}
