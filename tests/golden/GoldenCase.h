#pragma once
// A golden case file: comment lines ("# ..."), then sections. Each section is a header line
// "--- KIND ARGUMENT" and the lines below it up to the next header:
//
//     --- file MyBus/Property.dat      records of a data file, one JSON object a line
//     --- run kestrane-cli records MyBus/Property.dat
//     --- stdout                        what the run printed (left out when it printed nothing)
//     --- stderr                        likewise for its messages
//     --- status 0                      its exit status
//     --- files                         the program folder after the run (only when asked for)
//     --- pdf bills.pdf                 the pages of a PDF file the run wrote ("pages 3"; one
//                                       section for each file asked for)
//     --- printed bills.txt             what a run with --record bills.txt printed on each page;
//                                       every page must also pass the page check
//     --- written lines.csv             the text of a file the run wrote, each carriage return
//                                       shown as \r
//
// The file and run sections are the input; the sections after a run are what it must give,
// with the program folder's path written {program}.
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrane::golden {

struct Section {
    std::string kind;
    std::string argument;
    std::vector<std::string> lines;
    int line = 0;  // the header's line number in the case file
};

struct GoldenCase {
    std::vector<std::string> comments;
    std::vector<Section> sections;
};

// A case file that does not follow the format, or input it cannot turn into files.
class CaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

GoldenCase parseCase(const std::string& text);
std::string formatCase(const GoldenCase& golden);

// Text as lines without their newlines, and back; every line ends with a newline.
std::vector<std::string> toLines(const std::string& text);
std::string fromLines(const std::vector<std::string>& lines);

}  // namespace kestrane::golden
