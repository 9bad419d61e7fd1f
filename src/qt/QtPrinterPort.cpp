#include "qt/QtPrinterPort.h"

#include <QLocale>
#include <QPageSize>

#include "qt/QtPrintSurface.h"

namespace kestrane::qt {

std::unique_ptr<print::PrintSurface> QtPrinterPort::open(const print::PrintTarget& target) {
    if (!target.pdfPath.empty()) {
        const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        return QtPrintSurface::pdfFile(target.pdfPath, QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    }
    return QtPrintSurface::printer(target.printer, target.copies);
}

}  // namespace kestrane::qt
