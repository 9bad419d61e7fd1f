// The printed bill on the recording surface. Its widths: a character is 12 twips per point
// (a column of Courier New 10 is 120 twips), a line 23 twips per point (230 at 10 points).
// Positions below are worked out from the layout of the bill with those widths.
#include <gtest/gtest.h>

#include <algorithm>

#include "billing/BillLayout.h"
#include "core/log/EventLog.h"
#include "core/platform/Clock.h"
#include "print/PageCheck.h"
#include "print/PrintRecord.h"
#include "print/RecordingSurface.h"
#include "print/SampleBill.h"
#include "support/TempFolder.h"

using namespace kestrane;
using namespace kestrane::print;

namespace {

Font font(const char* name, double size, bool bold = false, bool italic = false) {
    return {name, size, bold, italic, false};
}

class BillLayout : public testing::Test {
protected:
    RecordingSurface printBill() {
        RecordingSurface s;
        s.addPicture(folder / "Logos" / "logo.bmp", {1440, 720});
        BillPrinter(landlord, folder.path(), log).print(s, sheet);
        return s;
    }
    // The text that reads `text`; fails the test when there is none.
    static TextOp textOf(const RecordingSurface& s, const std::string& text) {
        const auto texts = s.opsOf<TextOp>();
        auto found = std::find_if(texts.begin(), texts.end(), [&](const TextOp& t) { return t.text == text; });
        if (found == texts.end()) ADD_FAILURE() << "no text \"" << text << "\"";
        return found == texts.end() ? TextOp{} : *found;
    }
    static bool hasLine(const RecordingSurface& s, LineOp line) {
        const auto lines = s.opsOf<LineOp>();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    void useLogo(std::int16_t left, std::int16_t centre, std::int16_t right) {
        landlord.ShowLogo = kSwitchOn;
        landlord.LogoFolder = "Logos";
        landlord.LogoFile = "logo.bmp";
        landlord.LogoLeft = left;
        landlord.LogoCentre = centre;
        landlord.LogoRight = right;
        std::filesystem::create_directory(folder / "Logos");
        test::writeBytes(folder / "Logos" / "logo.bmp", "BM");
    }
    void headingAt(std::int16_t left, std::int16_t middle, std::int16_t right) {
        landlord.HeadingLeft = left;
        landlord.HeadingMiddle = middle;
        landlord.HeadingRight = right;
    }

    test::TempFolder folder;
    FixedClock clock{Date{2010, 3, 1}};
    EventLog log{folder / "KT.log", clock};
    LandlordRecord landlord = test::sampleLandlord();
    BillSheet sheet = test::sampleBill();
};

constexpr std::int16_t on = kSwitchOn;
constexpr std::int16_t off = kSwitchOff;

}  // namespace

TEST_F(BillLayout, PrintsEveryTextOfTheBillInOrderAsOneDocument) {
    const RecordingSurface s = printBill();
    std::vector<std::string> texts;
    for (const TextOp& t : s.opsOf<TextOp>()) texts.push_back(t.text);
    const std::string dots = std::string(9, '.');
    // The recording's Arial is as wide as its Courier New, far wider than the real one: the due-by
    // line is set in 7 points and cut at the page's edge, the tear-off line's dots end there.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Harbour Lets", "12 Quay Street", "Port Town 4000", "ph 555 0101", "rent@harbour.example",
                         "INVOICE",  //
                         "Date   01/03/2010", "Jo Tenant", "Rent Period   March  2010", "3 Elm Road", "Code   A1",
                         "Unit 2", "Property   Elm Road Flat", "Springfield   4001", "3 Elm Road",  //
                         "Prev. Bal.", "Since Paid", "Outstanding", "$", "100.00", "$", "100.00", "$", ".00",
                         "Description", "Net", "GST     ",                               //
                         "Rent", "$", "1200.00", "$", "120.00", "Water", "$", "35.50",  //
                         "Repairs credit", "$", "-25.00", "$", "-2.50", "Late fee", "$", "5.00", "$", ".50",
                         dots, dots.substr(1), "Totals", "$", "1215.50", "$", "118.00",  //
                         "Outstanding", "$", ".00", "Net. Charges", "$", "1215.50", "GST", "$", "118.00",
                         "Amount Due", "$", "1333.50", "E.&.O.E.", "Payment Due by 1st of the mo",
                         "Gutters cleaned in April", "Happy new year",  //
                         " " + std::string(84, '.'), "Remittance Advice", "To", "Harbour Lets", "From", "Jo Tenant",
                         "12 Quay Street", "3 Elm Road", "Amount Due", "$ 1333.50", "Unit 2",
                         "Enclosed    $" + std::string(20, '.'), "Springfield   4001", "Property", "A1"}));
    EXPECT_EQ(s.opsOf<EndDocumentOp>().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<EndDocumentOp>(s.ops().back()));
    EXPECT_TRUE(s.opsOf<NewPageOp>().empty());
}

struct Placed {
    const char* text;
    int nth;  // of the texts that read so, from 0
    double x, y;
    Font font;
};

TEST_F(BillLayout, PlacesTheTextsOfATypicalBillInTheirColumnsAndFonts) {
    const RecordingSurface s = printBill();
    const auto texts = s.opsOf<TextOp>();
    const Placed expected[] = {
        // Heading on the left, below two empty lines of the default Arial 10; the title 200 lower.
        {"Harbour Lets", 0, 1000, 460, font("Arial", 20)},
        {"12 Quay Street", 0, 1000, 920, font("Arial", 12)},
        {"rent@harbour.example", 0, 1000, 1702, font("Arial", 10)},
        {"INVOICE", 0, 1000, 2132, font("Arial", 18)},
        // The mailing block starts below the title's empty line; the tenant begins on the
        // next line because the date has passed column 20.
        {"Date   01/03/2010", 0, 7680, 2960, font("Courier New", 10)},
        {"Jo Tenant", 0, 2280, 3190, font("Arial", 10, true)},
        {"Rent Period   March  2010", 0, 6600, 3190, font("Courier New", 10)},
        {"Code   A1", 0, 7680, 3420, font("Courier New", 10)},
        {"Property   Elm Road Flat", 0, 7200, 3650, font("Courier New", 10)},
        {"3 Elm Road", 1, 8520, 3880, font("Courier New", 10)},
        // The balances, amounts right-aligned to columns 42, 62 and 82.
        {"Prev. Bal.", 0, 3960, 4810, font("Courier New", 10)},
        {"Outstanding", 0, 8760, 4810, font("Courier New", 10)},
        {"100.00", 0, 4320, 5040, font("Courier New", 10)},
        {"100.00", 1, 6720, 5040, font("Courier New", 10)},
        {".00", 0, 9480, 5040, font("Courier New", 10)},
        // The charges: descriptions end in column 46, nets in 63, taxes in 82. They start 40
        // below the balance box, so that the charges box's top (the balance box's bottom) clears
        // the column headings.
        {"Description", 0, 3240, 5550, font("Courier New", 10, true)},
        {"GST     ", 0, 9240, 5550, font("Courier New", 10, true)},
        {"Rent", 0, 5040, 6010, font("Courier New", 10)},
        {"1200.00", 0, 6720, 6010, font("Courier New", 10)},
        {"120.00", 0, 9120, 6010, font("Courier New", 10)},
        {"Water", 0, 4920, 6240, font("Courier New", 10)},
        {"35.50", 0, 6960, 6240, font("Courier New", 10)},
        // A row without tax keeps its line; the empty row after it moves to column 47 of the
        // next line, and the credit then starts a line of its own.
        {"Repairs credit", 0, 3840, 6700, font("Courier New", 10)},
        {"-2.50", 0, 9240, 6700, font("Courier New", 10)},
        {"Late fee", 0, 4560, 7160, font("Courier New", 10)},
        {"5.00", 0, 7080, 7160, font("Courier New", 10)},
        {"Totals", 0, 4800, 7850, font("Courier New", 10)},
        {"118.00", 0, 9120, 7850, font("Courier New", 10)},
        // The summary starts 2700 below the top of the charges box.
        {"Outstanding", 1, 7632, 8340, font("Courier New", 12)},
        {"1215.50", 1, 9936, 8616, font("Courier New", 12)},
        {"GST", 0, 8784, 8892, font("Courier New", 12)},
        {"Amount Due", 0, 7056, 9444, font("Courier New", 14, true)},
        {"1333.50", 0, 9744, 9444, font("Courier New", 14, true)},
        // Column 165 of Arial 7 lies past the page's edge: E.&.O.E. ends at it.
        {"E.&.O.E.", 0, 11906 - 672, 9927, font("Arial", 7)},
        {"Payment Due by 1st of the mo", 0, 9480, 10088, font("Arial", 7)},
        {"Happy new year", 0, 1680, 11008, font("Arial", 10)},
        // Seven empty lines, the tear-off line and the remittance advice.
        {"Remittance Advice", 0, 6552, 13078, font("Arial", 14, true)},
        {"To", 0, 1080, 13722, font("Arial", 10)},
        {"From", 0, 8880, 13722, font("Arial", 10)},
        {"Jo Tenant", 1, 10080, 13722, font("Arial", 10)},
        {"12 Quay Street", 1, 1680, 13952, font("Arial", 10)},
        // The amount due above "Enclosed", its money symbol above the one there.
        {"Amount Due", 1, 2736, 14182, font("Arial", 10, true)},
        {"$ 1333.50", 0, 2736 + 144 * 12, 14182, font("Arial", 10, true)},
        {"Enclosed    $....................", 0, 2736, 14412, font("Arial", 12, true)},
        {"Springfield   4001", 1, 10080, 14412, font("Arial", 8)},
        // The property's code below the tenant's lines, beside its label like "From".
        {"Property", 0, 8880, 14688, font("Arial", 10)},
        {"A1", 0, 10080, 14688, font("Arial", 10)},
    };
    for (const Placed& p : expected) {
        SCOPED_TRACE(std::string(p.text) + " #" + std::to_string(p.nth));
        std::vector<TextOp> same;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(same), [&](const TextOp& t) { return t.text == p.text; });
        ASSERT_GT(same.size(), static_cast<std::size_t>(p.nth));
        EXPECT_EQ(same[p.nth], (TextOp{p.x, p.y, p.font, p.text}));
    }
}

TEST_F(BillLayout, DrawsTheAddressBoxFoldMarksRuleBalanceChargesAndRemittanceBoxes) {
    const RecordingSurface s = printBill();
    const LineOp expected[] = {
        {1500, 3110, 5800, 3110}, {1500, 4360, 1500, 3110},    // the address box, 150 to 1400 below the date
        // Fold marks 2400 below the date, at the left and right edges of the page.
        {10, 5360, 300, 5360}, {11906 - 290, 5360, 11906, 5360},
        {800, 4560, 11000, 4560},  // the rule under the mailing block
        // The balance box: its top 40 above the column headings (4810) that its place (4910)
        // would run through.
        {3050, 4770, 10400, 4770}, {3050, 5510, 10400, 5510}, {8300, 4770, 8300, 5510},
        // The charges box: its top (5640) moved up to the balance box's bottom, clear of the
        // headings; the line under the headings (6040) 40 above the first row (6010); the bottom
        // (8440) 40 above the summary (8340).
        {950, 5510, 10400, 5510}, {950, 5970, 10400, 5970}, {950, 8300, 10400, 8300}, {5850, 5510, 5850, 8300},
        // The box around the amount due (9540 to 9990) moved up to hold it: 40 above its line.
        {6550, 9404, 11000, 9404}, {6550, 9854, 11000, 9854}, {11000, 9404, 11000, 9854},
    };
    for (const LineOp& line : expected)
        EXPECT_TRUE(hasLine(s, line)) << line.x1 << "," << line.y1 << " - " << line.x2 << "," << line.y2;
    EXPECT_EQ(s.opsOf<LineOp>().size(), 4u + 2 + 1 + 6 + 7 + 4);  // no second pair of fold marks
}

struct HeadingCase {
    const char* name;
    std::int16_t left, middle, right;
    double nameX;   // of "Harbour Lets", 12 characters of Arial 20: 2880 wide
    double titleX;  // of "INVOICE", 7 characters of Arial 18: 1512 wide
};

class BillHeading : public BillLayout, public testing::WithParamInterface<HeadingCase> {};

TEST_P(BillHeading, StandsWhereTheLandlordPutsIt) {
    const HeadingCase& c = GetParam();
    headingAt(c.left, c.middle, c.right);
    const RecordingSurface s = printBill();
    EXPECT_EQ(textOf(s, "Harbour Lets").x, c.nameX);
    EXPECT_EQ(textOf(s, "INVOICE").x, c.titleX);
    EXPECT_EQ(textOf(s, "Date   01/03/2010").y, 2960);
}

INSTANTIATE_TEST_SUITE_P(Positions, BillHeading,
                         testing::Values(HeadingCase{"Left", on, off, off, 1000, 1000},
                                         HeadingCase{"Middle", off, on, off, (11906 - 2880) / 2.0, (11906 - 1512) / 2.0},
                                         HeadingCase{"Right", off, off, on, 11906 - 2880 - 1000, 11906 - 1512 - 1000},
                                         HeadingCase{"FirstSwitchWins", off, on, on, (11906 - 2880) / 2.0,
                                                     (11906 - 1512) / 2.0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BillLayout, WithoutAHeadingTheMailingBlockStartsAtTheTop) {
    headingAt(off, off, off);
    const RecordingSurface s = printBill();
    EXPECT_EQ(s.opsOf<TextOp>().front().text, "Date   01/03/2010");
    EXPECT_EQ(s.opsOf<TextOp>().front().y, 0);
}

// A heading line wider than the page is set smaller until it fits, and only then cut; it stays
// on the page wherever the heading stands.
TEST_F(BillLayout, AHeadingWiderThanThePageIsSetSmallerAndThenCut) {
    struct Case {
        std::int16_t left, middle, right;
        std::size_t characters;  // of "W", 12 twips per point
        double size;             // the size that fits: 20 points did not
        std::size_t kept;        // characters left after the cut
    };
    for (const Case& c : {Case{off, on, off, 90, 11, 90}, Case{off, off, on, 90, 11, 90},
                          Case{on, off, off, 200, 7, (11906 - 1000) / 84}, Case{off, on, off, 200, 7, 11906 / 84}}) {
        headingAt(c.left, c.middle, c.right);
        sheet.heading[0].text = std::string(c.characters, 'W');
        const RecordingSurface s = printBill();
        const TextOp name = textOf(s, std::string(c.kept, 'W'));
        EXPECT_EQ(name.font.size, c.size);
        EXPECT_GE(name.x, 0);
        EXPECT_LE(name.x + 12 * c.size * static_cast<double>(c.kept), 11906);
    }
}

struct LogoCase {
    const char* name;
    std::int16_t left, centre, right;
    std::vector<double> xs;  // of the pictures, 1440 wide
    double nameY;            // of the heading's first line
};

class BillLogo : public BillLayout, public testing::WithParamInterface<LogoCase> {};

TEST_P(BillLogo, IsDrawnAtItsPlacesWithAnEmptyLineAfterEach) {
    const LogoCase& c = GetParam();
    useLogo(c.left, c.centre, c.right);
    const RecordingSurface s = printBill();
    const auto pictures = s.opsOf<PictureOp>();
    ASSERT_EQ(pictures.size(), c.xs.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].x, c.xs[i]);
        EXPECT_EQ(pictures[i].y, 500);
        EXPECT_EQ(pictures[i].file, folder / "Logos" / "logo.bmp");
    }
    // y := the line after the logos, then 1000 lower the heading's two empty lines.
    EXPECT_EQ(textOf(s, "Harbour Lets").y, c.nameY);
    EXPECT_EQ(textOf(s, "Harbour Lets").x, 1000);
}

INSTANTIATE_TEST_SUITE_P(Places, BillLogo,
                         testing::Values(LogoCase{"Left", on, off, off, {1000}, 230 + 1000 + 460},
                                         LogoCase{"Centre", off, on, off, {(11906 - 1440) / 2.0}, 230 + 1000 + 460},
                                         LogoCase{"Right", off, off, on, {11906 - 1440 - 400}, 230 + 1000 + 460},
                                         LogoCase{"AllThree", on, on, on,
                                                  {1000, (11906 - 1440) / 2.0, 11906 - 1440 - 400},
                                                  690 + 1000 + 460}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BillLayout, ALogoThatCannotBeReadIsLoggedAndTheBillPrintedWithoutIt) {
    useLogo(on, off, off);
    landlord.LogoFile = "missing.bmp";
    const RecordingSurface s = printBill();
    EXPECT_TRUE(s.opsOf<PictureOp>().empty());
    EXPECT_EQ(textOf(s, "Harbour Lets").y, 230 + 1000 + 460);
    EXPECT_EQ(s.opsOf<EndDocumentOp>().size(), 1u);
    const std::string logged = test::readBytes(log.path());
    EXPECT_NE(logged.find("BillsPostPrintFrm_Form_Load"), std::string::npos) << logged;
    EXPECT_NE(logged.find("53"), std::string::npos) << logged;
}

struct EnvelopeCase {
    const char* name;
    bool logo;
    std::int16_t left, middle, right;
    double returnY;  // of the return address's first line ("Harbour Lets" in Arial 8)
    double boxTop;   // of the return address box, 800 wide of 3700 and 800 high
    double nameX;    // of the heading's first line
    double dateY;    // the mailing block's first line
};

class DoubleWindow : public BillLayout, public testing::WithParamInterface<EnvelopeCase> {};

TEST_P(DoubleWindow, PutsTheReturnAddressInTheUpperWindow) {
    const EnvelopeCase& c = GetParam();
    landlord.DoubleWindowEnvelopes = kSwitchOn;
    headingAt(c.left, c.middle, c.right);
    if (c.logo) useLogo(on, off, off);
    const RecordingSurface s = printBill();
    const auto names = s.opsOf<TextOp>();
    // The texts in Arial 8 above the mailing block.
    std::vector<TextOp> returnLines;
    std::copy_if(names.begin(), std::find_if(names.begin(), names.end(), [](const TextOp& t) { return t.text.starts_with("Date"); }),
                 std::back_inserter(returnLines), [](const TextOp& t) { return t.font == font("Arial", 8); });
    if (c.returnY < 0) {
        EXPECT_TRUE(returnLines.empty());
    } else {
        ASSERT_EQ(returnLines.size(), 2u);
        EXPECT_EQ(returnLines[0], (TextOp{14 * 96, c.returnY, font("Arial", 8), "Harbour Lets"}));
        EXPECT_EQ(returnLines[1], (TextOp{14 * 96, c.returnY + 184, font("Arial", 8), "12 Quay Street"}));
        EXPECT_TRUE(hasLine(s, {800, c.boxTop, 4500, c.boxTop}));
        EXPECT_TRUE(hasLine(s, {4500, c.boxTop + 800, 800, c.boxTop + 800}));
        // Both lines inside the box, and the box above the tenant's address box.
        EXPECT_GE(c.returnY, c.boxTop + 40);
        EXPECT_LE(c.returnY + 2 * 184, c.boxTop + 800 - 40);
        EXPECT_LT(c.boxTop + 800, c.dateY + 150);
    }
    auto heading = std::find_if(names.begin(), names.end(), [](const TextOp& t) { return t.font == font("Arial", 20); });
    ASSERT_NE(heading, names.end());
    EXPECT_EQ(heading->x, c.nameX);
    EXPECT_EQ(textOf(s, "Date   01/03/2010").y, c.dateY);
    EXPECT_EQ(hasLine(s, {10, c.dateY - 2600, 300, c.dateY - 2600}), c.dateY + 1400 > 5000);
}

// Without a logo the heading ends at 2960 (see the typical bill). The return address follows
// three empty lines of the font in use: Arial 18 after the title (1242), Arial 10 at the top.
// Its box, 700 below y, would cut its second line: it moves down until it holds both lines, 40
// below the second. With the heading on the left the tenant's address box then follows 300
// below the return address's box (its top 150 below the date).
INSTANTIATE_TEST_SUITE_P(
    Envelopes, DoubleWindow,
    testing::Values(EnvelopeCase{"HeadingLeft", false, on, off, off, 2960 + 1242, 2960 + 1242 + 368 + 40 - 800,
                                 1000, 2960 + 1242 + 368 + 40 + 300 - 150},
                    EnvelopeCase{"HeadingMiddle", false, off, on, off, -1, 0, (11906 - 2880) / 2.0, 2960},
                    EnvelopeCase{"HeadingRight", false, off, off, on, 60 + 1242, 60 + 1242 + 368 + 40 - 800,
                                 11906 - 2880 - 1000, 2960},
                    // Logo: y is the line below it (230); the return address 1000 below the
                    // print position, its box 800 lower, and the heading on the right 1100
                    // lower, after two empty lines of Arial 8; the mailing block so low that
                    // a second pair of fold marks is drawn.
                    EnvelopeCase{"WithLogo", true, on, off, off, 230 + 1000 + 690, 1030 + 700, 11906 - 2880 - 1000,
                                 1330 + 2 * 184 + (2960 - 460)}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BillLayout, TheTaxColumnSwitchOfTheScreenLeavesThePrintedBillAlone) {
    const RecordingSurface shown = printBill();
    landlord.ShowTaxColumn = kSwitchOff;
    const RecordingSurface hidden = printBill();
    EXPECT_EQ(hidden.ops(), shown.ops());
}

TEST_F(BillLayout, WithoutATenantOnlyTheDateLineOfTheMailingBlockIsPrinted) {
    sheet.tenantLines = {"", "", "", ""};
    const RecordingSurface s = printBill();
    EXPECT_EQ(s.opsOf<LineOp>().size(), 1u + 6 + 7 + 4);  // no address box, no fold marks
    EXPECT_TRUE(hasLine(s, {800, 2960 + 200, 11000, 2960 + 200}));
    // The position still stands past column 34 after the date: the balances start a line lower.
    EXPECT_EQ(textOf(s, "Prev. Bal.").y, 2960 + 450 + 230);
    EXPECT_EQ(textOf(s, "From").x, 74 * 120);
}

TEST_F(BillLayout, ACreditOutstandingKeepsItsSignAndItsColumn) {
    sheet.previousBalance = "-40.00";
    sheet.sincePaid = "12.5";
    const RecordingSurface s = printBill();
    const TextOp balance = textOf(s, "-52.50");
    EXPECT_EQ(balance.x, (82 - 6) * 120);
}

TEST_F(BillLayout, ARowWithoutAmountsPrintsOnlyItsDescription) {
    sheet.rows[1] = {"Keys held", "", "", ""};
    const RecordingSurface s = printBill();
    EXPECT_EQ(textOf(s, "Keys held").x, (46 - 9) * 120);
    const auto texts = s.opsOf<TextOp>();
    auto keys = std::find_if(texts.begin(), texts.end(), [](const TextOp& t) { return t.text == "Keys held"; });
    ASSERT_NE(keys + 1, texts.end());
    EXPECT_EQ((keys + 1)->text, "Repairs credit");
}

TEST_F(BillLayout, FitsOnOnePageOfLetterPaper) {
    RecordingSurface s(LetterPaper);
    BillPrinter(landlord, folder.path(), log).print(s, sheet);
    EXPECT_TRUE(s.opsOf<NewPageOp>().empty());
    EXPECT_EQ(textOf(s, "Harbour Lets").x, 1000);
}

// Every configuration of the top part, on A4 and on Letter with the printer's margins, with long
// texts, large amounts or a tall logo: one page that passes the page check (no rule through a
// text, no text out of its box or off the page, no text on another or on a picture).
struct PageCase {
    const char* name;
    bool logo, doubleWindow;
    std::int16_t left, middle, right;
    bool letter, longTexts, largeAmounts;
    double logoHeight = 720;
};

class BillPage : public BillLayout, public testing::WithParamInterface<PageCase> {};

TEST_P(BillPage, IsOneSoundPage) {
    const PageCase& c = GetParam();
    headingAt(c.left, c.middle, c.right);
    landlord.DoubleWindowEnvelopes = c.doubleWindow ? kSwitchOn : kSwitchOff;
    if (c.logo) useLogo(on, on, on);
    if (c.longTexts) {
        const std::string forty(40, 'M');
        sheet.tenantLines = {forty, forty, forty, forty};
        sheet.propertyLines = {"PROPERTY10", forty, forty};
        sheet.rows[0].desc = forty;
        sheet.heading[0].text = forty;
        landlord.HeadingName = forty;
        landlord.HeadingAddress = std::string(60, 'M');
        sheet.propertyMessage = std::string(100, 'M');
    }
    if (c.largeAmounts) {
        sheet.previousBalance = "1200000.00";
        sheet.sincePaid = "-100000.00";
        sheet.rows[0] = {"Rent", "1000000.00", "100000.00", "1100000.00"};
        sheet.rows[2] = {"Credit", "-100000.00", "-10000.00", "-110000.00"};
        sheet.tableNetTotal = sheet.netCharges = "935535.50";
        sheet.tableTaxTotal = sheet.summaryTax = "90000.50";
        sheet.amountDue = "2325535.00";
    }
    RecordingSurface s(c.letter ? LetterPaper : A4Paper, kPageMargin);
    s.addPicture(folder / "Logos" / "logo.bmp", {1440, c.logoHeight});
    PrintRecord record;
    s.recordInto(&record);
    BillPrinter(landlord, folder.path(), log).print(s, sheet);
    EXPECT_EQ(record.pages().size(), 1u);
    for (const std::string& problem : pageProblems(record)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, BillPage,
    testing::Values(PageCase{"Plain", false, false, on, off, off, false, false, false},
                    PageCase{"Middle", false, false, off, on, off, false, false, false},
                    PageCase{"RightLetter", false, false, off, off, on, true, false, false},
                    PageCase{"NoHeadingLetter", false, false, off, off, off, true, false, false},
                    PageCase{"LongTexts", false, false, off, on, off, false, true, false},
                    PageCase{"LongTextsRight", false, true, off, off, on, true, true, false},
                    PageCase{"LargeAmounts", false, false, on, off, off, false, false, true},
                    PageCase{"WindowLeft", false, true, on, off, off, false, false, false},
                    PageCase{"WindowLeftLetter", false, true, on, off, off, true, true, true},
                    PageCase{"WindowRightLetter", false, true, off, off, on, true, false, false},
                    PageCase{"LogoWindowLetter", true, true, on, off, off, true, true, true},
                    PageCase{"TallLogoLetter", true, false, off, on, off, true, false, false, 1600},
                    PageCase{"TallLogoWindowLetter", true, true, off, off, on, true, false, false, 1600},
                    PageCase{"TallLogoNoHeading", true, false, off, off, off, false, false, false, 1600}),
    [](const auto& p) { return std::string(p.param.name); });
