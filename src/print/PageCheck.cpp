/*
 * Checks a recorded printout page by page and returns one readable message per layout problem. It
 * reports margins under the least allowed, any mark outside the printable area, a text running out
 * of its box, and a text crossed by a line, covered by a picture or overlapping another text.
 * PageChecker holds one page and appends to the list that pageProblems shares across pages,
 * numbering them from 1. The comparisons allow kSlack of rounding.
 */
#include "print/PageCheck.h"

#include <algorithm>

namespace kestrane::print {

namespace {

// Edges that meet, or overlap by less than this, do not collide: measures are rounded.
constexpr double kSlack = 1;

double right(const Rect& r) { return r.left + r.width; }
double bottom(const Rect& r) { return r.top + r.height; }

// The ends may come in either order. For [0,10] and [9,20] the shared length is 10 - 9 = 1, which
// is not above the slack, so there is no overlap; [0,10] and [8,20] share 2 and do overlap.
bool overlap(double a1, double a2, double b1, double b2) {
    return std::min(std::max(a1, a2), std::max(b1, b2)) - std::max(std::min(a1, a2), std::min(b1, b2)) > kSlack;
}

bool overlap(const Rect& a, const Rect& b) {
    return overlap(a.left, right(a), b.left, right(b)) && overlap(a.top, bottom(a), b.top, bottom(b));
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
           right(inner) <= right(outer) + kSlack && bottom(inner) <= bottom(outer) + kSlack;
}

// Whether the line passes through the inside of the area (running along its edge does not).
bool crosses(const PrintedLine& l, const Rect& a) {
    // The area is shrunk by the slack on each side. For a text at top 100 with height 20, a
    // horizontal line at y 100 has its bottom at 100, which is not below the inner top of 101, so
    // it does not count as crossing.
    const Rect within{a.left + kSlack, a.top + kSlack, a.width - 2 * kSlack, a.height - 2 * kSlack};
    if (within.width <= 0 || within.height <= 0) return false;
    const double left = std::min(l.x1, l.x2), top = std::min(l.y1, l.y2);
    const double lineRight = std::max(l.x1, l.x2), lineBottom = std::max(l.y1, l.y2);
    return left < right(within) && lineRight > within.left && top < bottom(within) && lineBottom > within.top;
}

Rect areaOf(const Mark& mark) {
    if (const auto* t = std::get_if<PrintedText>(&mark)) return t->area;
    if (const auto* f = std::get_if<PrintedFill>(&mark)) return f->area;
    if (const auto* p = std::get_if<PrintedPicture>(&mark)) return p->area;
    const auto& l = std::get<PrintedLine>(mark);
    // A line's area is its bounding box, which has zero width or height for a straight horizontal
    // or vertical line.
    return Rect{std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)};
}

class PageChecker {
public:
    PageChecker(const PrintedPage& page, int number, std::vector<std::string>& problems)
        : page_(page), number_(number), problems_(problems) {}

    void run() {
        margins();
        // Marks are checked against a rectangle at the origin, so their coordinates are taken as
        // measured from the printable area's corner.
        const Rect printable{0, 0, page_.printable.width, page_.printable.height};
        for (std::size_t i = 0; i < page_.marks.size(); ++i) {
            const Mark& mark = page_.marks[i];
            if (!inside(areaOf(mark), printable)) problem("outside the printable area", mark);
            const auto* text = std::get_if<PrintedText>(&mark);
            if (!text) continue;
            if (text->box && !inside(text->area, *text->box)) problem("runs out of its box", mark);
            // Each text is tested against every other mark. Pairs of texts are only tested when j
            // > i, so each overlapping pair is reported once; lines and pictures are tested
            // against every text.
            for (std::size_t j = 0; j < page_.marks.size(); ++j) {
                if (j == i) continue;
                const Mark& other = page_.marks[j];
                if (const auto* l = std::get_if<PrintedLine>(&other); l && crosses(*l, text->area))
                    problem("a line runs through a text", mark, other);
                if (const auto* p = std::get_if<PrintedPicture>(&other); p && overlap(p->area, text->area))
                    problem("a picture covers a text", mark, other);
                if (const auto* t = std::get_if<PrintedText>(&other); t && j > i && overlap(t->area, text->area))
                    problem("two texts overlap", mark, other);
            }
        }
    }

private:
    void margins() {
        const Rect& p = page_.printable;
        const Size& paper = page_.paper;
        // The left and top margins are the printable area's offsets; the right and bottom margins
        // are the paper's size less the printable area's far edges.
        if (p.left < kLeastMargin || p.top < kLeastMargin || paper.width - right(p) < kLeastMargin ||
            paper.height - bottom(p) < kLeastMargin)
            problems_.push_back("page " + std::to_string(number_) + ": margins under half a centimetre");
    }
    void problem(const std::string& what, const Mark& mark) {
        problems_.push_back("page " + std::to_string(number_) + ": " + what + ": " + describe(mark));
    }
    void problem(const std::string& what, const Mark& mark, const Mark& other) {
        problem(what, mark);
        // The second mark's description is added to the message just pushed, so both marks appear
        // in one entry.
        problems_.back() += "  /  " + describe(other);
    }

    const PrintedPage& page_;
    int number_;
    std::vector<std::string>& problems_;
};

}  // namespace

std::vector<std::string> pageProblems(const PrintRecord& record) {
    std::vector<std::string> problems;
    int number = 0;
    for (const auto& page : record.pages()) PageChecker(page, ++number, problems).run();
    return problems;
}

}  // namespace kestrane::print
