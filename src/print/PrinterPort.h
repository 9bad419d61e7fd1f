#pragma once
// Where printed documents go: a printer, with a number of copies, or a PDF file. The front end
// supplies the real port (the system printers and PDF files); tests record what is printed.
#include <functional>
#include <memory>
#include <string>

#include "core/platform/Paper.h"
#include "print/PrintSurface.h"

namespace kestrane::print {

using Paper = kestrane::Paper;

// Draws a printout on a surface.
using Drawing = std::function<void(PrintSurface&)>;

struct PrintTarget {
    std::string printer;  // empty: the printer that is current
    int copies = 1;
    std::string pdfPath;  // not empty: a PDF file instead of a printer
    Paper paper = Paper::Local;
};

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // A surface that prints on the target until it is destroyed; nothing when the target cannot
    // be opened.
    virtual std::unique_ptr<PrintSurface> open(const PrintTarget& target) = 0;
    // Shows the person what `draw` prints, laid out on `paper`, drawing it as often as the
    // preview needs; the person may change the paper there and print from it. A port without a
    // screen shows nothing.
    virtual void preview(const std::string& /*title*/, Paper /*paper*/, const Drawing& /*draw*/) {}
};

}  // namespace kestrane::print
