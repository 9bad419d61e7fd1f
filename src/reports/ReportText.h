#pragma once
// A report as it is built, once, for every place it goes: the lines of fixed-pitch text the
// report view shows (with the texts it shows larger or bolder), the steps that print it, and its
// lines as data for a spreadsheet. The view, the printout and the command line all take the
// report from here, so that they never disagree.
#include <optional>
#include <string>
#include <vector>

#include "forms/RichTextBox.h"
#include "print/PrintSurface.h"

namespace kestrane::reports {

// A text the report view shows in another size or weight.
using Emphasis = forms::Emphasis;

// One step of the printout, as a line printer takes it: a font and a print position (twips from
// the left of the printable area) set first when given, or the items centred on the line, then
// the items printed.
struct PaperStep {
    std::optional<print::Font> font;
    std::optional<double> x;
    bool centred = false;
    std::vector<print::PrintItem> items;
    print::LineEnd end = print::LineEnd::Next;
};

// The columns every report's data lines have, whatever the report: a line of a report fills the
// ones it has and leaves the others empty.
enum class CsvColumn {
    Section, Line, Group, Date, Tenant, Name, Property, Description, PayTo, Charges, Tax, Receipts, Expenses, Balance
};
using CsvRow = std::vector<std::pair<CsvColumn, std::string>>;

struct ReportText {
    std::string title;     // over the report ("Income Report")
    std::string subtitle;  // under it ("by Tenants")
    std::vector<std::string> lines;
    std::vector<Emphasis> emphasis;
    std::vector<PaperStep> paper;
    // What heads each further page the printout runs over (its column headings).
    std::vector<PaperStep> pageHeading;
    std::vector<CsvColumn> csvColumns;  // the columns this report's CSV has, in order
    std::vector<CsvRow> rows;

    // The lines, each ended by a carriage return and a line feed.
    std::string screenText() const;
};

// What the composers of a report write to. Paper steps are kept only when the report is
// printed, and data lines only when they are asked for, so that a report built for the screen
// costs nothing on paper or in data.
class ReportWriter {
public:
    ReportWriter(ReportText& text, bool paper, bool data = true) : text_(text), paper_(paper), data_(data) {}

    bool paper() const { return paper_; }
    bool data() const { return data_; }
    void line(std::string text) { text_.lines.push_back(std::move(text)); }
    void emphasise(Emphasis emphasis);
    void print(PaperStep step) {
        if (paper_) text_.paper.push_back(std::move(step));
    }
    // A text printed on its own line in `font`, `x` twips from the left.
    void print(const print::Font& font, double x, std::string text);
    // An empty printed line.
    void printBlank() { print(PaperStep{}); }
    void row(CsvRow row) {
        if (data_) text_.rows.push_back(std::move(row));
    }
    ReportText& text() { return text_; }

private:
    ReportText& text_;
    bool paper_;
    bool data_;
};

// The printer fonts of the reports.
print::Font courier(double size, bool bold = false);

// Prints the steps on `surface`, from its current position.
void printSteps(print::PrintSurface& surface, const std::vector<PaperStep>& steps);
// Prints the report's paper steps, each further page headed by its page heading, and ends the
// document.
void printReport(print::PrintSurface& surface, const ReportText& text);

// The report's data lines as comma-separated values (RFC 4180): a header line of the report's
// columns, then one line per row, each ended by a carriage return and a line feed, in UTF-8.
std::string csvText(const ReportText& text);
// The name of a column in the CSV header.
std::string csvName(CsvColumn column);

}  // namespace kestrane::reports
