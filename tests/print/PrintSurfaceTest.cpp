// The rules of the printing surface, seen through the recording surface's fixed widths:
// 12 twips per point for a character (120 at 10 points), 23 twips per point for a line.
#include <gtest/gtest.h>

#include "print/RecordingSurface.h"

using namespace kestrane::print;

namespace {

// In the recording model this font gives 120 twips a character and 230 a line.
const Font courier10{"Courier New", 10, false, false, false};

struct Placed {
    double x;
    double y;
};

// Returns -1,-1 when nothing has been printed, so a missing text fails the comparison instead of
// reading from an empty list.
Placed lastText(const RecordingSurface& s) {
    const auto texts = s.opsOf<TextOp>();
    return texts.empty() ? Placed{-1, -1} : Placed{texts.back().x, texts.back().y};
}

}  // namespace

// Column n stands at (n − 1) × 120 in Courier 10.
struct TabCase {
    const char* name;
    double startX;
    int column;
    double x, y;  // where the text after the move stands
};

class TabMove : public testing::TestWithParam<TabCase> {};

TEST_P(TabMove, MovesToTheColumnOrToItOnTheNextLine) {
    const TabCase& c = GetParam();
    RecordingSurface s;
    s.setFont(courier10);
    // Starting at y 1000 makes a move to the next line show as 1230.
    s.setCurrentY(1000);
    s.setCurrentX(c.startX);
    s.print({Tab{c.column}, "X"}, LineEnd::Stay);
    EXPECT_EQ(lastText(s).x, c.x);
    EXPECT_EQ(lastText(s).y, c.y);
}

// Column 65 lies at 64 × 120 = 7680. Column −3 is taken as column 1; from x 500 that column lies
// behind, so the text goes to x 0 on the next line. From x 7000, column 20 (2280) also lies
// behind, so it moves to 2280 on y 1230.
INSTANTIATE_TEST_SUITE_P(Columns, TabMove,
                         testing::Values(TabCase{"FromTheLeft", 0, 65, 64 * 120, 1000},
                                         TabCase{"ColumnOneIsTheLeftEdge", 0, 1, 0, 1000},
                                         TabCase{"BelowOneIsColumnOne", 500, -3, 0, 1230},
                                         TabCase{"OnTheColumnStays", 19 * 120, 20, 19 * 120, 1000},
                                         TabCase{"BackwardsGoesToTheNextLine", 7000, 20, 19 * 120, 1230}),
                         [](const auto& p) { return std::string(p.param.name); });

// "ab" ends at 240, where "cde" begins. Tab 10 moves to 1080, and "é" is counted as one character,
// giving 1200. After the size is set to 20, the line ends 20 × 23 = 460 twips lower, and an empty
// print advances another 460.
TEST(PrintSurface, TextsFollowEachOtherAndTheLineEndsInTheCurrentFontsHeight) {
    RecordingSurface s;
    s.setFont(courier10);
    s.print({"ab", "cde", Tab{10}, "é"}, LineEnd::Stay);
    EXPECT_EQ(s.currentX(), 9 * 120 + 120);  // "é" is one character
    s.setFontSize(20);
    s.print({"x"});
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.currentY(), 460);
    s.print({});
    EXPECT_EQ(s.currentY(), 920);

    const auto texts = s.opsOf<TextOp>();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].x, 240);
    EXPECT_EQ(texts[2].x, 9 * 120);
    EXPECT_EQ(texts[3].x, 9 * 120 + 120);
    EXPECT_EQ(texts[3].font.size, 20);
}

// At 8 points a column takes 8 × 12 = 96 twips, so column 15 stands at 1344.
TEST(PrintSurface, TabColumnsAreMeasuredInTheCurrentFont) {
    RecordingSurface s;
    s.setFont({"Arial", 8, false, false, false});
    s.print({Tab{15}, "name"});
    EXPECT_EQ(s.opsOf<TextOp>()[0].x, 14 * 96);
}

// Bold, italic and the third flag still take the new values. Only the blank name and the size of
// zero are ignored. A name of NUL characters counts as blank, and a negative size keeps 10.
TEST(PrintSurface, ABlankFontNameOrASizeOfZeroKeepsWhatWasSet) {
    RecordingSurface s;
    s.setFont(courier10);
    s.setFont({"", 0, true, true, true});
    EXPECT_EQ(s.font(), (Font{"Courier New", 10, true, true, true}));
    s.setFontName(std::string(3, '\0'));
    s.setFontSize(-2);
    EXPECT_EQ(s.font().name, "Courier New");
    EXPECT_EQ(s.font().size, 10);
}

// On a page 1000 twips high, lines stand at 0, 230, 460 and 690. A fifth line would end at 1150,
// so a NewPageOp comes before it and it prints at y 0.
TEST(PrintSurface, ATextPastTheBottomContinuesAtTheTopOfANewPage) {
    RecordingSurface s(Size{12000, 1000});
    s.setFont(courier10);
    s.print({"1"});
    s.print({"2"});
    s.print({"3"});
    s.print({"4"});  // 690 + 230 = 920 still fits
    s.print({"5"}, LineEnd::Stay);
    ASSERT_EQ(s.ops().size(), 6u);
    EXPECT_TRUE(std::holds_alternative<NewPageOp>(s.ops()[4]));
    EXPECT_EQ(std::get<TextOp>(s.ops()[5]).y, 0);
    // Lines are drawn where they are asked, on the current page.
    s.line(0, 5000, 100, 5000);
    EXPECT_EQ(s.ops().size(), 7u);
}

// The heading runs on each new page but not on the first. In Arial 8 its columns 3 and 10 stand at
// 192 and 864. After the heading, the body returns to Courier at 1080 and starts at y 184. Later
// pages hold three body lines (184, 414, 644), because a fourth would end at 1104.
TEST(PrintSurface, AReportContinuesOnEachNewPageUnderItsPageHeadingAtItsOwnColumnAndFont) {
    RecordingSurface s(Size{12000, 1000});
    s.setFont(courier10);
    s.setPageHeading([](PrintSurface& p) {
        p.setFont(Font{"Arial", 8, true});
        p.print({Tab{3}, "Date", Tab{10}, "Amount"});
    });
    for (int i = 1; i <= 9; ++i) s.print({Tab{10}, std::to_string(i)});  // four lines a page
    s.endDocument();
    std::vector<std::string> texts;
    for (const auto& op : s.ops()) {
        if (const auto* t = std::get_if<TextOp>(&op))
            texts.push_back(t->text + "@" + std::to_string(int(t->x)) + "," + std::to_string(int(t->y)) + " " +
                            t->font.name);
        if (std::holds_alternative<NewPageOp>(op)) texts.push_back("--");
    }
    // Arial 8 in the recording model: a column of 96 twips, a line of 184.
    const std::vector<std::string> expected = {
        "1@1080,0 Courier New",     "2@1080,230 Courier New",    "3@1080,460 Courier New",  "4@1080,690 Courier New",
        "--",                       "Date@192,0 Arial",           "Amount@864,0 Arial",      "5@1080,184 Courier New",
        "6@1080,414 Courier New",   "7@1080,644 Courier New",     "--",                      "Date@192,0 Arial",
        "Amount@864,0 Arial",       "8@1080,184 Courier New",     "9@1080,414 Courier New"};
    EXPECT_EQ(texts, expected);
    // The heading belonged to that document only.
    s.print({"next"});
    s.endDocument();
    EXPECT_EQ(s.opsOf<TextOp>().back().text, "next");
    EXPECT_EQ(s.opsOf<NewPageOp>().size(), 2u);
}

// Ten empty lines run past the bottom, yet no output follows them, so no page is begun.
TEST(PrintSurface, EmptyLinesPastTheBottomStartNoPageOfTheirOwn) {
    RecordingSurface s(Size{12000, 1000});
    s.print({"top"});
    for (int i = 0; i < 10; ++i) s.print({});
    s.endDocument();
    EXPECT_EQ(s.opsOf<NewPageOp>().size(), 0u);
    EXPECT_EQ(s.opsOf<EndDocumentOp>().size(), 1u);
}

// lineTo starts where the last drawn line ended, (30,40). A box is drawn as four edges: top,
// right, bottom, left. The lineTo after the box starts at (300,400). None of these moves the print
// position set before.
TEST(PrintSurface, LineToStartsWhereTheLastLineEndedAndLinesLeaveThePrintPositionAlone) {
    RecordingSurface s;
    s.setCurrentX(300);
    s.setCurrentY(400);
    s.line(10, 20, 30, 40);
    s.lineTo(50, 60);
    s.box(100, 200, 300, 400);
    s.lineTo(0, 0);
    EXPECT_EQ(s.opsOf<LineOp>(), (std::vector<LineOp>{{10, 20, 30, 40},
                                                       {30, 40, 50, 60},
                                                       {100, 200, 300, 200},
                                                       {300, 200, 300, 400},
                                                       {300, 400, 100, 400},
                                                       {100, 400, 100, 200},
                                                       {300, 400, 0, 0}}));
    EXPECT_EQ(s.currentX(), 300);
    EXPECT_EQ(s.currentY(), 400);
}

// A name never given to addPicture returns false and records nothing.
TEST(PrintSurface, APictureIsDrawnOnlyWhenItCanBeRead) {
    RecordingSurface s;
    s.addPicture("logo.bmp", {1440, 720});
    EXPECT_TRUE(s.picture("logo.bmp", 1000, 500));
    EXPECT_FALSE(s.picture("missing.bmp", 1000, 500));
    EXPECT_EQ(s.opsOf<PictureOp>(), (std::vector<PictureOp>{{"logo.bmp", 1000, 500}}));
}

// Six ops are recorded: the text, the line, the end, then the second document's line, text and
// end. The second document's lineTo starts at 0,0, not at the first document's (10,10).
TEST(PrintSurface, EachDocumentStartsAtTheTopWithTheDefaultFont) {
    RecordingSurface s;
    s.endDocument();  // nothing drawn: no document
    EXPECT_TRUE(s.ops().empty());

    s.setFont({"Courier New", 14, true, true, false});
    s.print({"bill 1"});
    s.line(0, 0, 10, 10);
    s.endDocument();
    EXPECT_EQ(s.font(), Font{});
    EXPECT_EQ(s.currentY(), 0);
    s.lineTo(5, 5);
    s.print({"bill 2"});
    s.endDocument();

    ASSERT_EQ(s.ops().size(), 6u);
    EXPECT_TRUE(std::holds_alternative<EndDocumentOp>(s.ops()[2]));
    EXPECT_EQ(std::get<LineOp>(s.ops()[3]), (LineOp{0, 0, 5, 5}));
    EXPECT_EQ(std::get<TextOp>(s.ops()[4]), (TextOp{0, 0, Font{}, "bill 2"}));
    EXPECT_EQ(s.opsOf<NewPageOp>().size(), 0u);
}

// Two newPage calls in a row give one NewPageOp. The position is already at the top before "two"
// prints.
TEST(PrintSurface, ANewPageComesBeforeTheNextOutputAndStartsAtTheTop) {
    RecordingSurface s;
    s.newPage();  // nothing printed yet: no empty page
    s.print({"one"});
    s.newPage();
    s.newPage();
    EXPECT_EQ(s.currentY(), 0);
    s.print({"two"});
    ASSERT_EQ(s.ops().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<NewPageOp>(s.ops()[1]));
}

// Only the form text is recorded, because a fill of None adds no op. The surface's own font stays
// the default.
TEST(PrintSurface, FixedFormTextsKeepTheirOwnFontAndBackground) {
    RecordingSurface s;
    const Font comic{"Comic Sans MS", 12, true, false, false};
    s.formText({{2280, 2580, 4335, 315}, "Jo Tenant", comic, Align::Left, Fill::LightGrey});
    s.fill({0, 0, 10, 10}, Fill::None);
    EXPECT_EQ(s.ops().size(), 1u);
    EXPECT_EQ(s.opsOf<FormTextOp>()[0].font, comic);
    EXPECT_EQ(s.font(), Font{});
}
