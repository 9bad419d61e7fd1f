#include "print/PrintSurface.h"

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
    if (name.find_first_not_of(" \0", 0, 2) != std::string_view::npos) font_.name = std::string(name);
}

void PrintSurface::setFontSize(double points) {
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
    const double target = (column < 1 ? 0 : column - 1) * columnWidth();
    if (x_ > target + kColumnSlack) endLine();
    x_ = target;
}

void PrintSurface::endLine() {
    x_ = 0;
    y_ += lineHeight();
}

void PrintSurface::printText(std::string_view text) {
    if (text.empty()) return;
    // A line that would run past the bottom of the page goes to the top of a new one (unless it
    // stands at the top already, where it could not do better).
    if (y_ > 0 && y_ + lineHeight() > printableHeight()) {
        newPage();
    }
    beforeOutput();
    drawText(x_, y_, font_, text);
    x_ += textWidth(text);
}

void PrintSurface::line(double x1, double y1, double x2, double y2) {
    beforeOutput();
    drawLine(x1, y1, x2, y2);
    lastLineX_ = x2;
    lastLineY_ = y2;
}

void PrintSurface::lineTo(double x2, double y2) { line(lastLineX_, lastLineY_, x2, y2); }

void PrintSurface::box(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
    lastLineX_ = x2;
    lastLineY_ = y2;
}

void PrintSurface::fill(const Rect& area, Fill fill) {
    if (fill == Fill::None) return;
    beforeOutput();
    drawFill(area, fill);
}

void PrintSurface::formText(const FormText& text) {
    beforeOutput();
    drawFormText(text);
}

bool PrintSurface::picture(const std::filesystem::path& file, double x, double y) {
    if (!pictureSize(file)) return false;
    beforeOutput();
    drawPicture(file, x, y);
    return true;
}

void PrintSurface::newPage() {
    if (documentOpen_) pageBreakPending_ = true;
    x_ = 0;
    y_ = 0;
}

void PrintSurface::endDocument() {
    if (documentOpen_) finishDocument();
    documentOpen_ = false;
    pageBreakPending_ = false;
    font_ = Font{};
    x_ = 0;
    y_ = 0;
    lastLineX_ = 0;
    lastLineY_ = 0;
}

void PrintSurface::beforeOutput() {
    if (!documentOpen_) {
        startDocument();
        documentOpen_ = true;
    } else if (pageBreakPending_) {
        startPage();
    }
    pageBreakPending_ = false;
}

}  // namespace kestrane::print
