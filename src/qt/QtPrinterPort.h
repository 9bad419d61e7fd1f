#pragma once
// The system printers and PDF files, as the windows print to them, and the print preview.
#include "print/PrinterPort.h"

namespace kestrane::qt {

class QtPrinterPort final : public print::PrinterPort {
public:
    // Documents are laid out on the target's paper, with the printout margins.
    std::unique_ptr<print::PrintSurface> open(const print::PrintTarget& target) override;
    // The preview dialog over the active window, on a high-resolution printer laid out on
    // `paper`; the printout margins stay when the person changes the paper there.
    void preview(const std::string& title, print::Paper paper, const print::Drawing& draw) override;
};

}  // namespace kestrane::qt
