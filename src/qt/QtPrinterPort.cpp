#include "qt/QtPrinterPort.h"

#include "qt/QtPrintSurface.h"

namespace kestrane::qt {

std::unique_ptr<print::PrintSurface> QtPrinterPort::open(const print::PrintTarget& target) {
    if (!target.pdfPath.empty()) return QtPrintSurface::pdfFile(target.pdfPath, target.paper);
    return QtPrintSurface::printer(target.printer, target.copies, target.paper);
}

}  // namespace kestrane::qt
