#pragma once
// The system printers and PDF files, as the windows print to them.
#include "print/PrinterPort.h"

namespace kestrane::qt {

class QtPrinterPort final : public print::PrinterPort {
public:
    // PDF files are laid out on the paper of the person's locale: Letter where it is used, A4
    // elsewhere.
    std::unique_ptr<print::PrintSurface> open(const print::PrintTarget& target) override;
};

}  // namespace kestrane::qt
