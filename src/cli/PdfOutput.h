#pragma once
// Printing from the command line into a PDF file, through the same surface as the program's
// printers.
#include <functional>

#include "print/PrinterPort.h"

namespace kestrane::cli {

// Runs `print` with a port whose documents go to PDF files; text is measured and drawn with the
// fonts of a Qt application that needs no screen.
void withPdfPrinters(const std::function<void(print::PrinterPort&)>& print);

}  // namespace kestrane::cli
