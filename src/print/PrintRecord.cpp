/*
 * Turns marks into the one-line text form and back. describe() and the helpers above it write each
 * mark, and PrintRecord keeps both the pages of marks and the lines written for them. parse()
 * rebuilds a record by reading each line with a Reader and replaying it through startPage(), add()
 * and endDocument(). Because of that replay, text() of a parsed record is written again from its
 * marks, with positions rounded to whole twips and font sizes to two decimals. A paper line only
 * sets the paper and printable area for the page lines after it.
 */
#include "print/PrintRecord.h"

#include <cmath>
#include <sstream>

namespace kestrane::print {

namespace {

// Rounds to the nearest whole twip, with halves away from zero: 1620.5 gives "1621".
std::string whole(double twips) { return std::to_string(std::lround(twips)); }

std::string size(double points) {
    std::ostringstream out;
    // Keeps at most two decimals, and the stream's default format adds no trailing zeros: 8.25
    // stays "8.25", 10 gives "10" and 8.254 gives "8.25".
    out << std::round(points * 100) / 100;
    return out.str();
}

std::string place(double x, double y) { return whole(x) + "," + whole(y); }
std::string extent(double w, double h) { return whole(w) + "x" + whole(h); }
std::string area(const Rect& r) { return place(r.left, r.top) + " " + extent(r.width, r.height); }

std::string fontText(const Font& f) {
    std::string text = "\"" + f.name + "\" " + size(f.size);
    if (f.bold) text += " bold";
    if (f.italic) text += " italic";
    if (f.underline) text += " underline";
    return text;
}

const char* alignName(Align a) {
    switch (a) {
        case Align::Centre: return "centre";
        case Align::Right: return "right";
        case Align::Left: break;
    }
    return "left";
}

// Reads "X,Y" and "WxH" pairs, quoted names and words from one line.
class Reader {
public:
    explicit Reader(const std::string& line) : in_(line) {}
    bool word(std::string& w) { return static_cast<bool>(in_ >> w); }
    bool expect(const std::string& w) {
        std::string got;
        return word(got) && got == w;
    }
    // Takes one word and splits it at the first separator. A missing separator, or a side stod
    // cannot read, returns false instead of throwing.
    bool pair(char separator, double& a, double& b) {
        std::string w;
        if (!word(w)) return false;
        const auto at = w.find(separator);
        if (at == std::string::npos) return false;
        try {
            a = std::stod(w.substr(0, at));
            b = std::stod(w.substr(at + 1));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
    bool rect(Rect& r) { return pair(',', r.left, r.top) && pair('x', r.width, r.height); }
    // The name may hold blanks, so it is read up to the closing quote rather than as a word. After
    // the size come any style words, and the first other word must be "|". Running out of words
    // before that fails.
    bool font(Font& f) {
        in_ >> std::ws;
        if (in_.get() != '"') return false;
        std::getline(in_, f.name, '"');
        if (!(in_ >> f.size)) return false;
        std::string w;
        while (in_ >> w) {
            if (w == "bold") f.bold = true;
            else if (w == "italic") f.italic = true;
            else if (w == "underline") f.underline = true;
            else return w == "|";
        }
        return false;
    }
    // What follows "| ".
    std::string rest() {
        // Drops only the one blank after "|", so any leading blanks of the text itself are kept.
        std::string r;
        std::getline(in_, r);
        return r.empty() ? r : r.substr(1);
    }

private:
    std::istringstream in_;
};

// Reads what follows a line's first word. Any mismatch gives nothing, and parse() then fails that
// line.
std::optional<Mark> parseMark(const std::string& kind, Reader& r) {
    if (kind == "line") {
        PrintedLine l;
        if (!r.pair(',', l.x1, l.y1) || !r.pair(',', l.x2, l.y2)) return std::nullopt;
        return l;
    }
    if (kind == "fill") {
        PrintedFill f;
        if (!r.rect(f.area)) return std::nullopt;
        return f;
    }
    if (kind == "picture") {
        PrintedPicture p;
        if (!r.rect(p.area) || !r.expect("|")) return std::nullopt;
        p.file = r.rest();
        return p;
    }
    // A form line is a text line with its box, alignment and optional grey in front, so both kinds
    // share the tail below.
    PrintedText t;
    if (kind == "form") {
        Rect box;
        std::string w;
        if (!r.rect(box) || !r.word(w)) return std::nullopt;
        // Any word other than centre or right reads as left.
        t.align = w == "centre" ? Align::Centre : w == "right" ? Align::Right : Align::Left;
        if (!r.word(w)) return std::nullopt;
        if (w == "grey") {
            t.grey = true;
            if (!r.word(w)) return std::nullopt;
        }
        if (w != "text") return std::nullopt;
        t.box = box;
    } else if (kind != "text") {
        return std::nullopt;
    }
    if (!r.rect(t.area) || !r.font(t.font)) return std::nullopt;
    t.text = r.rest();
    return t;
}

}  // namespace

std::string describe(const Mark& mark) {
    if (const auto* l = std::get_if<PrintedLine>(&mark)) return "line " + place(l->x1, l->y1) + " " + place(l->x2, l->y2);
    if (const auto* f = std::get_if<PrintedFill>(&mark)) return "fill " + area(f->area);
    if (const auto* p = std::get_if<PrintedPicture>(&mark)) return "picture " + area(p->area) + " | " + p->file;
    // Once the other three kinds are ruled out only text is left, so get cannot throw here.
    const auto& t = std::get<PrintedText>(mark);
    std::string line;
    // Box, alignment and grey come before the text fields, in the order parseMark reads them.
    if (t.box) line = "form " + area(*t.box) + " " + alignName(t.align) + (t.grey ? " grey " : " ");
    return line + "text " + area(t.area) + " " + fontText(t.font) + " | " + t.text;
}

void PrintRecord::startPage(Size paper, Rect printable) {
    // A paper line is written for the first page and then only when the paper or printable area
    // changes, so a run of like pages shares one.
    if (pages_.empty() || pages_.back().paper != paper || pages_.back().printable != printable)
        lines_.push_back("paper " + extent(paper.width, paper.height) + " printable " + area(printable));
    pages_.push_back(PrintedPage{paper, printable, {}});
    lines_.push_back("page " + std::to_string(pages_.size()));
}

void PrintRecord::add(Mark mark) {
    // A mark before any page opens one with zero paper and printable area, and that also writes a
    // paper line for them.
    if (pages_.empty()) startPage({}, {});
    lines_.push_back(describe(mark));
    pages_.back().marks.push_back(std::move(mark));
}

std::string PrintRecord::text() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\n";
    return text;
}

std::optional<PrintRecord> PrintRecord::parse(const std::string& text, std::string* problem) {
    PrintRecord record;
    Size paper;
    Rect printable;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Reports the line number (counted from 1, blank lines included) and the line itself when
    // problem is given.
    const auto fail = [&]() -> std::optional<PrintRecord> {
        if (problem) *problem = "line " + std::to_string(number) + ": " + line;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        Reader r(line);
        std::string kind;
        r.word(kind);
        if (kind == "paper") {
            if (!r.pair('x', paper.width, paper.height) || !r.expect("printable") || !r.rect(printable)) return fail();
        } else if (kind == "page") {
            // Uses the paper from the latest paper line, or zero sizes when none has come yet.
            record.startPage(paper, printable);
        } else if (line == "end document") {
            record.endDocument();
        } else if (auto mark = parseMark(kind, r)) {
            record.add(std::move(*mark));
        } else {
            return fail();
        }
    }
    return record;
}

}  // namespace kestrane::print
