// What a window prints in one session, printed to a PDF file through the program's own printer
// port and read back with poppler's tools: the file holds every page printed while the window
// was open, none written over by the next print. With KESTRANE_PRINTS naming a folder, the
// PDFs are kept there to be looked at.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "billing/BillsPostfrm.h"
#include "billing/ReceiptsFrm.h"
#include "core/records/HistoryRecord.h"
#include "core/records/TenantRecord.h"
#include "qt/PdfReading.h"
#include "qt/ProgramWindows.h"
#include "qt/QtPrinterPort.h"
#include "support/MainWindowFixture.h"

using namespace kestrane;

namespace {

using qt::test::run;

class SessionPrint : public test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        app.useWindowTypes(qt::programWindows());
        app.usePrinters(printers);
        changeLandlord([](LandlordRecord& r) {
            r.HideLedgerNotice = -1;
            r.AlwaysPrintReceipts = "yes";
        });
        writeRecords<PropertyRecord>("Property.dat",
                                     {property("HOUSE1", "One House", "T1"), property("FLAT2", "Flat Two", "T2")});
        writeRecords<TenantRecord>("Tenant.dat", {test::tenant("T1", "Jo Smith"), test::tenant("T2", "Sam Lee")});
        writeRecords<HistoryRecord>("History.dat", {});
    }
    // The PDF file the printer dialog chooses.
    std::filesystem::path chosenPdf(const std::string& name) {
        const auto pdf = qt::test::printedPdf(dir.path(), name);
        std::filesystem::remove(pdf);
        ui.printers.answers.push_back(forms::PrinterChoice{"", 1, pdf.string()});
        return pdf;
    }
    static int pages(const std::filesystem::path& pdf) {
        const QString info = run("pdfinfo", {QString::fromStdString(pdf.string())});
        const auto match = QRegularExpression("Pages:\\s+(\\d+)\\n").match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    static QString textOf(const std::filesystem::path& pdf) {
        return run("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    }

    qt::QtPrinterPort printers;
};

}  // namespace

TEST_F(SessionPrint, EveryReceiptPrintedWhileTheReceiptsWindowIsOpenIsInItsFile) {
    const auto pdf = chosenPdf("receipts-session");
    ui.onModal<ReceiptsFrm>("ReceiptsFrm", [](ReceiptsFrm& r) {
        r.printOne.click();
        r.amount.setTextFromUser("10.00");
        r.enterButton.click();  // a page of its own
        r.printTwoPerPage.click();
        r.amount.setTextFromUser("20.00");
        r.enterButton.click();
        r.amount.setTextFromUser("30.00");
        r.enterButton.click();  // the second page, with both
        r.exitButton.click();
    });
    open().menus.receiptsButton.click();
    EXPECT_EQ(ui.printers.asked.size(), 1u);
    EXPECT_EQ(pages(pdf), 2);
    const QString text = textOf(pdf);
    for (const char* amount : {"10.00", "20.00", "30.00"})
        EXPECT_TRUE(text.contains(amount)) << amount << "\n" << text.toStdString();
}

TEST_F(SessionPrint, EveryBillPrintedFromOneOpeningOfTheBillingScreenIsInItsFile) {
    const auto pdf = chosenPdf("bills-screen-session");
    ui.onModal<BillsPostfrm>("BillsPostfrm", [](BillsPostfrm& screen) {
        screen.printButton.click();
        screen.nextButton.click();
        screen.printButton.click();
        screen.exitButton.click();
    });
    app.window<BillsPostfrm>().run(BillingMode::ViewEach, "March  2010");
    EXPECT_EQ(ui.printers.asked.size(), 1u);
    EXPECT_EQ(pages(pdf), 2);
    const QString text = textOf(pdf);
    EXPECT_LT(text.indexOf("Jo Smith"), text.indexOf("Sam Lee")) << text.toStdString();
    EXPECT_GE(text.indexOf("Jo Smith"), 0);
}
