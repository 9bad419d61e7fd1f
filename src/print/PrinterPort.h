#pragma once
// Where printed documents go: a printer, with a number of copies, or a PDF file. The front end
// supplies the real port (the system printers and PDF files); tests record what is printed.
#include <memory>
#include <string>

#include "print/PrintSurface.h"

namespace kestrane::print {

struct PrintTarget {
    std::string printer;  // empty: the printer that is current
    int copies = 1;
    std::string pdfPath;  // not empty: a PDF file instead of a printer
};

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // A surface that prints on the target until it is destroyed; nothing when the target cannot
    // be opened.
    virtual std::unique_ptr<PrintSurface> open(const PrintTarget& target) = 0;
};

}  // namespace kestrane::print
