// The README's recipes (how to add a subsystem, how to add a report) and its failure-point
// example name real files, classes, functions and controls: every name they give in backticks,
// and every class, qualified name and control of the example's code, stands in the table below
// with the file that holds it, and that file holds it. A name the README gives that the table
// does not know fails, so a recipe cannot point at something that is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

const std::filesystem::path kSource = KESTRANE_SOURCE_DIR;

struct Name {
    const char* given;   // as the README gives it
    const char* file;    // the file or folder of the source tree that holds it
    const char* holds;   // what that file holds for it; nothing: the file or folder is enough
};

// Names of a made-up subsystem `leases` are checked against the same line of a real one.
const Name kNames[] = {
    // How to add a subsystem
    {"src/", "src", ""},
    {"src/layers.txt", "src/layers.txt", ""},
    {"leases: property print", "src/layers.txt", "ledger: property print"},
    {"qt", "src/layers.txt", "\nqt: "},
    {"cli", "src/layers.txt", "\ncli: "},
    {"layers.src", "tests/CMakeLists.txt", "NAME layers.src"},
    {"kestrane_library(leases)", "src/CMakeLists.txt", "kestrane_library(expenses)"},
    {"src/CMakeLists.txt", "src/CMakeLists.txt", "file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)"},
    {".cpp", "src/CMakeLists.txt", "/*.cpp"},
    {"kestrane_tests(leases_tests leases kestrane_leases)", "tests/CMakeLists.txt", "kestrane_tests(ledger_tests ledger kestrane_ledger)"},
    {"tests/CMakeLists.txt", "tests/CMakeLists.txt", ""},
    {"tests/leases/", "tests/ledger", ""},
    {"src/leases/LeaseWindows.cpp", "src/ledger/LedgerWindows.cpp", ""},
    {"void addLeaseWindows(WindowTypes& types)", "src/ledger/LedgerWindows.cpp", "void addLedgerWindows(WindowTypes& types)"},
    {"src/expenses/ExpenseWindows.cpp", "src/expenses/ExpenseWindows.cpp", "void addExpenseWindows(WindowTypes& types)"},
    {"src/qt/ProgramWindows.cpp", "src/qt/ProgramWindows.cpp", "addExpenseWindows(types);"},
    {"src/qt/ui", "src/qt/ui", ""},
    {"test::SubsystemFixture", "tests/support/SubsystemFixture.h", "class SubsystemFixture : public MainWindowFixture {"},
    {"tests/support/SubsystemFixture.h", "tests/support/SubsystemFixture.h", "void addLedgerWindows(WindowTypes& types);"},
    // How to add a report
    {"listLedger", "src/ledger/LedgerList.h", "LedgerListing listLedger("},
    {"src/ledger/LedgerList.h", "src/ledger/LedgerList.h", ""},
    {"src/reports", "src/reports", ""},
    {"reports::ReportText", "src/reports/ReportText.h", "struct ReportText {"},
    {"reports::ReportWriter", "src/reports/ReportText.h", "class ReportWriter {"},
    {"reports::ReportSources", "src/reports/ReportSources.h", "struct ReportSources {"},
    {"buildStatusReport", "src/reports/StatusReport.h", "StatusReport buildStatusReport("},
    {"src/reports/StatusReport.h", "src/reports/StatusReport.h", ""},
    {"reports::printReport", "src/reports/ReportText.h", "void printReport(print::PrintSurface& surface"},
    {"reports::csvText", "src/reports/ReportText.h", "std::string csvText(const ReportText& text);"},
    {"print::PrintSurface", "src/print/PrintSurface.h", "class PrintSurface"},
    {"printLedgerReport", "src/ledger/LedgerPrint.h", "void printLedgerReport(print::PrintSurface& s"},
    {"src/ledger/LedgerPrint.h", "src/ledger/LedgerPrint.h", ""},
    {"setPageHeading", "src/ledger/LedgerPrint.cpp", "s.setPageHeading("},
    {"endDocument()", "src/print/PrintSurface.h", "void endDocument();"},
    {"ChosenPrinter", "src/app/ChosenPrinter.h", "class ChosenPrinter"},
    {"print", "src/app/ChosenPrinter.h", "void print(std::string_view routine, const print::Drawing& draw);"},
    {"ChosenPrinter::preview", "src/app/ChosenPrinter.h", "void preview(std::string_view routine, const print::Drawing& draw);"},
    {"PropertyHistoryFrm::previewReport", "src/ledger/PropertyHistoryFrmPrint.cpp", "void PropertyHistoryFrm::previewReport()"},
    {"kestrane-cli", "src/CMakeLists.txt", "add_executable(kestrane-cli"},
    {"src/cli/LedgerCommand.cpp", "src/cli/LedgerCommand.cpp", "[--pdf FILE]"},
    {"--pdf FILE", "src/cli/LedgerCommand.cpp", "[--pdf FILE]"},
    {"kestrane-cli --record pages.txt ledger --pdf l.pdf", "tests/golden/cases/ledger-print-pages.case",
     "kestrane-cli --today 2010-03-01 --paper a4 --record a4.txt ledger --pdf a4.pdf"},
    {"--- printed pages.txt", "tests/golden/cases/ledger-print-pages.case", "\n--- printed a4.txt\n"},
    {"tests/golden/cases/ledger-print-pages.case", "tests/golden/cases/ledger-print-pages.case", ""},
    // Crashes, full disks and damaged files, and its example
    {"src/core/platform/FileSystem.cpp", "src/core/platform/FileSystem.cpp", ""},
    {"FileFaults.h", "src/core/platform/FileFaults.h", ""},
    {"tests/support/FailurePoints.h", "tests/support/FailurePoints.h", ""},
    {"tests/property/RewriteFailurePointsTest.cpp", "tests/property/RewriteFailurePointsTest.cpp", ""},
    {"tests/support/WindowFailurePoints.h", "tests/support/WindowFailurePoints.h", ""},
    {"test::tryAtEveryFailurePoint", "tests/support/WindowFailurePoints.h", "inline FailureTally tryAtEveryFailurePoint("},
    {"test::ProgramRun", "tests/support/ProgramRun.h", "struct ProgramRun {"},
    {"ReminderViewFrm", "src/reminders/ReminderViewFrm.h", "class ReminderViewFrm : public Window {"},
    {"sortButton", "src/reminders/ReminderViewFrm.h", "forms::CommandButton sortButton"},
    {"reminder.dat", "src/core/files/ReminderFile.h", "reminder.dat"},
};

std::string section(const std::string& readme, const std::string& heading, const std::string& upTo = "\n## ") {
    const auto from = readme.find("\n## " + heading + "\n");
    if (from == std::string::npos) return {};
    const auto to = readme.find(upTo, from + 4);
    return readme.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The names a text gives in backticks, and the names of its indented code: each class a
// window<...> opens, each qualified name outside std, each control clicked and each file named in
// quotes.
std::set<std::string> namesGiven(const std::string& text) {
    std::set<std::string> names;
    const std::regex backticked("`([^`\n]+)`");
    std::string prose, code;
    std::size_t at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        (line.rfind("    ", 0) == 0 ? code : prose) += line + "\n";
        at = end + 1;
    }
    for (std::sregex_iterator i(prose.begin(), prose.end(), backticked), e; i != e; ++i) names.insert((*i)[1]);
    const std::regex inCode(R"re(window<(\w+)>|\b(\w+(?:::\w+)+)\b|\.(\w+)\.click\(\)|"(\w+\.dat)")re");
    for (std::sregex_iterator i(code.begin(), code.end(), inCode), e; i != e; ++i)
        for (int g = 1; g <= 4; ++g)
            if ((*i)[g].matched && (*i)[g].str().rfind("std::", 0) != 0) names.insert((*i)[g]);
    return names;
}

TEST(ReadmeNames, EveryNameOfTheRecipesAndTheFailurePointExampleIsInTheSourceTree) {
    const std::string readme = kestrane::test::readBytes(kSource / "README.md");
    const std::string given = section(readme, "How to add a subsystem") + section(readme, "How to add a report") +
                              section(readme, "Crashes, full disks and damaged files", "\nReal crashes");
    ASSERT_NE(given.find("## How to add a subsystem"), std::string::npos);
    ASSERT_NE(given.find("## How to add a report"), std::string::npos);
    ASSERT_NE(given.find("tryAtEveryFailurePoint"), std::string::npos);

    std::set<std::string> known;
    for (const Name& n : kNames) {
        SCOPED_TRACE(n.given);
        known.insert(n.given);
        const auto file = kSource / n.file;
        ASSERT_TRUE(std::filesystem::exists(file)) << n.file << " is not in the source tree";
        if (*n.holds != '\0') {
            EXPECT_NE(kestrane::test::readBytes(file).find(n.holds), std::string::npos) << n.file << " does not hold " << n.holds;
        }
    }
    for (const std::string& name : namesGiven(given))
        EXPECT_TRUE(known.contains(name)) << "the README names `" << name << "`, which this test does not know";
    for (const std::string& name : known)
        EXPECT_TRUE(namesGiven(given).contains(name)) << "`" << name << "` is no longer in the README: take it out";
}

TEST(ReadmeNames, FindsTheNamesOfProseAndCode) {
    EXPECT_EQ(namesGiven("A line in `src/layers.txt`.\n\n"
                         "    auto run = std::make_shared<test::ProgramRun>(dir.path());\n"
                         "    run->app.window<LedgerFrm>().sortButton.click();\n"
                         "    test::fileState(dir, {\"History.dat\"});\n"),
              (std::set<std::string>{"src/layers.txt", "test::ProgramRun", "LedgerFrm", "sortButton", "test::fileState",
                                     "History.dat"}));
}

}  // namespace
