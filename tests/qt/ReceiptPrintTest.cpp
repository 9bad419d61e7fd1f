// Receipts printed to PDF through the Qt surface and read back with poppler's tools. With
// KESTRANE_PRINTS naming a folder, every PDF written is kept there to be looked at
// (pdftoppm -png -r 60 FILE.pdf NAME turns it into pictures).
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include "billing/ReceiptLayout.h"
#include "print/SampleReceipt.h"
#include "qt/QtPrintSurface.h"
#include "qt/PdfReading.h"
#include "support/TempFolder.h"

using namespace kestrane;

namespace {

using qt::test::run;
using qt::test::spacesCollapsed;

class ReceiptPrint : public testing::Test {
protected:
    std::filesystem::path pdfPath(const std::string& name) { return qt::test::printedPdf(folder.path(), name); }
    static QString arg(const std::filesystem::path& pdf) { return QString::fromStdString(pdf.string()); }
    static int pages(const std::filesystem::path& pdf) {
        const auto match = QRegularExpression("Pages:\\s+(\\d+)\\n").match(run("pdfinfo", {arg(pdf)}));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    // The tops, in twips, of the words that read `word`, in the order of the PDF.
    static std::vector<double> topsOf(const std::filesystem::path& pdf, const QString& word) {
        const QString boxes = run("pdftotext", {"-bbox", arg(pdf), "-"});
        const QRegularExpression found("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>" +
                                       QRegularExpression::escape(word) + "</word>");
        std::vector<double> tops;
        for (auto it = found.globalMatch(boxes); it.hasNext();) tops.push_back(it.next().captured(1).toDouble() * 20);
        return tops;
    }

    test::TempFolder folder;
};

}  // namespace

TEST_F(ReceiptPrint, OneReceiptAlonePrintsEveryTextOnOnePage) {
    const auto pdf = pdfPath("receipt-one");
    auto surface = qt::QtPrintSurface::pdfFile(pdf, print::Paper::A4);
    ReceiptPrinter::printAlone(*surface, test::sampleReceipt());
    surface->close();
    EXPECT_EQ(pages(pdf), 1);
    const QString text = spacesCollapsed(run("pdftotext", {"-layout", arg(pdf), "-"}));
    for (const char* t : {"Harbour Lets", "12 Quay Street, Port Town 4000", "Receipt", "Date 05/03/2010",
                          "Received from", "Jo Tenant", "1320.5", "3 Elm Road", "Bayside 4001",
                          "Reference Cheque 004417 Westpac Bank", "Paid up to 31/03/2010", "Account Balance 12.50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // The title's box starts 1320 twips into the block, which stands 600 twips down the
    // printable area.
    const auto titles = topsOf(pdf, "Receipt");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_NEAR(titles[0], print::kPageMargin + 600 + 1320, 120);
}

TEST_F(ReceiptPrint, TwoToAPageStandInTheUpperAndLowerBlocksOfOnePage) {
    const auto pdf = pdfPath("receipt-two");
    auto surface = qt::QtPrintSurface::pdfFile(pdf, print::Paper::A4);
    const ReceiptForm lower = test::sampleReceipt("Sam Second");
    ReceiptPrinter::printTwo(*surface, test::sampleReceipt("Ann First"), &lower);
    surface->close();
    EXPECT_EQ(pages(pdf), 1);
    const QString text = spacesCollapsed(run("pdftotext", {"-layout", arg(pdf), "-"}));
    EXPECT_EQ(text.count("Harbour Lets"), 2) << text.toStdString();
    EXPECT_EQ(text.count("Account Balance 12.50"), 2) << text.toStdString();
    const auto firsts = topsOf(pdf, "First");
    const auto seconds = topsOf(pdf, "Second");
    ASSERT_EQ(firsts.size(), 1u);
    ASSERT_EQ(seconds.size(), 1u);
    EXPECT_NEAR(firsts[0], print::kPageMargin + 600 + 2580, 120);
    EXPECT_NEAR(seconds[0], print::kPageMargin + 6360 + 2580, 120);
}

// The layout's fonts are drawn in plain free faces: Comic Sans MS in Comic Neue (fontconfig's own
// choice for that name is a calligraphic italic), Verdana in DejaVu Sans, Arial and MS Sans Serif
// in Liberation Sans.
TEST_F(ReceiptPrint, EachFontOfTheLayoutIsDrawnInItsPlainFreeFace) {
    const auto pdf = pdfPath("receipt-faces");
    auto surface = qt::QtPrintSurface::pdfFile(pdf, print::Paper::Letter);
    ReceiptPrinter::printAlone(*surface, test::sampleReceipt());
    surface->close();
    QStringList faces;
    for (const QString& line : run("pdffonts", {arg(pdf)}).split('\n').mid(2))
        if (!line.trimmed().isEmpty()) faces << line.section(' ', 0, 0, QString::SectionSkipEmpty);
    faces.sort();
    EXPECT_EQ(faces.join(' ').toStdString(),
              "ComicNeue-Bold ComicNeue-Regular DejaVuSans DejaVuSans-Bold LiberationSans LiberationSans-Bold");
}
