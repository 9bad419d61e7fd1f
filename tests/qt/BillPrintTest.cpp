// The bill printed to PDF through the Qt surface and read back with poppler's tools. With
// KESTRANE_PRINTS naming a folder, every PDF written is kept there to be looked at
// (pdftoppm -png -r 60 FILE.pdf NAME turns it into pictures).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include "billing/BillLayout.h"
#include "core/log/EventLog.h"
#include "core/platform/Clock.h"
#include "print/SampleBill.h"
#include "qt/QtPrintSurface.h"
#include "qt/PdfReading.h"
#include "support/TempFolder.h"

using namespace kestrane;

namespace {

using qt::test::run;
using qt::test::spacesCollapsed;

// Each test gets a fresh fixture: a temporary folder that holds the log, any logo and every PDF,
// plus the sample landlord and bill. A test edits landlord and sheet before calling printToPdf,
// because the printer reads them only when it prints.
class BillPrint : public testing::Test {
protected:
    // Prints `bills` copies of the bill into one PDF named `name`; returns its path.
    std::filesystem::path printToPdf(const std::string& name, print::Paper paper, int bills = 1) {
        const auto file = qt::test::printedPdf(folder.path(), name);
        auto surface = qt::QtPrintSurface::pdfFile(file, paper);
        const BillPrinter printer(landlord, folder.path(), log);
        // Each print call adds one bill to the same surface, so with bills = 3 the one PDF is
        // expected to hold three pages, one per bill.
        for (int i = 0; i < bills; ++i) printer.print(*surface, sheet);
        // The PDF is read by pdfinfo, pdftotext and pdfimages only after this returns, so the
        // surface is closed before its path is handed back.
        surface->close();
        return file;
    }
    static QString textOf(const std::filesystem::path& pdf) {
        // The -layout option keeps words in their printed columns on each line, and "-" sends the
        // text to standard output, which run returns as a string.
        return run("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    }
    void useLogo(std::int16_t left, std::int16_t centre, std::int16_t right) {
        QImage logo(96, 48, QImage::Format_RGB32);  // one inch by half an inch at 96 dpi
        logo.fill(QColor(30, 90, 160));
        QPainter(&logo).fillRect(8, 8, 32, 32, Qt::white);
        std::filesystem::create_directory(folder / "Logos");
        ASSERT_TRUE(logo.save(QString::fromStdString((folder / "Logos" / "logo.png").string())));
        // The logo was saved under folder/Logos, and printToPdf passes that same folder to
        // BillPrinter, so the relative folder name "Logos" and the file name point at the picture
        // made above.
        landlord.ShowLogo = kSwitchOn;
        landlord.LogoFolder = "Logos";
        landlord.LogoFile = "logo.png";
        landlord.LogoLeft = left;
        landlord.LogoCentre = centre;
        landlord.LogoRight = right;
    }
    void headingAt(std::int16_t left, std::int16_t middle, std::int16_t right) {
        // Each argument is kSwitchOn or kSwitchOff and says whether the heading prints at that
        // place.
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

}  // namespace

TEST_F(BillPrint, APdfOfTheBillHoldsEveryTextOnA4AndLetter) {
    // Both papers run through one body, and SCOPED_TRACE tags any failure with the PDF's name.
    for (const auto& [name, paper] : {std::pair{"bill-a4", print::Paper::A4},
                                      std::pair{"bill-letter", print::Paper::Letter}}) {
        SCOPED_TRACE(name);
        const auto pdf = printToPdf(name, paper);
        const QString info = run("pdfinfo", {QString::fromStdString(pdf.string())});
        // The newline after the digit makes the match exact: "Pages: 12" would not pass as one
        // page.
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
        // Collapsing the runs of spaces that -layout puts between columns lets several-word
        // strings such as "Date 01/03/2010" match however wide the gap was on the page.
        const QString text = spacesCollapsed(textOf(pdf));
        const char* expected[] = {
            "Harbour Lets", "12 Quay Street", "Port Town 4000", "ph 555 0101", "rent@harbour.example", "INVOICE",
            "Date 01/03/2010", "Jo Tenant", "Rent Period March 2010", "Code A1", "Property Elm Road Flat",
            "Springfield 4001", "Prev. Bal.", "Since Paid", "Outstanding", "Description", "Net", "GST", "Rent",
            "$ 1200.00", "$ 120.00", "Water", "$ 35.50", "Repairs credit", "$ -25.00", "$ -2.50", "Late fee",
            "$ 5.00", "$ .50", "Totals", "$ 1215.50", "$ 118.00", "Net. Charges", "Amount Due", "$ 1333.50",
            "E.&.O.E.", "Payment Due by 1st of the month", "Gutters cleaned in April", "Happy new year",
            "Remittance Advice", "To", "From", "Enclosed $....................", "Unit 2"};
        for (const char* t : expected) EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
        // The tear-off line has to be exactly 168 dots after a space; one dot more or fewer than
        // that still fails, because contains needs the space right before the run.
        EXPECT_TRUE(text.contains(QString(" ") + QString(168, '.'))) << "the tear-off line";
    }
}

TEST_F(BillPrint, OneDeviceUnitIsOneTwipAndCourierColumnsAre120TwipsWide) {
    const auto pdf = printToPdf("bill-columns", print::Paper::A4);
    const QString boxes = run("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    // "Date" stands in column 65 of Courier New 10: 64 x 120 twips inside the left margin.
    const QRegularExpression date(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>Date</word>)re");
    const auto match = date.match(boxes);
    ASSERT_TRUE(match.hasMatch()) << boxes.toStdString();
    // PDF coordinates are in points, and 20 twips make a point, so the expected x is
    // kPageMargin/20 + 7680/20, that is kPageMargin/20 + 384 points, within half a point.
    EXPECT_NEAR(match.captured(1).toDouble(), (print::kPageMargin + 64 * 120) / 20.0, 0.5);
}

TEST_F(BillPrint, EachBillOfARunStartsOnAPageOfItsOwn) {
    const auto pdf = printToPdf("bills-three", print::Paper::A4, 3);
    const QString info = run("pdfinfo", {QString::fromStdString(pdf.string())});
    // Three bills printed in one run must give three pages, not two bills sharing one page.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
}

// One look to print: name becomes the PDF and test name, logo puts the logo on the left,
// doubleWindow turns on double-window envelopes, and left, middle and right are the heading
// switches.
struct LookCase {
    const char* name;
    bool logo;
    bool doubleWindow;
    std::int16_t left, middle, right;
};

class BillLook : public BillPrint, public testing::WithParamInterface<LookCase> {};

TEST_P(BillLook, PrintsTheHeadingOrReturnAddressAndTheLogoThatAreAskedFor) {
    const LookCase& c = GetParam();
    headingAt(c.left, c.middle, c.right);
    landlord.DoubleWindowEnvelopes = c.doubleWindow ? kSwitchOn : kSwitchOff;
    if (c.logo) useLogo(kSwitchOn, kSwitchOff, kSwitchOff);
    const auto pdf = printToPdf(std::string("bill-") + c.name, print::Paper::A4);
    const QString images = run("pdfimages", {"-list", QString::fromStdString(pdf.string())});
    // pdfimages -list prints a header and then one row per image, starting with the page number,
    // so this counts image rows on page 1: one with a logo, none without.
    EXPECT_EQ(images.count(QRegularExpression("\\n\\s+1\\s+\\d+\\s+image")), c.logo ? 1 : 0) << images.toStdString();
    const QString text = spacesCollapsed(textOf(pdf));
    // The landlord's name is expected twice on every bill, and once more when double-window
    // envelopes are on and the heading is not in the middle: "double_left" gives 3, "middle" gives
    // 2.
    EXPECT_EQ(text.count("Harbour Lets"), 2 + (c.doubleWindow && !c.middle ? 1 : 0)) << text.toStdString();
    EXPECT_TRUE(text.contains("INVOICE"));
}

// The last argument names each instance after its case, so failures read as
// Variants/BillLook.PrintsTheHeading.../double_logo and so on.
INSTANTIATE_TEST_SUITE_P(Variants, BillLook,
                         testing::Values(LookCase{"left", false, false, kSwitchOn, kSwitchOff, kSwitchOff},
                                         LookCase{"middle", false, false, kSwitchOff, kSwitchOn, kSwitchOff},
                                         LookCase{"right", false, false, kSwitchOff, kSwitchOff, kSwitchOn},
                                         LookCase{"logo", true, false, kSwitchOn, kSwitchOff, kSwitchOff},
                                         LookCase{"double_left", false, true, kSwitchOn, kSwitchOff, kSwitchOff},
                                         LookCase{"double_right", false, true, kSwitchOff, kSwitchOff, kSwitchOn},
                                         LookCase{"double_logo", true, true, kSwitchOn, kSwitchOff, kSwitchOff}),
                         [](const auto& p) { return std::string(p.param.name); });

// The fullest bill on the shorter paper, drawn with the real fonts: a logo, double-window
// envelopes with the heading on the left, long names and amounts of a million. It stays one page
// and every amount prints whole beside its money symbol.
TEST_F(BillPrint, TheFullestBillFitsOnePageOfLetterWithEveryAmountWhole) {
    useLogo(kSwitchOn, kSwitchOff, kSwitchOff);
    headingAt(kSwitchOn, kSwitchOff, kSwitchOff);
    landlord.DoubleWindowEnvelopes = kSwitchOn;
    // This string has exactly forty characters; it goes into a tenant line and a property line to
    // fill both to that width.
    const std::string forty = "Bartholomew Featherstonehaugh-Worthingtn";
    sheet.tenantLines[0] = forty;
    sheet.propertyLines[2] = forty;
    // The row's amounts are given as bare strings; the money symbol comes from the printer, which
    // the "$ 1000000.00" checks below rely on.
    sheet.rows[0] = {"Outgoings recovered under lease clause 9", "1000000.00", "100000.00", "1100000.00"};
    sheet.previousBalance = "1200000.00";
    sheet.amountDue = "2325535.00";
    const auto pdf = printToPdf("bill-fullest-letter", print::Paper::Letter);
    const QString info = run("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    const QString text = spacesCollapsed(textOf(pdf));
    // Each amount is looked for with its "$ " in front, so a figure cut short or pushed away from
    // its symbol fails the match.
    for (const char* t : {"$ 1000000.00", "$ 100000.00", "$ 1200000.00", "Amount Due $ 2325535.00", "Property A1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}
