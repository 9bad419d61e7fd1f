#pragma once
// One bill being printed (see BillLayout.h): the parts of the page in the order they are drawn.
// y is the bill's own vertical position, set from and to the surface's print position only
// where the layout says so.
//
// Every rule and box has its place in twips; where that place would run through a text, the
// rule moves the least that keeps it kClearance clear of the text. A text too long for its room
// is set smaller and then cut (PrintSurface::fit); an amount is never cut: it stands whole,
// right-aligned at its column's end, and what stands left of it on its line moves left.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "billing/BillSheet.h"
#include "core/records/LandlordRecord.h"
#include "print/PrintSurface.h"

namespace kestrane {

class EventLog;

namespace billprint {

// How far a rule or box edge keeps from a text it was moved to clear.
inline constexpr double kClearance = 40;

// The place nearest `wanted` from `low` to `high`; `low` when there is no such place.
double nearestWithin(double wanted, double low, double high);

// A text wanted at x (or ending at x, when `endsThere`); right to left, each text ends at least
// one blank of its font before the text right of it.
struct Cell {
    std::string text;
    double x = 0;
    bool endsThere = false;
};

enum class Place { None, Left, Middle, Right };

// Name, size and bold; italic stays as it was.
void useFont(print::PrintSurface& s, const char* name, double size, bool bold);

class BillPrint {
public:
    BillPrint(print::PrintSurface& surface, const BillSheet& sheet, const LandlordRecord& landlord,
              const std::filesystem::path& programFolder, EventLog& log);

    void run();

private:
    // The top part (BillLayout.cpp).
    void topPart();
    double logos();
    std::optional<print::Size> logoSize(const std::filesystem::path& file);
    void heading(Place place, double leftLimit = 0);
    void headingLine(const std::string& text, const std::string& font, float size, const std::string& italic,
                     Place place, double leftLimit);
    double returnAddress();
    // The mailing block (BillMailing.cpp).
    void mailingBlock();
    void foldMarks(double at);
    // The balances, the charges and the summary (BillCharges.cpp).
    void balances();
    void charges();
    void chargeRow(const BillRow& row, const std::string& net, double netSymbol, double taxSymbol);
    void summary();
    // The tear-off remittance advice (BillRemittance.cpp).
    void remittanceAdvice();
    double remittanceHeight();
    // From the top of the summary to the end of the bill, with one empty line before the
    // tear-off line.
    double heightBelowTable();

    // Helpers (BillPrintText.cpp).
    // Prints `text` at x on the current line, or on the next one when the position is past x.
    void printAt(double x, const std::string& text);
    // Prints `text` from the print position, set smaller and cut to end by `right`.
    void printFitted(const std::string& text, double right);
    // Prints the cells of one line from left to right, each moved left as far as it must be.
    void printCells(std::vector<Cell> cells, print::LineEnd end = print::LineEnd::Next);
    // Where the money symbol of a column of amounts ending in column `end` stands: in column
    // `column`, or further left so that a blank parts it from the widest of `amounts`.
    double symbolX(int column, int end, const std::vector<std::string>& amounts) const;
    // The height of a line in the given font (the font in use stays).
    double lineHeight(const char* name, double size, bool bold);
    // The x where column n of the current font begins, and where it ends.
    double columnX(int column) const;
    double columnEnd(int column) const;

    print::PrintSurface& s;
    const BillSheet& b;
    const LandlordRecord& l;
    const std::filesystem::path& programFolder_;
    EventLog& log_;
    double width_;
    double height_;
    std::string currency_;
    std::string outstanding_;
    double y_ = 0;
    double chargesY_ = 0;  // where the charges box stands, before any move
};

}  // namespace billprint
}  // namespace kestrane
