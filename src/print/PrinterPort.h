#pragma once
// Where printed documents go: a printer, with a number of copies, or a PDF file. The front end
// supplies the real port (the system printers and PDF files); tests record what is printed.
#include <memory>
#include <string>

#include "print/PrintSurface.h"

namespace kestrane::print {

// The paper a document is laid out on; Local is the paper of the person's locale (Letter where
// inches are used, A4 elsewhere).
enum class Paper { Local, A4, Letter };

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
};

}  // namespace kestrane::print
