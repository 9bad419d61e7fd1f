/*
 * Turns a built ReportText into its three outputs: screen text, a printout replayed on a print
 * surface, and CSV text. ReportWriter is what fills a ReportText, keeping paper steps and data
 * rows only when asked to; printReport then installs the page heading as a callback on the
 * surface, replays the paper steps and ends the document. csvText puts each row's values under the
 * header columns by matching the column, so a row may list its columns in any order or leave some
 * out.
 */
#include "reports/ReportText.h"

#include <algorithm>

#include "core/text/TextItems.h"

namespace kestrane::reports {

std::string ReportText::screenText() const {
    std::string text;
    // Every line gets the ending, the last one too, so a report without lines gives an empty
    // string.
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

void ReportWriter::emphasise(Emphasis emphasis) {
    // Empty texts are dropped, and an emphasis equal to one already held is kept once, so marking
    // a repeated heading adds it only the first time.
    if (emphasis.text.empty()) return;
    auto& all = text_.emphasis;
    if (std::find(all.begin(), all.end(), emphasis) == all.end()) all.push_back(std::move(emphasis));
}

void ReportWriter::print(const print::Font& font, double x, std::string text) {
    // Goes through print(PaperStep), so the text is dropped when the writer is not building paper.
    print(PaperStep{font, x, false, {std::move(text)}, print::LineEnd::Next});
}

print::Font courier(double size, bool bold) {
    print::Font font;
    font.name = "Courier New";
    font.size = size;
    font.bold = bold;
    return font;
}

void printSteps(print::PrintSurface& surface, const std::vector<PaperStep>& steps) {
    for (const auto& step : steps) {
        if (step.font) surface.setFont(*step.font);
        // Only string items count towards the width; tabs and other items add none. The start is
        // rounded half up to whole twips and never below 0: printable width 9000 and text width
        // 3001 give 2999.5 + 0.5, so 3000.
        if (step.centred) {
            double width = 0;
            for (const auto& item : step.items)
                if (const auto* text = std::get_if<std::string>(&item)) width += surface.textWidth(*text);
            surface.setCurrentX(std::max(0.0, static_cast<double>(static_cast<long long>(
                                                  (surface.printableWidth() - width) / 2 + 0.5))));
        } else if (step.x) {
            surface.setCurrentX(*step.x);
        }
        surface.print(step.items, step.end);
    }
}

void printReport(print::PrintSurface& surface, const ReportText& text) {
    if (!text.pageHeading.empty()) {
        // The lambda holds its own copy of the heading steps, so it does not depend on `text`
        // after this call returns.
        surface.setPageHeading([heading = text.pageHeading](print::PrintSurface& page) { printSteps(page, heading); });
    }
    printSteps(surface, text.paper);
    surface.endDocument();
}

namespace {

// Amounts are numbers; every other column is text, which a spreadsheet must not run.
bool amountColumn(CsvColumn column) {
    switch (column) {
        case CsvColumn::Charges:
        case CsvColumn::Tax:
        case CsvColumn::Receipts:
        case CsvColumn::Expenses:
        case CsvColumn::Balance: return true;
        default: return false;
    }
}

}  // namespace

std::string csvName(CsvColumn column) {
    switch (column) {
        case CsvColumn::Section: return "Section";
        case CsvColumn::Line: return "Line";
        case CsvColumn::Group: return "Group";
        case CsvColumn::Date: return "Date";
        case CsvColumn::Tenant: return "Tenant";
        case CsvColumn::Name: return "Name";
        case CsvColumn::Property: return "Property";
        case CsvColumn::Description: return "Description";
        case CsvColumn::PayTo: return "Pay To";
        case CsvColumn::Charges: return "Charges";
        case CsvColumn::Tax: return "Tax";
        case CsvColumn::Receipts: return "Receipts";
        case CsvColumn::Expenses: return "Expenses";
        case CsvColumn::Balance: return "Balance";
    }
    // Reached only for a value outside the enumerators; its header name is empty.
    return {};
}

std::string csvText(const ReportText& text) {
    std::string out;
    const auto& columns = text.csvColumns;
    // The first name gets no leading comma.
    for (std::size_t i = 0; i < columns.size(); ++i) out += (i ? "," : "") + csvItem(csvName(columns[i]));
    out += "\r\n";
    for (const auto& row : text.rows) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::string field;
            // A column the row lacks gives an empty field; if a row names a column twice, the last
            // value wins; a column the report does not list is not written.
            for (const auto& [column, value] : row)
                if (column == columns[i]) field = value;
            out += (i ? "," : "") + (amountColumn(columns[i]) ? csvItem(field) : csvTextItem(field));
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace kestrane::reports
