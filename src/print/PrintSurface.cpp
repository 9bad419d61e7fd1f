/*
 * Keeps the print position, font and document state that every device shares, and turns each call
 * into device draw calls and, when a record is set, into record marks. Each output first goes
 * through beforeOutput(), which opens the device document or page only when needed. So a break
 * asked for with newPage() becomes a page only when something is drawn on it. Text advances the
 * position by measured widths and breaks lines and pages by the device's font height. Lines
 * remember their end for lineTo(), and endDocument() resets all state.
 */
#include "print/PrintSurface.h"

#include <algorithm>

#include "core/text/Utf8.h"
#include "print/PrintRecord.h"

namespace kestrane::print {

namespace {
// Column positions are computed the same way each time, so an exact comparison would do; the
// margin keeps a position that is the column up to rounding on its line.
constexpr double kColumnSlack = 0.5;
}  // namespace

void PrintSurface::setFont(const Font& font) {
    setFontName(font.name);
    setFontSize(font.size);
    font_.bold = font.bold;
    font_.italic = font.italic;
    font_.underline = font.underline;
}

void PrintSurface::setFontName(std::string_view name) {
    // The length 2 makes NUL part of the blank set, so a name of only spaces and NULs is ignored,
    // as is an empty one.
    if (name.find_first_not_of(" \0", 0, 2) != std::string_view::npos) font_.name = std::string(name);
}

void PrintSurface::setFontSize(double points) {
    // Zero, negative and NaN sizes fail this test and leave the size as it was.
    if (points > 0) font_.size = points;
}

void PrintSurface::setBold(bool on) { font_.bold = on; }
void PrintSurface::setItalic(bool on) { font_.italic = on; }
void PrintSurface::setUnderline(bool on) { font_.underline = on; }

void PrintSurface::print(const std::vector<PrintItem>& items, LineEnd end) {
    for (const PrintItem& item : items) {
        if (const Tab* tab = std::get_if<Tab>(&item))
            moveToColumn(tab->column);
        else
            printText(std::get<std::string>(item));
    }
    if (end == LineEnd::Next) endLine();
}

void PrintSurface::moveToColumn(int column) {
    // Columns below 1 count as column 1. With a 120-twip column, column 5 lies at 480. A position
    // of 600 is past it, so the line ends and the position moves to 480 on the next line; 480.3
    // counts as already there.
    const double target = (column < 1 ? 0 : column - 1) * columnWidth();
    if (x_ > target + kColumnSlack) endLine();
    x_ = target;
}

void PrintSurface::endLine() {
    x_ = 0;
    y_ += lineHeight();
}

void PrintSurface::printText(std::string_view text) {
    // Empty text draws and records nothing, and it opens no document or page.
    if (text.empty()) return;
    // A line that would run past the bottom of the page goes to the top of a new one (unless it
    // stands at the top already, where it could not do better).
    if (y_ > 0 && y_ + lineHeight() > printableHeight()) continueOnNewPage();
    beforeOutput();
    drawText(x_, y_, font_, text);
    if (record_) {
        const Rect area = visibleArea(font_, x_, y_, text);
        // Text of blanks only has zero width, so it is drawn but not recorded.
        if (area.width > 0) record_->add(PrintedText{area, font_, std::string(text), std::nullopt, Align::Left, false});
    }
    // Advances by the full width, trailing blanks included.
    x_ += textWidth(text);
}

void PrintSurface::continueOnNewPage() {
    // newPage() sets x to 0, so x is saved and restored to keep the overflowing text at its place
    // on the line.
    const double x = x_;
    newPage();
    if (pageHeading_ && !headingPage_) {
        const Font font = font_;
        // The flag stops the heading's own overflow from printing the heading again. Restoring the
        // font keeps the heading's font changes from reaching the text after it, and that text
        // goes at the y where the heading stops.
        headingPage_ = true;
        pageHeading_(*this);
        headingPage_ = false;
        font_ = font;
    }
    x_ = x;
}

Rect PrintSurface::visibleArea(const Font& font, double x, double y, std::string_view text) const {
    const std::size_t first = text.find_first_not_of(' ');
    // With 120-twip characters, "  ab " starting at x 1000 gives left 1240 and width 240.
    if (first == std::string_view::npos) return Rect{x, y, 0, fontHeight(font)};
    const std::size_t last = text.find_last_not_of(' ');
    return Rect{x + measure(font, text.substr(0, first)), y, measure(font, text.substr(first, last + 1 - first)),
                fontHeight(font)};
}

PrintSurface::Fitted PrintSurface::fit(const Font& font, std::string_view text, double width, double height) const {
    Fitted fitted{font, std::string(text)};
    const auto fits = [&] {
        return measure(fitted.font, fitted.text) <= width && (height <= 0 || fontHeight(fitted.font) <= height);
    };
    // Shrinks in half-point steps until the text fits or reaches 7 points, so a text that fits at
    // 8.5 points tries 9.5, 9 and 8.5. Then it cuts one UTF-8 character at a time from the end
    // until the width fits. The height is not checked again, so a box lower than a 7-point line
    // still gets text.
    while (!fits() && fitted.font.size > kSmallestFontSize)
        fitted.font.size = std::max(kSmallestFontSize, fitted.font.size - 0.5);
    while (!fitted.text.empty() && measure(fitted.font, fitted.text) > width)
        fitted.text.resize(utf8::offset(fitted.text, utf8::length(fitted.text) - 1));
    return fitted;
}

void PrintSurface::line(double x1, double y1, double x2, double y2) {
    beforeOutput();
    drawLine(x1, y1, x2, y2);
    if (record_) record_->add(PrintedLine{x1, y1, x2, y2});
    // Kept so that lineTo() continues from here.
    lastLineX_ = x2;
    lastLineY_ = y2;
}

void PrintSurface::lineTo(double x2, double y2) { line(lastLineX_, lastLineY_, x2, y2); }

void PrintSurface::box(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
    // The last side ends at (x1, y1), so the end is set back to the corner opposite the start.
    lastLineX_ = x2;
    lastLineY_ = y2;
}

void PrintSurface::fill(const Rect& area, Fill fill) {
    // Fill::None draws nothing and opens no document or page.
    if (fill == Fill::None) return;
    beforeOutput();
    drawFill(area, fill);
    if (record_) record_->add(PrintedFill{area});
}

void PrintSurface::formText(const FormText& text) {
    beforeOutput();
    FormText fitted = text;
    // The device gets the fitted font and text, so it does not fit them itself.
    Fitted f = fit(text.font, text.text, text.box.width, text.box.height);
    fitted.font = f.font;
    fitted.text = std::move(f.text);
    drawFormText(fitted);
    if (!record_) return;
    const double width = measure(fitted.font, fitted.text);
    // The recorded area follows the alignment. A 2000-twip text in a 4300-twip box at 1500 starts
    // at 1500 when left, 2650 when centred and 3800 when right.
    const double left = fitted.align == Align::Left     ? fitted.box.left
                        : fitted.align == Align::Centre ? fitted.box.left + (fitted.box.width - width) / 2
                                                        : fitted.box.left + fitted.box.width - width;
    const Rect area = visibleArea(fitted.font, left, fitted.box.top, fitted.text);
    // The background fill is recorded before the text, so it comes first among the page's marks.
    if (fitted.background != Fill::None) record_->add(PrintedFill{fitted.box});
    if (area.width > 0)
        record_->add(PrintedText{area, fitted.font, fitted.text, fitted.box, fitted.align,
                                 fitted.background != Fill::None});
}

bool PrintSurface::picture(const std::filesystem::path& file, double x, double y) {
    // An unreadable picture returns before beforeOutput(), so it opens no document or page.
    if (!pictureSize(file)) return false;
    beforeOutput();
    drawPicture(file, x, y);
    if (record_) {
        const Size size = *pictureSize(file);
        record_->add(PrintedPicture{Rect{x, y, size.width, size.height}, file.filename().string()});
    }
    return true;
}

void PrintSurface::newPage() {
    // Before any output no break is pending, so a document never starts with an empty page. Two
    // newPage() calls in a row still give one break.
    if (documentOpen_) pageBreakPending_ = true;
    x_ = 0;
    y_ = 0;
}

void PrintSurface::endDocument() {
    // A document that drew nothing is neither finished nor recorded. The state below is reset
    // either way, including the page heading.
    if (documentOpen_) {
        finishDocument();
        if (record_) record_->endDocument();
    }
    documentOpen_ = false;
    pageBreakPending_ = false;
    pageHeading_ = nullptr;
    font_ = Font{};
    x_ = 0;
    y_ = 0;
    lastLineX_ = 0;
    lastLineY_ = 0;
}

void PrintSurface::beforeOutput() {
    // The first output opens the device document without calling startPage(), so the first page
    // comes with the document. Later pages come only from a pending break.
    if (!documentOpen_) {
        startDocument();
        documentOpen_ = true;
        startRecordedPage();
    } else if (pageBreakPending_) {
        startPage();
        startRecordedPage();
    }
    pageBreakPending_ = false;
}

void PrintSurface::startRecordedPage() {
    // Records the paper and printable area the device reports when the page starts.
    if (record_) record_->startPage(paperSize(), printableArea());
}

}  // namespace kestrane::print
