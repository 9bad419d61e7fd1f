#pragma once
// What a printout put on paper, page by page: each text with the area it takes (its visible
// part, from the top of its line, one line high) and its font, each form text with its box,
// each line, fill and picture. A surface writes it as it prints (PrintSurface::recordInto); the
// golden files keep it as text, and the page check reads it.
//
// The text form, one mark a line, positions in whole twips from the top-left of the printable
// area:
//     paper 11900x16840 printable 300,300 11300x16240
//     page 1
//     text 1000,720 2400x230 "Arial" 10 bold | Jo Smith
//     form 1500,2000 4300x255 centre grey text 1620,2000 2000x230 "Verdana" 8.25 | 12 Quay St
//     line 800,3200 11000,3200
//     fill 1500,2000 4300x255
//     picture 1000,500 2000x1000 | logo.png
//     end document
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "print/PrintSurface.h"

namespace kestrane::print {

struct PrintedText {
    Rect area;  // the visible text: leading and trailing blanks left out
    Font font;
    std::string text;
    std::optional<Rect> box;  // a form text's box
    Align align = Align::Left;
    bool grey = false;
};

struct PrintedLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PrintedFill {
    Rect area;
};

struct PrintedPicture {
    Rect area;
    std::string file;
};

using Mark = std::variant<PrintedText, PrintedLine, PrintedFill, PrintedPicture>;

struct PrintedPage {
    Size paper;
    Rect printable;  // where the printable area lies on the paper
    std::vector<Mark> marks;
};

class PrintRecord {
public:
    void startPage(Size paper, Rect printable);
    void add(Mark mark);
    void endDocument() { ++documents_; lines_.push_back("end document"); }

    const std::vector<PrintedPage>& pages() const { return pages_; }
    int documents() const { return documents_; }
    std::string text() const;

    // The record a text of the form above describes; nothing when a line does not follow it.
    static std::optional<PrintRecord> parse(const std::string& text, std::string* problem = nullptr);

private:
    std::vector<PrintedPage> pages_;
    std::vector<std::string> lines_;
    int documents_ = 0;
};

// One mark as a line of the text form.
std::string describe(const Mark& mark);

}  // namespace kestrane::print
