#pragma once
// The printing surface every paper output is drawn on: bills, receipts, reports. Units are
// twips (1440 to the inch) from the top-left corner of the printable area, y growing
// downwards. The surface keeps the current font and the print position between calls; texts are
// printed as items (texts and column moves) from the print position, the way a line printer
// would, and output that runs past the bottom of a page continues at the top of a new one.
//
// The base class owns that state and its rules; a device (the recording surface of the tests,
// the Qt surface of the program) measures texts and draws what it is told where it is told.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrane::print {

class PrintRecord;

struct Font {
    std::string name = "Arial";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// A move to column n (1-based) of the current font: column 1 starts at x = 0, and a column is
// the average character width of the current font.
struct Tab {
    int column = 1;
    friend bool operator==(const Tab&, const Tab&) = default;
};

using PrintItem = std::variant<std::string, Tab>;

// Whether a print ends its line (the position moves to x = 0, one line height lower) or keeps
// the position where the last item left it.
enum class LineEnd { Next, Stay };

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Paper sizes.
inline constexpr Size A4Paper{11906, 16838};
inline constexpr Size LetterPaper{12240, 15840};
// The margin every printout keeps on each edge of the paper (15 points, just over 0.5 cm), so
// that no printer cuts a line: the printable area of a page lies this far inside the paper.
inline constexpr double kPageMargin = 300;

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Fill { None, LightGrey };  // light grey: red, green and blue 224
enum class Align { Left, Centre, Right };

// One text of a fixed form: placed in its box (top-aligned, not clipped), with its own font.
struct FormText {
    Rect box;
    std::string text;
    Font font;
    Align align = Align::Left;
    Fill background = Fill::None;
};

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The font of all later text. A blank name or a size of zero or less leaves that part as
    // it was (a record never filled in holds them).
    void setFont(const Font& font);
    void setFontName(std::string_view name);
    void setFontSize(double points);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    const Font& font() const { return font_; }

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }

    double printableWidth() const { return pageSize().width; }
    double printableHeight() const { return pageSize().height; }
    // In the current font.
    double textWidth(std::string_view text) const { return measure(font_, text); }
    double textWidth(const Font& font, std::string_view text) const { return measure(font, text); }
    double columnWidth() const { return averageCharWidth(font_); }
    double lineHeight() const { return fontHeight(font_); }

    // Texts one after another from the print position; Tab(n) moves to column n, or to column
    // n of the next line when the position is past it already. An empty list ends the line.
    void print(const std::vector<PrintItem>& items, LineEnd end = LineEnd::Next);
    void print(std::initializer_list<PrintItem> items, LineEnd end = LineEnd::Next) {
        print(std::vector<PrintItem>(items), end);
    }

    // The font, smaller down to 7 points, in which `text` fits into `width` (and a line of it
    // into `height`, when given), and the text cut at the width when even 7 points do not fit.
    // Only an amount's whole text may not be cut: callers widen its room instead.
    struct Fitted {
        Font font;
        std::string text;
    };
    Fitted fit(const Font& font, std::string_view text, double width, double height = 0) const;
    static constexpr double kSmallestFontSize = 7;

    // Thin solid black lines; the second form starts where the last line drawn ended.
    void line(double x1, double y1, double x2, double y2);
    void lineTo(double x2, double y2);
    // The outline of the rectangle from corner (x1, y1) to corner (x2, y2).
    void box(double x1, double y1, double x2, double y2);
    // A filled rectangle without an outline.
    void fill(const Rect& area, Fill fill);
    // A text too long for its box is fitted into it (see fit()).
    void formText(const FormText& text);

    // A picture's natural size, or nothing when the file cannot be read as a picture.
    virtual std::optional<Size> pictureSize(const std::filesystem::path& file) = 0;
    // Draws the picture at its natural size with its top-left at (x, y); false when the file
    // cannot be read as a picture (nothing is drawn).
    bool picture(const std::filesystem::path& file, double x, double y);

    void newPage();
    // What a report prints at the top of each page its text continues on (its column headings),
    // from the top of the page; the text that ran over then follows below it, in its own font
    // and at its own place on the line. The first page is the report's own to head. Kept until
    // endDocument(); nothing: no heading.
    using PageHeading = std::function<void(PrintSurface&)>;
    void setPageHeading(PageHeading heading) { pageHeading_ = std::move(heading); }
    // Finishes the page and the document; the next output starts a new document, with the
    // print position at (0, 0) and the default font.
    void endDocument();

    // From now on, everything printed is also written into `record` (nothing: no longer), with
    // the place each mark takes as this device measures it.
    void recordInto(PrintRecord* record) { record_ = record; }

protected:
    // What a device measures and draws. Texts are placed by the top of their line.
    virtual Size pageSize() const = 0;
    // The paper, and where the printable area lies on it.
    virtual Size paperSize() const { return pageSize(); }
    virtual Rect printableArea() const { return Rect{0, 0, pageSize().width, pageSize().height}; }
    virtual double measure(const Font& font, std::string_view text) const = 0;
    virtual double averageCharWidth(const Font& font) const = 0;
    virtual double fontHeight(const Font& font) const = 0;
    virtual void drawText(double x, double y, const Font& font, std::string_view text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawFill(const Rect& area, Fill fill) = 0;
    virtual void drawFormText(const FormText& text) = 0;
    virtual void drawPicture(const std::filesystem::path& file, double x, double y) = 0;
    // Called before the first output of a document, and before the first output of each of
    // its further pages.
    virtual void startDocument() = 0;
    virtual void startPage() = 0;
    // The document is done: sent to the printer, or closed as pages of a file.
    virtual void finishDocument() = 0;

private:
    void beforeOutput();
    void startRecordedPage();
    // The area the visible part of `text` takes when its line starts at (x, y).
    Rect visibleArea(const Font& font, double x, double y, std::string_view text) const;
    void printText(std::string_view text);
    // The page is full: the rest continues at the top of a new one, under the page heading.
    void continueOnNewPage();
    void moveToColumn(int column);
    void endLine();

    Font font_;
    double x_ = 0;
    double y_ = 0;
    double lastLineX_ = 0;
    double lastLineY_ = 0;
    bool documentOpen_ = false;   // the current document has been drawn on
    bool pageBreakPending_ = false;  // the next output starts a new page
    PrintRecord* record_ = nullptr;
    PageHeading pageHeading_;
    bool headingPage_ = false;  // the page heading is being printed
};

}  // namespace kestrane::print
