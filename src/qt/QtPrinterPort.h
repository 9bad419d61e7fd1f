#pragma once
// The system printers and PDF files, as the windows print to them.
#include "print/PrinterPort.h"

namespace kestrane::qt {

class QtPrinterPort final : public print::PrinterPort {
public:
    // Documents are laid out on the target's paper, with the printout margins.
    std::unique_ptr<print::PrintSurface> open(const print::PrintTarget& target) override;
};

}  // namespace kestrane::qt
