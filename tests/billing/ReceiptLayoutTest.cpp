// The printed receipt on the recording surface: every text of the block at its box with its
// font, alignment and background, the border and the rule, in order; the two layouts; the
// queue of the two-per-page layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "billing/ReceiptLayout.h"
#include "print/PageCheck.h"
#include "print/PrintRecord.h"
#include "print/RecordingSurface.h"
#include "print/SampleReceipt.h"

using namespace kestrane;
using namespace kestrane::print;

namespace {

// The field between bold and underline is always false here, so every font of the sample block
// differs only in name, size, bold and underline.
Font font(const char* name, double size, bool bold = false, bool underline = false) {
    return {name, size, bold, false, underline};
}

// Shared by several texts of the block, so a change here moves every text that uses it.
const Font verdana825 = font("Verdana", 8.25);
const Font comic975 = font("Comic Sans MS", 9.75);

// The block of the sample receipt, positions within the block; the landlord name's top is
// filled in by the layout. A label whose box is narrower than its text at its font (12 twips
// a character a point here) stands in its box widened the least: a right-aligned one to the
// left, "Reference " and "Paid up to " to the right up to the texts they name (2100), and then
// to the left.
std::vector<FormTextOp> sampleBlock(double nameTop) {
    // Positions are relative to the block's top-left corner; blockOps adds the block's origin.
    // nameTop is 480 for a receipt alone or the lower block, and 420 for the upper block of two to
    // a page.
    return {
        {{1620, nameTop, 6135, 375}, "Harbour Lets", font("Verdana", 14.25, true), Align::Centre, Fill::None},
        {{1680, 900, 6135, 255}, "12 Quay Street, Port Town 4000", verdana825, Align::Centre, Fill::None},
        {{120, 1320, 9195, 495}, "Receipt", font("Verdana", 18, false, true), Align::Centre, Fill::None},
        {{6216, 1920, 819, 315}, "  Date ", font("Verdana", 9.75), Align::Right, Fill::None},
        {{7260, 1920, 1395, 255}, "05/03/2010", font("MS Sans Serif", 9.75), Align::Left, Fill::None},
        {{297, 2580, 1638, 555}, "Received from ", font("Verdana", 9.75), Align::Right, Fill::None},
        {{2280, 2580, 4335, 315}, "Jo Tenant", font("Comic Sans MS", 12, true), Align::Left, Fill::LightGrey},
        {{2280, 2880, 4335, 255}, "3 Elm Road", comic975, Align::Left, Fill::LightGrey},
        {{2280, 3120, 4335, 255}, "Bayside 4001", comic975, Align::Left, Fill::LightGrey},
        {{7320, 2640, 1575, 330}, "1320.5", font("Arial", 12, true), Align::Left, Fill::LightGrey},
        {{1020, 4080, 990, 255}, "Reference ", verdana825, Align::Left, Fill::None},
        {{2100, 4080, 2775, 255}, "Cheque 004417 Westpac Bank", font("Comic Sans MS", 8.25), Align::Left, Fill::None},
        {{1011, 4380, 1089, 315}, "Paid up to ", verdana825, Align::Left, Fill::None},
        {{2100, 4380, 2475, 255}, "31/03/2010", font("Comic Sans MS", 8.25), Align::Left, Fill::None},
        {{5931, 4260, 1584, 255}, "Account Balance ", verdana825, Align::Right, Fill::None},
        {{7980, 4260, 1095, 315}, "12.50", comic975, Align::Left, Fill::None},
    };
}

// The operations of a whole block at (left, top): the border, the texts down to the amount,
// the rule, the rest. Each text is fitted into its box as the surface fits it.
std::vector<PrintOp> blockOps(const std::vector<FormTextOp>& texts, double left, double top) {
    // A block is 9435 wide and 5115 tall: alone at (720, 600) it spans to 10155 across and 5715
    // down.
    const double right = left + 9435, bottom = top + 5115;
    // The border is four lines drawn round the block (top, right, bottom, left) before any text,
    // as the recorded order must match exactly.
    std::vector<PrintOp> ops{LineOp{left, top, right, top}, LineOp{right, top, right, bottom},
                             LineOp{right, bottom, left, bottom}, LineOp{left, bottom, left, top}};
    // A surface used only for its fit, so each expected text carries the font and text the
    // printing surface would settle on for that box.
    const RecordingSurface model;
    // Taken by value so the box can be shifted to the block's origin without changing the shared
    // list.
    for (FormTextOp t : texts) {
        t.box.left += left;
        t.box.top += top;
        auto fitted = model.fit(t.font, t.text, t.box.width, t.box.height);
        t.font = fitted.font;
        t.text = fitted.text;
        ops.emplace_back(t);
        // The rule goes straight after the amount, matched by the sample's amount text, across the
        // block from 420 to 9120 at 3780 below its top.
        if (t.text == "1320.5") ops.emplace_back(LineOp{left + 420, top + 3780, left + 9120, top + 3780});
    }
    return ops;
}

// a is taken by value and returned with b appended, leaving the caller's vector untouched.
std::vector<PrintOp> concat(std::vector<PrintOp> a, const std::vector<PrintOp>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Texts in the order they were drawn, for the checks that only ask whether a text is present.
std::vector<std::string> textsOf(const RecordingSurface& s) {
    std::vector<std::string> texts;
    for (const FormTextOp& t : s.opsOf<FormTextOp>()) texts.push_back(t.text);
    return texts;
}

}  // namespace

// The whole list of operations must match, so any extra or missing operation, including a second
// document end, fails the test.
TEST(ReceiptLayout, OneReceiptAloneIsItsBlockAt720By600OnOnePageAndOneDocument) {
    RecordingSurface s;
    ReceiptPrinter::printAlone(s, test::sampleReceipt());
    std::vector<PrintOp> expected = blockOps(sampleBlock(480), 720, 600);
    expected.emplace_back(EndDocumentOp{});
    EXPECT_EQ(s.ops(), expected);
}

// The lower block starts 5760 below the upper one (6360 - 600): its 5115 height plus a gap of 645.
// Only the upper block raises the landlord name to 420.
TEST(ReceiptLayout, TwoToAPageAreAnUpperBlockWithTheNameRaisedAndALowerBlockOnOnePage) {
    RecordingSurface s;
    const ReceiptForm upper = test::sampleReceipt();
    const ReceiptForm lower = test::sampleReceipt();
    ReceiptPrinter::printTwo(s, upper, &lower);
    std::vector<PrintOp> expected = blockOps(sampleBlock(420), 600, 600);
    expected = concat(expected, blockOps(sampleBlock(480), 600, 6360));
    expected.emplace_back(EndDocumentOp{});
    EXPECT_EQ(s.ops(), expected);
}

// With no partner the single receipt still takes the upper block's place and raised name, not the
// position of a receipt printed alone.
TEST(ReceiptLayout, AReceiptWithoutPartnerStandsInTheUpperBlockAlone) {
    RecordingSurface s;
    ReceiptPrinter::printTwo(s, test::sampleReceipt(), nullptr);
    std::vector<PrintOp> expected = blockOps(sampleBlock(420), 600, 600);
    expected.emplace_back(EndDocumentOp{});
    EXPECT_EQ(s.ops(), expected);
}

// One case of the parameterised test: the field named by the member pointer is set to value, then
// every text in present must be drawn and none in absent.
struct TextCase {
    const char* name;
    std::string ReceiptForm::*field;  // of the sample receipt, replaced by `value`
    const char* value;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// Makes the test runner print the case's name instead of the bytes of the struct when a case
// fails.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ReceiptTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ReceiptTexts, PrintWhatTheReceiptHolds) {
    const TextCase& c = GetParam();
    ReceiptForm r = test::sampleReceipt();
    // Assigns through the member pointer, so one test body covers reference, paid-to, amount and
    // balance.
    r.*c.field = c.value;
    RecordingSurface s;
    ReceiptPrinter::printAlone(s, r);
    const auto texts = textsOf(s);
    for (const auto& t : c.present) EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    for (const auto& t : c.absent) EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

// Cases: a 30-character reference is drawn whole, not cut to 16; a blank reference or paid-to date
// hides its label too; the amount is drawn as typed; the balance always gets two decimals, even
// past its mask, so "-7" is drawn as "-7.00".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiptTexts,
    testing::Values(
        TextCase{"reference_of_30_whole", &ReceiptForm::reference, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234",
                 {"Reference ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"}, {"ABCDEFGHIJKLMNOP"}},
        TextCase{"blank_reference_hides_label", &ReceiptForm::reference, "     ", {"Paid up to "}, {"Reference ", "     "}},
        TextCase{"blank_paid_to_hides_label", &ReceiptForm::paidTo, "   ", {"Reference "}, {"Paid up to ", "   "}},
        TextCase{"amount_as_typed", &ReceiptForm::amount, " 0012.3x", {" 0012.3x"}, {}},
        TextCase{"balance_cents", &ReceiptForm::balance, "1234.5", {"1234.50"}, {}},
        TextCase{"balance_credit", &ReceiptForm::balance, "-7", {"-7.00"}, {}},
        TextCase{"balance_zero", &ReceiptForm::balance, " .00", {".00"}, {}},
        TextCase{"balance_beyond_mask", &ReceiptForm::balance, "12345678.9", {"12345678.90"}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// The four grey boxes are the tenant's name, both address lines and the amount; an empty second
// address line must still draw its box.
TEST(ReceiptLayout, BlankTextsOfTheTenantStillShowTheirGreyBoxes) {
    ReceiptForm r = test::sampleReceipt();
    r.tenantAddress2 = "";
    RecordingSurface s;
    ReceiptPrinter::printAlone(s, r);
    const auto texts = s.opsOf<FormTextOp>();
    const auto grey = std::count_if(texts.begin(), texts.end(), [](const FormTextOp& t) {
        return t.background == Fill::LightGrey;
    });
    EXPECT_EQ(grey, 4);
}

namespace {

// A receipt with everything at its longest: 40-character names, an amount of a million, a
// credit balance of a million.
ReceiptForm longReceipt(const std::string& tenant) {
    // Every name and address line here is 40 characters long, and the balance of -1000000 is
    // expected as "-1000000.00" at 9.75 points.
    ReceiptForm r = test::sampleReceipt(tenant);
    r.landlordName = "Westmoreland Harbourside Property Lettin";
    r.landlordAddress = "Suite 1200, 4444 First Avenue North, Oak Harbor WA 98277";
    r.tenantAddress1 = "Apartment 1204, 1234 Harbourside Bouleva";
    r.amount = "1,000,000.00";
    r.reference = "Cheque 1234567890 Harbour Bank";
    r.paidTo = "31 March 2010 and the water rates";
    r.balance = "-1000000";
    return r;
}

}  // namespace

// Runs four combinations: A4 and Letter, each alone and two to a page. None may leave a page
// problem or a second page, and each listed label or amount must be drawn at exactly its layout's
// size, so it cannot have been shrunk to fit.
TEST(ReceiptLayout, BothLayoutsOfLongReceiptsFitA4AndLetterWithLabelsAndAmountsWholeAtTheirSize) {
    // Each stands whole in its box at the size its layout asks for.
    const std::map<std::string, double> whole = {{"  Date ", 9.75},        {"Received from ", 9.75}, {"Reference ", 8.25},
                                                 {"Paid up to ", 8.25},    {"Account Balance ", 8.25},
                                                 {"1,000,000.00", 12},     {"-1000000.00", 9.75}};
    for (const Size paper : {A4Paper, LetterPaper}) {
        for (const bool two : {false, true}) {
            SCOPED_TRACE(std::string(paper == A4Paper ? "A4" : "Letter") + (two ? ", two to a page" : ", alone"));
            RecordingSurface s(paper, kPageMargin);
            PrintRecord record;
            // The record collects the pages so that pageProblems can check them against the paper.
            s.recordInto(&record);
            const ReceiptForm upper = longReceipt("Maximilian Bartholomew Worthington-Smyth");
            const ReceiptForm lower = longReceipt("Second Tenant With A Very Long Name Here");
            if (two)
                ReceiptPrinter::printTwo(s, upper, &lower);
            else
                ReceiptPrinter::printAlone(s, upper);
            EXPECT_EQ(pageProblems(record), std::vector<std::string>{});
            ASSERT_EQ(record.pages().size(), 1u);
            std::map<std::string, int> found;
            for (const auto& t : s.opsOf<FormTextOp>()) {
                // Only the listed texts are counted: each must appear once alone and twice when
                // two receipts share the page.
                if (!whole.contains(t.text)) continue;
                ++found[t.text];
                EXPECT_EQ(t.font.size, whole.at(t.text)) << t.text;
            }
            for (const auto& [text, size] : whole) EXPECT_EQ(found[text], two ? 2 : 1) << text;
        }
    }
}

namespace {

// A printer for the queue: each page opened is its own document, kept as the tenant names
// printed on it with the tops of their boxes; a printer turned off cannot be opened.
struct Printed {
    // One tenant name as drawn, with the top of its box, so tests can tell the upper block from
    // the lower.
    std::string name;
    double top = 0;
    friend bool operator==(const Printed&, const Printed&) = default;
};
using Page = std::vector<Printed>;

// A surface with fixed metrics (100 a character, 200 high) that draws nothing; it records only the
// tenant name and keeps one page for each document.
class PageSurface final : public PrintSurface {
public:
    explicit PageSurface(std::vector<Page>& pages) : pages_(pages) {}
    std::optional<Size> pictureSize(const std::filesystem::path&) override { return std::nullopt; }

protected:
    Size pageSize() const override { return A4Paper; }
    double measure(const Font&, std::string_view text) const override { return 100.0 * static_cast<double>(text.size()); }
    double averageCharWidth(const Font&) const override { return 100; }
    double fontHeight(const Font&) const override { return 200; }
    void drawText(double, double, const Font&, std::string_view) override {}
    void drawLine(double, double, double, double) override {}
    void drawFill(const Rect&, Fill) override {}
    // In the sample block only the tenant name is bold Comic Sans, so each page records just its
    // one or two tenant names.
    void drawFormText(const FormText& t) override {
        if (t.font.name == "Comic Sans MS" && t.font.bold) page_.push_back({t.text, t.box.top});
    }
    void drawPicture(const std::filesystem::path&, double, double) override {}
    void startDocument() override {}
    void startPage() override {}
    // A new surface is made for each document, so page_ holds only that document's names when it
    // is kept.
    void finishDocument() override { pages_.push_back(page_); }

private:
    std::vector<Page>& pages_;
    Page page_;
};

// The queue is given a factory it calls to open a surface; returning nullptr models a printer that
// cannot be opened.
class ReceiptQueuing : public testing::Test {
protected:
    bool add(const char* tenant) { return queue.add(test::sampleReceipt(tenant)); }

    std::vector<Page> pages;
    bool printerOn = true;
    // Declared after pages and printerOn so both exist before the lambda that uses them is stored.
    ReceiptQueue queue{[this]() -> std::unique_ptr<PrintSurface> {
        if (!printerOn) return nullptr;
        return std::make_unique<PageSurface>(pages);
    }};
};

// The tenant name's box sits 2580 below its block's top: 600 + 2580 = 3180 in the upper block,
// 6360 + 2580 = 8940 in the lower.
constexpr double upperTop = 600 + 2580;
constexpr double lowerTop = 6360 + 2580;

}  // namespace

TEST_F(ReceiptQueuing, AReceiptWaitsForItsPartnerAndThePairIsPrintedOnOnePage) {
    // A receipt without a partner is accepted but not printed yet.
    EXPECT_TRUE(add("Ann"));
    EXPECT_EQ(pages, std::vector<Page>{});
    EXPECT_EQ(queue.waiting(), 1u);
    EXPECT_TRUE(add("Ben"));
    EXPECT_EQ(pages, (std::vector<Page>{{{"Ann", upperTop}, {"Ben", lowerTop}}}));
    EXPECT_EQ(queue.waiting(), 0u);
}

TEST_F(ReceiptQueuing, FlushPrintsAWaitingReceiptAloneInTheUpperBlockAndNothingWhenNoneWaits) {
    // Flushing an empty queue succeeds and opens no document.
    EXPECT_TRUE(queue.flush());
    EXPECT_EQ(pages, std::vector<Page>{});
    add("Ann");
    EXPECT_TRUE(queue.flush());
    EXPECT_EQ(pages, (std::vector<Page>{{{"Ann", upperTop}}}));
    EXPECT_EQ(queue.waiting(), 0u);
}

// A pair that could not be printed stays in the queue (two waiting); the next add prints that pair
// first and leaves the new receipt waiting.
TEST_F(ReceiptQueuing, APairNotPrintedKeepsWaitingAndGoesOutWithTheNextPage) {
    add("Ann");
    printerOn = false;
    EXPECT_FALSE(add("Ben"));
    EXPECT_EQ(queue.waiting(), 2u);
    printerOn = true;
    EXPECT_TRUE(add("Cy"));
    EXPECT_EQ(pages, (std::vector<Page>{{{"Ann", upperTop}, {"Ben", lowerTop}}}));
    EXPECT_EQ(queue.waiting(), 1u);
    EXPECT_TRUE(add("Di"));
    EXPECT_EQ(pages, (std::vector<Page>{{{"Ann", upperTop}, {"Ben", lowerTop}}, {{"Cy", upperTop}, {"Di", lowerTop}}}));
}

// A failed flush keeps all three; once the printer is on, one flush prints the pair and then the
// odd receipt alone on its own page.
TEST_F(ReceiptQueuing, AFlushNotPrintedKeepsEveryReceiptForTheNextFlush) {
    add("Ann");
    printerOn = false;
    add("Ben");
    add("Cy");
    EXPECT_FALSE(queue.flush());
    EXPECT_EQ(queue.waiting(), 3u);
    printerOn = true;
    EXPECT_TRUE(queue.flush());
    EXPECT_EQ(pages, (std::vector<Page>{{{"Ann", upperTop}, {"Ben", lowerTop}}, {{"Cy", upperTop}}}));
    EXPECT_EQ(queue.waiting(), 0u);
}
