#include "qt/QtPrinterPort.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "qt/QtPrintSurface.h"
#include "qt/QtText.h"

namespace kestrane::qt {

std::unique_ptr<print::PrintSurface> QtPrinterPort::open(const print::PrintTarget& target) {
    if (!target.pdfPath.empty()) return QtPrintSurface::pdfFile(target.pdfPath, target.paper);
    return QtPrintSurface::printer(target.printer, target.copies, target.paper);
}

void QtPrinterPort::preview(const std::string& title, print::Paper paper, const print::Drawing& draw) {
    QPrinter printer(QPrinter::HighResolution);
    layOutPage(printer, paper);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(toQt(title));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&draw](QPrinter* shown) {
        keepMargins(*shown);
        QtPrintSurface surface(*shown, QtPrintSurface::Documents::PagesOfOneFile);
        draw(surface);
    });
    dialog.exec();
}

}  // namespace kestrane::qt
