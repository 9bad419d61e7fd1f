// The program's print preview: a preview dialog that draws the printout on the paper asked for,
// and draws it again, inside the printout margins, when the person changes the paper there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <vector>

#include "qt/QtPrinterPort.h"

using namespace kestrane;

namespace {

QPrintPreviewDialog* shownPreview() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

}  // namespace

TEST(PrintPreviewDialog, DrawsOnThePaperAskedForAndKeepsTheMarginsWhenThePaperChanges) {
    std::vector<double> widths;  // the printable width of each drawing
    QString title;
    QTimer::singleShot(0, [&] {
        QPrintPreviewDialog* dialog = shownPreview();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        // The person chooses A4 in the preview, on a page setup without margins.
        dialog->printer()->setPageSize(QPageSize(QPageSize::A4));
        dialog->printer()->setPageMargins(QMarginsF(0, 0, 0, 0));
        dialog->findChild<QPrintPreviewWidget*>()->updatePreview();
        dialog->reject();
    });
    qt::QtPrinterPort().preview("Print Bills", print::Paper::Letter, [&](print::PrintSurface& surface) {
        widths.push_back(surface.printableWidth());
        surface.print({"Rent"});
        surface.endDocument();
    });
    EXPECT_EQ(title, "Print Bills");
    ASSERT_GE(widths.size(), 2u);
    EXPECT_NEAR(widths.front(), print::LetterPaper.width - 2 * print::kPageMargin, 20);
    EXPECT_NEAR(widths.back(), print::A4Paper.width - 2 * print::kPageMargin, 20);
}
