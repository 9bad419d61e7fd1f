/*
 * Opens print surfaces for targets and runs the print preview, which builds a fresh QtPrintSurface
 * on the dialog's printer each time it asks to be painted.
 */
#include "qt/QtPrinterPort.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QPrinter>

#include "qt/QtPrintSurface.h"
#include "qt/QtText.h"

namespace kestrane::qt {

std::unique_ptr<print::PrintSurface> QtPrinterPort::open(const print::PrintTarget& target) {
    // A PDF path, when one is given, wins over any printer name.
    if (!target.pdfPath.empty()) return QtPrintSurface::pdfFile(target.pdfPath, target.paper);
    return QtPrintSurface::printer(target.printer, target.copies, target.paper);
}

void QtPrinterPort::preview(const std::string& title, print::Paper paper, const print::Drawing& draw) {
    QPrinter printer(QPrinter::HighResolution);
    layOutPage(printer, paper);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(toQt(title));
    // Large enough to read a whole page: most of the screen's height, a page's proportions wide.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const int height = room.height() * 9 / 10;
        // On a 1920 × 1080 area, the height is 972 and the width is min(1728, 810) = 810.
        dialog.resize(std::min(room.width() * 9 / 10, height * 5 / 6), height);
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&draw](QPrinter* shown) {
        // The person may have changed the paper in the dialog, so the margins are set again before
        // each drawing; the surface ends its painter when it goes out of scope.
        keepMargins(*shown);
        QtPrintSurface surface(*shown, QtPrintSurface::Documents::PagesOfOneFile);
        draw(surface);
    });
    dialog.exec();
}

}  // namespace kestrane::qt
