// What a printout records of its pages, and the page check over that record.
#include <gtest/gtest.h>

#include "print/PageCheck.h"
#include "print/PrintRecord.h"
#include "print/RecordingSurface.h"

namespace kestrane::print {
namespace {

// A page of the recording model (10-point Courier: 120 twips a character, 230 a line) with the
// printout margins, drawn by `draw`; the problems the page check finds.
template <class Draw>
std::vector<std::string> problemsOf(Draw draw, double margin = kPageMargin) {
    RecordingSurface s(A4Paper, margin);
    PrintRecord record;
    // The record is attached before the font is set or anything is drawn, and the document is
    // ended before the check reads the record, so the page that is checked holds every mark that
    // `draw` made.
    s.recordInto(&record);
    s.setFont(Font{"Courier New", 10});
    draw(s);
    s.endDocument();
    return pageProblems(record);
}

// In 10-point Courier a text at the top stands from y 0 to 230, and each character takes 120
// twips. A rule at y 230 lies on the text's lower edge, while one at 100 runs through it.
// "6600.00" at column 2 spans x 120 to 960, so a box edge at x 100 only touches it. "Due" placed
// at x 240 falls inside "Amount" (0 to 720). Tab 8 starts at 840, so the two texts stand apart.
TEST(PageCheck, FindsEachKindOfCollisionPlantedOnAPage) {
    struct Case {
        const char* name;
        void (*draw)(PrintSurface&);
        // Each case either expects a sound page or names the one problem it plants.
        const char* problem;  // empty: the page is sound
    };
    const Case cases[] = {
        {"a rule under a text", [](PrintSurface& s) { s.print({"Prev. Bal."}); s.line(0, 230, 2000, 230); }, ""},
        {"a rule through a text", [](PrintSurface& s) { s.print({"Prev. Bal."}); s.line(0, 100, 2000, 100); },
         "a line runs through a text"},
        {"an upright through a text", [](PrintSurface& s) { s.print({"6600.00"}); s.line(120, 0, 120, 500); },
         "a line runs through a text"},
        {"a box edge beside a text", [](PrintSurface& s) { s.print({Tab{2}, "6600.00"}); s.box(100, 0, 1100, 230); },
         ""},
        {"two texts on one place",
         [](PrintSurface& s) { s.print({"Amount"}, LineEnd::Stay); s.setCurrentX(240); s.print({"Due"}); },
         "two texts overlap"},
        {"texts side by side", [](PrintSurface& s) { s.print({"Amount", Tab{8}, "Due"}); }, ""},
        {"a text off the right edge",
         [](PrintSurface& s) { s.print({Tab{90}, "Outstanding"}); }, "outside the printable area"},
        {"a rule past the bottom", [](PrintSurface& s) { s.line(0, 16300, 100, 16300); }, "outside the printable area"},
        {"a form text cut to its box",
         [](PrintSurface& s) { s.formText({Rect{0, 0, 700, 255}, "A name far too long for its box", Font{"Arial", 10}}); },
         ""},
        {"a blank text", [](PrintSurface& s) { s.print({"      "}); s.line(0, 100, 2000, 100); }, ""},
    };
    // Each draw runs on a fresh page of its own, so the problems found in one case cannot carry
    // over to the next.
    for (const Case& c : cases) {
        const auto problems = problemsOf(c.draw);
        if (*c.problem == 0) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
        } else {
            // Exactly one problem is allowed per planted collision. It is matched by substring
            // because the message begins with its page, as in "page 1: …".
            ASSERT_EQ(problems.size(), 1u) << c.name;
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.name << ": " << problems[0];
        }
    }
}

TEST(PageCheck, PaperPrintedToItsEdgesHasNoMargins) {
    // A margin of 0 is the one problem found, even on an otherwise sound page. kPageMargin puts
    // the printable area at 300,300 (see the Letter record below), which is over half a
    // centimetre, about 283 twips.
    const auto problems = problemsOf([](PrintSurface& s) { s.print({"x"}); }, 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "page 1: margins under half a centimetre");
}

// At 12 twips a character per point, the 1000-twip box fits ten characters at 8 points (960). The
// 420-twip box is still too narrow at 7 points (840), so the text is cut to 420 / 84 = 5
// characters.
TEST(PageCheck, AFormTextTooLongIsSetSmallerThenCutAtItsBox) {
    RecordingSurface s(A4Paper, kPageMargin);
    PrintRecord record;
    s.recordInto(&record);
    // 12 twips a character a point: 10 characters of 10 points need 1200 twips.
    s.formText({Rect{0, 0, 1000, 300}, "ABCDEFGHIJ", Font{"Arial", 10}});   // fits at 8 points
    s.formText({Rect{0, 400, 420, 300}, "ABCDEFGHIJ", Font{"Arial", 10}});  // 5 characters at 7 points
    s.endDocument();
    // Each form text becomes one PrintedText mark on the first page, in the order it was drawn.
    const auto& marks = record.pages().at(0).marks;
    ASSERT_EQ(marks.size(), 2u);
    const auto& smaller = std::get<PrintedText>(marks[0]);
    EXPECT_EQ(smaller.font.size, 8);
    EXPECT_EQ(smaller.text, "ABCDEFGHIJ");
    const auto& cut = std::get<PrintedText>(marks[1]);
    EXPECT_EQ(cut.font.size, 7);
    EXPECT_EQ(cut.text, "ABCDE");
}

// The record is written to text and parsed back. Reading must give the same text and the same
// count of pages and documents.
TEST(PrintRecord, ItsTextReadsBackToTheSameRecord) {
    RecordingSurface s(LetterPaper, kPageMargin);
    s.addPicture("/logos/logo.png", Size{2000, 1000});
    PrintRecord record;
    s.recordInto(&record);
    s.setFont(Font{"Times New Roman", 14.25, true, true, false});
    s.print({"  Harbour Lets  ", Tab{30}, "€ 1 200.00"});
    s.formText({Rect{100, 600, 4000, 300}, "Jo Smith", Font{"Comic Sans MS", 12}, Align::Centre, Fill::LightGrey});
    s.line(0, 1000, 5000, 1000);
    s.picture("/logos/logo.png", 6000, 0);
    s.newPage();
    s.print({"page two"});
    s.endDocument();
    const std::string text = record.text();
    const auto read = PrintRecord::parse(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(read->text(), text);
    EXPECT_EQ(read->pages().size(), 2u);
    EXPECT_EQ(read->documents(), 1);
    // Letter paper is 8.5 by 11 inches at 1440 twips an inch. The printable area is the paper less
    // 300 twips on each side: 12240 − 600 = 11640.
    EXPECT_NE(text.find("paper 12240x15840 printable 300,300 11640x15240\npage 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Times New Roman\" 14.25 bold italic |   Harbour Lets  \n"), std::string::npos) << text;
    std::string problem;
    // A text line with no size is rejected, and the problem names the bad line by its number and
    // content.
    EXPECT_FALSE(PrintRecord::parse("page 1\ntext 1,2 | no size\n", &problem));
    EXPECT_EQ(problem, "line 2: text 1,2 | no size");
}

}  // namespace
}  // namespace kestrane::print
